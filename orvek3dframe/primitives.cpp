/*
 * Wraps the gdi calls the painters use. A select step creates a brush or pen, selects it into the
 * device context and returns both the new handle and the one it displaced; a restore step selects
 * the displaced one back and deletes the new one. with_brush_and_pen chains brush, pen, one figure
 * and both restores, and the three Draw*Shape functions call it with their own figure. DrawPenLine
 * does the same with a pen only.
 */
#include "orvek3dframe/primitives.h"

namespace orvek {

// The argument order here is colour, hatch, style, unlike SelectNewPen's style, width, colour;
// callers must keep the two apart.
HandlePair SelectLogBrush(HDC hdc, std::int32_t colour, std::int32_t hatch, std::int32_t style)
{
    gdi::LOGBRUSH brush;
    brush.lbStyle = static_cast<std::uint32_t>(style);
    brush.lbColor = static_cast<gdi::COLORREF>(colour);
    brush.lbHatch = static_cast<std::uint32_t>(hatch);
    HandlePair pair;
    pair.created = gdi::CreateBrushIndirect(brush);
    pair.previous = gdi::SelectObject(hdc, pair.created);
    return pair;
}

HandlePair SelectNewPen(HDC hdc, std::int32_t style, std::int32_t width, std::int32_t colour)
{
    HandlePair pair;
    pair.created = gdi::CreatePen(style, width, static_cast<gdi::COLORREF>(colour));
    pair.previous = gdi::SelectObject(hdc, pair.created);
    return pair;
}

// The previous object is selected back before the created one is deleted, so the object being
// deleted is no longer selected into the device context.
void RestoreBrush(HDC hdc, HGDIOBJ created, HGDIOBJ previous)
{
    gdi::SelectObject(hdc, previous);
    gdi::DeleteObject(created);
}

// Pens and brushes are restored the same way, so this only forwards.
void RestorePen(HDC hdc, HGDIOBJ created, HGDIOBJ previous)
{
    RestoreBrush(hdc, created, previous);
}

gdi::BOOL LineSegment(HDC hdc, POINT start, POINT end)
{
    // The old current position is not kept; after the call it sits at the end point.
    gdi::MoveToEx(hdc, start.x, start.y, nullptr);
    return gdi::LineTo(hdc, end.x, end.y);
}

gdi::BOOL DrawPenLine(HDC hdc, POINT start, POINT end, std::int32_t penStyle, std::int32_t penWidth,
                      std::int32_t penColour)
{
    // A pen made for this one line; the brush is left untouched because a line uses only the pen.
    HandlePair pen = SelectNewPen(hdc, penStyle, penWidth, penColour);
    gdi::BOOL result = LineSegment(hdc, start, end);
    RestorePen(hdc, pen.created, pen.previous);
    return result;
}

gdi::BOOL EllipseFromPoints(HDC hdc, POINT corner1, POINT corner2)
{
    return gdi::Ellipse(hdc, corner1.x, corner1.y, corner2.x, corner2.y);
}

gdi::BOOL RectangleFromPoints(HDC hdc, POINT corner1, POINT corner2)
{
    return gdi::Rectangle(hdc, corner1.x, corner1.y, corner2.x, corner2.y);
}

gdi::BOOL RoundRectFromPoints(HDC hdc, POINT corner1, POINT corner2, POINT size)
{
    return gdi::RoundRect(hdc, corner1.x, corner1.y, corner2.x, corner2.y, size.x, size.y);
}

namespace {

// The protocol of one shape: brush, pen, the figure, then brush and pen restored.
template <class Figure>
gdi::BOOL with_brush_and_pen(HDC hdc, std::int32_t brushColour, std::int32_t brushHatch, std::int32_t brushStyle,
                             std::int32_t penStyle, std::int32_t penWidth, std::int32_t penColour, Figure figure)
{
    // The brush is selected first and the pen second; each keeps its own previous handle.
    HandlePair brush = SelectLogBrush(hdc, brushColour, brushHatch, brushStyle);
    HandlePair pen = SelectNewPen(hdc, penStyle, penWidth, penColour);
    // The restores below run whatever the drawing call returns, and that result is what the caller
    // receives.
    gdi::BOOL result = figure();
    RestoreBrush(hdc, brush.created, brush.previous);
    RestorePen(hdc, pen.created, pen.previous);
    return result;
}

} // namespace

gdi::BOOL DrawEllipseShape(HDC hdc, POINT corner1, POINT corner2, std::int32_t brushColour,
                           std::int32_t brushHatch, std::int32_t brushStyle, std::int32_t penStyle,
                           std::int32_t penWidth, std::int32_t penColour)
{
    return with_brush_and_pen(hdc, brushColour, brushHatch, brushStyle, penStyle, penWidth, penColour,
                              [&] { return EllipseFromPoints(hdc, corner1, corner2); });
}

gdi::BOOL DrawRectangleShape(HDC hdc, POINT corner1, POINT corner2, std::int32_t brushColour,
                             std::int32_t brushHatch, std::int32_t brushStyle, std::int32_t penStyle,
                             std::int32_t penWidth, std::int32_t penColour)
{
    return with_brush_and_pen(hdc, brushColour, brushHatch, brushStyle, penStyle, penWidth, penColour,
                              [&] { return RectangleFromPoints(hdc, corner1, corner2); });
}

// size is passed through to RoundRectFromPoints unchanged.
gdi::BOOL DrawRoundRectShape(HDC hdc, POINT corner1, POINT corner2, POINT size, std::int32_t brushColour,
                             std::int32_t brushHatch, std::int32_t brushStyle, std::int32_t penStyle,
                             std::int32_t penWidth, std::int32_t penColour)
{
    return with_brush_and_pen(hdc, brushColour, brushHatch, brushStyle, penStyle, penWidth, penColour,
                              [&] { return RoundRectFromPoints(hdc, corner1, corner2, size); });
}

} // namespace orvek
