// Shapes 1 to 8: the rounded rectangles and the ellipse (hollow, in twips) and
// the triangles and the star (filled with the back colour, in pixels). Only
// their outline stays visible once the mask is applied.
#include "orvek3dframe/cOrvek3Dframe.h"
#include "orvek3dframe/primitives.h"
#include "runtime/runtime.h"

namespace orvek {

using rt::clng;
using rt::Double;
using rt::Single;
using rt::sub;

namespace {

constexpr gdi::POINT kCornerSize{30, 30}; // the rounded rectangles' corner ellipse
constexpr std::int32_t kDoubleInset = 3;  // the inner rounded rectangle, inside the outer one

} // namespace

// The ellipse, its box inset by the border width, sized from the scale size.
void cOrvek3Dframe::PaintEllipse(std::int32_t borderColor, std::int32_t borderWidth)
{
    Cls();
    HDC cachedHdc = hDC();
    std::int32_t W = clng(Double(ScaleWidth()) / Double(TwipsPerPixelX()));
    std::int32_t H = clng(Double(ScaleHeight()) / Double(TwipsPerPixelY()));
    gdi::POINT corner1{borderWidth, borderWidth};
    gdi::POINT corner2{sub(W, borderWidth), sub(H, borderWidth)};
    auto back = static_cast<std::int32_t>(BackColor());
    DrawEllipseShape(cachedHdc, corner1, corner2, back, hsSolid, bsNull, psSolid, borderWidth, borderColor);
    ApplyTransparentMask();
}

namespace {

// The rounded rectangle from (2, 2) to the control's outer size in pixels;
// returns its second corner.
gdi::POINT outer_round_rect(cOrvek3Dframe& frame, std::int32_t borderColor, std::int32_t borderWidth)
{
    frame.Cls();
    gdi::POINT corner1{frame.roundInset, frame.roundInset};
    std::int32_t W = clng(Single(Double(frame.Width()) / Double(frame.TwipsPerPixelX())));
    std::int32_t H = clng(Single(Double(frame.Height()) / Double(frame.TwipsPerPixelY())));
    gdi::POINT corner2{W, H};
    gdi::POINT size = kCornerSize;
    auto back = static_cast<std::int32_t>(frame.BackColor());
    DrawRoundRectShape(frame.hDC(), corner1, corner2, size, back, hsSolid, bsNull, psSolid, borderWidth,
                       borderColor);
    return corner2;
}

} // namespace

void cOrvek3Dframe::PaintRoundRectSimple(std::int32_t borderColor, std::int32_t borderWidth)
{
    outer_round_rect(*this, borderColor, borderWidth);
    ApplyTransparentMask();
}

// The simple rounded rectangle and a second one 3 pixels inside it.
void cOrvek3Dframe::PaintRoundRectDouble(std::int32_t borderColor, std::int32_t borderWidth)
{
    gdi::POINT outer = outer_round_rect(*this, borderColor, borderWidth);
    gdi::POINT inner1{roundInset + kDoubleInset, roundInset + kDoubleInset};
    gdi::POINT inner2{sub(outer.x, kDoubleInset), sub(outer.y, kDoubleInset)};
    auto back = static_cast<std::int32_t>(BackColor());
    DrawRoundRectShape(hDC(), inner1, inner2, kCornerSize, back, hsSolid, bsNull, psSolid, borderWidth,
                       borderColor);
    ApplyTransparentMask();
}

namespace {

// Persistent drawing, pixel scale, a cleared surface: the polygon painters' start.
void start_in_pixels(uc::UserControl& control)
{
    control.AutoRedraw = true;
    control.ScaleMode = uc::UserControl::kScalePixels;
    control.Cls();
}

// One polygon filled with the back colour and outlined with the border pen.
template <std::size_t N>
void filled_polygon(uc::UserControl& control, const gdi::POINT (&points)[N], std::int32_t borderColor,
                    std::int32_t borderWidth)
{
    HDC hdc = control.hDC();
    auto back = static_cast<std::int32_t>(control.BackColor());
    HandlePair brush = SelectLogBrush(hdc, back, hsHorizontal, bsSolid);
    HandlePair pen = SelectNewPen(hdc, psSolid, borderWidth, borderColor);
    gdi::Polygon(hdc, &points[0], static_cast<int>(N));
    RestorePen(hdc, pen.created, pen.previous);
    RestoreBrush(hdc, brush.created, brush.previous);
}

} // namespace

// A triangle with its tip on the middle of one side, BW from the edge, and its
// base on the opposite side.
void cOrvek3Dframe::PaintTriangle(std::int32_t borderColor, std::int32_t borderWidth)
{
    start_in_pixels(*this);
    auto halfW = [&] { return clng(Single(ScaleWidth() / 2.0f)); };
    auto halfH = [&] { return clng(Single(ScaleHeight() / 2.0f)); };
    auto farX = [&] { return clng(Double(ScaleWidth()) - Double(borderWidth)); };
    auto farY = [&] { return clng(Double(ScaleHeight()) - Double(borderWidth)); };
    const std::int32_t BW = borderWidth;
    gdi::POINT points[3];
    switch (m_shpShape) {
    case TriangleUp:
        points[0] = {halfW(), BW}, points[1] = {BW, farY()}, points[2] = {farX(), farY()};
        break;
    case TriangleDown:
        points[0] = {halfW(), farY()}, points[1] = {BW, BW}, points[2] = {farX(), BW};
        break;
    case TriangleRight:
        points[0] = {farX(), halfH()}, points[1] = {BW, BW}, points[2] = {BW, farY()};
        break;
    default:
        points[0] = {BW, halfH()}, points[1] = {farX(), BW}, points[2] = {farX(), farY()};
        break;
    }
    filled_polygon(*this, points, borderColor, borderWidth);
    ApplyTransparentMask();
}

// Ten spikes: the odd points on the inner ellipse (radii a quarter of the
// size), the even ones on the outer ellipse (half the size), 18 degrees apart.
void cOrvek3Dframe::PaintStar(std::int32_t borderColor, std::int32_t borderWidth)
{
    start_in_pixels(*this);
    Single rOx = Double(ScaleWidth()) * 0.5, rOy = Double(ScaleHeight()) * 0.5;
    Single rIx = Double(rOx) * 0.5, rIy = Double(rOy) * 0.5;
    Single cx = ScaleWidth() / 2.0f, cy = ScaleHeight() / 2.0f;
    Single a = 0.0;
    const Single step = 6.2831853 / 20;
    auto at = [&](Single rx, Single ry) {
        return gdi::POINT{clng(Double(rx) * rt::cos(a) + cx), clng(Double(ry) * rt::sin(a) + cy)};
    };
    gdi::POINT points[20];
    for (int i = 0; i < 20; i += 2) {
        points[i] = at(rIx, rIy);
        a = Double(a) + step;
        points[i + 1] = at(rOx, rOy);
        a = Double(a) + step;
    }
    filled_polygon(*this, points, borderColor, borderWidth);
    ApplyTransparentMask();
}

} // namespace orvek
