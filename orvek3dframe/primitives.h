// The frame's drawing protocol: every figure creates its own brush and pen,
// selects them into the device context, makes one drawing call, then selects
// the previous objects back and deletes its own. Colours go to the drawing
// layer exactly as held (a system-colour reference is not translated).
#pragma once

#include <cstdint>

#include "gdi/gdi.h"

namespace orvek {

using gdi::HDC;
using gdi::HGDIOBJ;
using gdi::POINT;

// What a select step returns: the object selected before and the one it created.
struct HandlePair {
    HGDIOBJ previous = 0;
    HGDIOBJ created = 0;
};

HandlePair SelectLogBrush(HDC hdc, std::int32_t colour, std::int32_t hatch, std::int32_t style);
HandlePair SelectNewPen(HDC hdc, std::int32_t style, std::int32_t width, std::int32_t colour);
// Selects the previous object back and deletes the created one (brush or pen).
void RestoreBrush(HDC hdc, HGDIOBJ created, HGDIOBJ previous);
void RestorePen(HDC hdc, HGDIOBJ created, HGDIOBJ previous);

gdi::BOOL LineSegment(HDC hdc, POINT start, POINT end);
gdi::BOOL DrawPenLine(HDC hdc, POINT start, POINT end, std::int32_t penStyle, std::int32_t penWidth,
                      std::int32_t penColour);

gdi::BOOL EllipseFromPoints(HDC hdc, POINT corner1, POINT corner2);
gdi::BOOL RectangleFromPoints(HDC hdc, POINT corner1, POINT corner2);
// size: the width and height of the corner ellipse.
gdi::BOOL RoundRectFromPoints(HDC hdc, POINT corner1, POINT corner2, POINT size);

// One figure with its own brush (colour, hatch, style) and pen (style, width, colour).
gdi::BOOL DrawEllipseShape(HDC hdc, POINT corner1, POINT corner2, std::int32_t brushColour,
                           std::int32_t brushHatch, std::int32_t brushStyle, std::int32_t penStyle,
                           std::int32_t penWidth, std::int32_t penColour);
gdi::BOOL DrawRectangleShape(HDC hdc, POINT corner1, POINT corner2, std::int32_t brushColour,
                             std::int32_t brushHatch, std::int32_t brushStyle, std::int32_t penStyle,
                             std::int32_t penWidth, std::int32_t penColour);
gdi::BOOL DrawRoundRectShape(HDC hdc, POINT corner1, POINT corner2, POINT size, std::int32_t brushColour,
                             std::int32_t brushHatch, std::int32_t brushStyle, std::int32_t penStyle,
                             std::int32_t penWidth, std::int32_t penColour);

} // namespace orvek
