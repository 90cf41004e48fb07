// Shape 0: a rectangle 2 pixels inside the edge, filled with the back colour,
// with an outer and an inner bevel line on each side in a light and a dark
// tone of the border colour.
#include "orvek3dframe/cOrvek3Dframe.h"
#include "orvek3dframe/primitives.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <utility>

namespace orvek {

using rt::add;
using rt::clng;
using rt::Double;
using rt::sub;

namespace {

// Integer division truncates towards zero and % keeps the dividend's sign, so a
// system-colour reference splits into negative channels.
struct Channels {
    std::int32_t R, G, B;
};

Channels split(std::int32_t colour)
{
    std::int32_t q = colour / 256;
    return {colour % 256, q % 256, (q / 256) % 256};
}

std::int32_t clamp(std::int32_t channel)
{
    return channel > 255 ? 255 : channel < 0 ? 0 : channel;
}

std::int32_t join(Channels c)
{
    return clamp(c.R) + 256 * clamp(c.G) + 65536 * clamp(c.B);
}

} // namespace

std::int32_t LightenColor(std::int32_t colour, std::int32_t amount)
{
    Channels c = split(colour);
    return join({add(c.R, amount), add(c.G, amount), add(c.B, amount)});
}

std::int32_t DarkenColor(std::int32_t colour, std::int32_t amount)
{
    Channels c = split(colour);
    return join({sub(c.R, amount), sub(c.G, amount), sub(c.B, amount)});
}

namespace {

// The bevelled rectangle's working values, set once per paint.
struct Geometry {
    std::int32_t widthPx, heightPx;        // the surface, W x H
    std::int32_t outerOffset, innerOffset; // o and i: where the outer and inner lines lie
    std::int32_t rectBottom, rectRight;    // the rectangle's last row and column but one
};

// A bevel line's first start and end points, its colour and its steps.
struct Bevel {
    gdi::POINT S, E;
    bool light;
    gdi::POINT dS, dE;
};

gdi::POINT step(gdi::POINT p, std::int32_t j, gdi::POINT d)
{
    return {add(p.x, j * d.x), add(p.y, j * d.y)};
}

// The repeats j of [0, n) whose line lies on a row (a horizontal line) or a
// column of the W x H surface, as [first, last]; the others draw nothing.
std::pair<std::int32_t, std::int32_t> on_surface(const Bevel& bevel, std::int32_t n, std::int32_t W,
                                                 std::int32_t H)
{
    bool horizontal = bevel.dS.y == bevel.dE.y;
    std::int64_t at = horizontal ? bevel.S.y : bevel.S.x, size = horizontal ? H : W;
    bool forward = (horizontal ? bevel.dS.y : bevel.dS.x) > 0;
    std::int64_t first = forward ? -at : at - (size - 1), last = forward ? size - 1 - at : at;
    return {static_cast<std::int32_t>(std::max<std::int64_t>(first, 0)),
            static_cast<std::int32_t>(std::min<std::int64_t>(last, n - 1))};
}

// One of the eight bevel lines (a lignes3D value), in the light or the dark
// tone of the frame's border colour, repeated shpThickness times.
void Draw3DLine(const cOrvek3Dframe& frame, HDC hdc, const Geometry& g, std::int32_t line)
{
    const std::int32_t lightColor = LightenColor(frame.m_shpBorderColor, frame.m_shpContrast);
    const std::int32_t darkColor = DarkenColor(frame.m_shpBorderColor, frame.m_shpContrast);
    if (static_cast<std::uint32_t>(line) > LigneIntRight)
        return;
    const std::int32_t W = g.widthPx, H = g.heightPx, o = g.outerOffset, i = g.innerOffset;
    const std::int32_t BW = frame.m_shpBorderWidth;
    std::int32_t yb = clng(BW / 2.0 + g.rectBottom);
    if (yb >= H)
        yb = H - 1;
    std::int32_t xr = clng(BW / 2.0 + g.rectRight);
    if (xr >= W)
        xr = W - 1;
    Bevel bevel;
    switch (line) {
    case LigneExtTop:
        bevel = {{o, o}, {sub(W, o), o}, true, {+1, +1}, {-1, +1}};
        break;
    case LigneExtLeft:
        bevel = {{o, o}, {o, sub(H, o)}, true, {+1, +1}, {+1, -1}};
        break;
    case LigneExtBottom:
        bevel = {{o, yb}, {sub(W, o), yb}, false, {+1, -1}, {-1, -1}};
        break;
    case LigneExtRight:
        bevel = {{xr, o}, {xr, sub(H, o)}, false, {-1, +1}, {-1, -1}};
        break;
    case LigneIntTop:
        bevel = {{i, i}, {sub(W, i), i}, false, {+1, +1}, {-1, +1}};
        break;
    case LigneIntLeft:
        bevel = {{i, i}, {i, sub(H, i)}, false, {+1, +1}, {+1, -1}};
        break;
    case LigneIntBottom:
        bevel = {{i, sub(sub(H, i), 1)}, {sub(W, i), sub(sub(H, i), 1)}, true, {+1, -1}, {-1, -1}};
        break;
    default:
        bevel = {{sub(sub(W, i), 1), i}, {sub(sub(W, i), 1), sub(H, i)}, true, {-1, +1}, {-1, -1}};
        break;
    }
    std::int32_t colour = bevel.light ? lightColor : darkColor;
    std::int32_t n = frame.m_shpThickness >= 2 ? frame.m_shpThickness : 1;
    auto [first, last] = on_surface(bevel, n, W, H);
    for (std::int32_t j = first; j <= last; ++j) {
        gdi::POINT lineStart = step(bevel.S, j, bevel.dS);
        gdi::POINT lineEnd = step(bevel.E, j, bevel.dE);
        DrawPenLine(hdc, lineStart, lineEnd, psSolid, 1, colour);
    }
}

} // namespace

void cOrvek3Dframe::PaintRectangle3D(std::int32_t borderColor, std::int32_t borderWidth)
{
    Cls();
    Geometry g;
    float twipsX = TwipsPerPixelX();
    g.widthPx = clng(Double(ScaleWidth()) / Double(twipsX));
    float twipsY = TwipsPerPixelY();
    g.heightPx = clng(Double(ScaleHeight()) / Double(twipsY));
    const std::int32_t rectMargin = 2;
    std::int32_t o = clng(2.0 - borderWidth / 2.0);
    std::int32_t i = clng(borderWidth / 2.0 + rectMargin);
    if (o == rectMargin)
        o = rectMargin - 1;
    if (o < 1)
        o = 0;
    g.outerOffset = o;
    g.innerOffset = i;
    gdi::POINT rectTopLeft{2, 2};
    gdi::POINT rectBottomRight{sub(g.widthPx, 2), sub(g.heightPx, 2)};
    DrawRectangleShape(hDC(), rectTopLeft, rectBottomRight, static_cast<std::int32_t>(BackColor()), hsSolid,
                       bsSolid, psSolid, borderWidth, borderColor);
    g.rectBottom = sub(g.heightPx, 3);
    g.rectRight = sub(g.widthPx, 3);
    for (std::int32_t line : {LigneExtTop, LigneExtLeft, LigneExtRight, LigneExtBottom, LigneIntTop, LigneIntLeft,
                              LigneIntBottom, LigneIntRight})
        Draw3DLine(*this, hDC(), g, line);
    ApplyTransparentMask();
}

} // namespace orvek
