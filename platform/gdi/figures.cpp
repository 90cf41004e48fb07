// The figures and lines: what the selected pen and brush paint, by GDI's pixel rules.
#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "gdi/objects.h"
#include "gdi/raster.h"

namespace gdi {
namespace {

using raster::Coord;
using raster::Point;

// Boxes and pen widths beyond this many pixels fail: their outlines are stepped pixel by pixel.
constexpr Coord kMaxExtent = Coord{1} << 18;

// Gaps of hatches and dashes take the background colour, white (GDI's opaque default).
constexpr std::uint32_t kBackground = pixel_of(RGB(255, 255, 255));

constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00}, // HS_HORIZONTAL
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}, // HS_VERTICAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_FDIAGONAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_BDIAGONAL
    {0x10, 0x10, 0x10, 0xff, 0x10, 0x10, 0x10, 0x10}, // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS
};

// On and off runs of the styled 1-pixel pens, by style.
constexpr std::uint8_t kDash[] = {18, 6};
constexpr std::uint8_t kDot[] = {3, 3};
constexpr std::uint8_t kDashDot[] = {9, 6, 3, 6};
constexpr std::uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

raster::Dashes dashes_of(int style)
{
    switch (style) {
    case PS_DASH:
        return kDash;
    case PS_DOT:
        return kDot;
    case PS_DASHDOT:
        return kDashDot;
    case PS_DASHDOTDOT:
        return kDashDotDot;
    default:
        return {};
    }
}

// The default palette's 20 colours, as a device context without a palette of its own has.
constexpr COLORREF kDefaultPalette[20] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

// The pixel a pen or brush colour paints. Bit 24 set makes it a palette index: its low 16
// bits pick a default palette colour, an index past the palette the first one (black). A top
// word 0x10FF (a surface-index colour) paints black on this surface, which has no colour
// table. Any other colour paints its low 24 bits, the rest of its top byte ignored (a
// system-colour reference, 0x80000000 | index, paints as its low 24 bits).
std::uint32_t paint(COLORREF colour)
{
    if (colour & 0x01000000) {
        const COLORREF index = colour & 0xFFFF;
        return pixel_of(index < std::size(kDefaultPalette) ? kDefaultPalette[index] : kDefaultPalette[0]);
    }
    if (colour >> 16 == 0x10FF)
        return pixel_of(RGB(0, 0, 0));
    return pixel_of(colour & 0xFFFFFF);
}

// What one figure draws with, read from its device context.
struct Tools {
    raster::Canvas canvas;
    std::optional<raster::Ink> fill; // none for a null brush
    bool pen = false;                // false for a null pen
    Coord width = 1;
    raster::ThinPen thin;
    raster::StrokeMemory* memory = nullptr; // the surface's
};

std::optional<Tools> tools_of(HDC dc)
{
    const auto state = lookup_dc(dc);
    if (!state)
        return std::nullopt;
    Surface& surface = *state->surface;
    Tools tools;
    tools.canvas = {surface.bits(), surface.width(), surface.height()};
    tools.memory = &surface.stroke_memory();
    const BrushData& brush = state->brush;
    if (brush.style != BS_NULL) {
        const bool hatched = brush.style == BS_HATCHED && brush.hatch <= HS_DIAGCROSS;
        tools.fill = raster::Ink{paint(brush.colour), hatched ? kHatches[brush.hatch] : nullptr, kBackground};
    }
    tools.pen = state->pen.style != PS_NULL;
    tools.width = state->pen.width;
    // A pen wider than 1 draws solid whatever its style.
    tools.thin = raster::ThinPen{raster::Ink{paint(state->pen.colour), nullptr, kBackground},
                                 tools.width > 1 ? raster::Dashes{} : dashes_of(state->pen.style)};
    return tools;
}

// Outlines a closed path with the pen: a 1-pixel pen steps each segment without its end.
void stroke(Tools& tools, std::span<const Point> path)
{
    if (!tools.pen || path.empty())
        return;
    if (tools.width > 1) {
        raster::wide_path(tools.canvas, path, true, tools.width, tools.thin.ink, *tools.memory);
        return;
    }
    for (std::size_t k = 0; k < path.size(); ++k)
        raster::line(tools.canvas, path[k], path[k + 1 < path.size() ? k + 1 : 0], tools.thin);
}

struct Box {
    Coord left, top, right, bottom; // right and bottom excluded
    Coord width() const { return right - left; }
    Coord height() const { return bottom - top; }
    bool empty() const { return left == right || top == bottom; }
};

Box normalised(int l, int t, int r, int b)
{
    return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

bool too_large(const Box& box, const Tools& tools)
{
    return box.width() > kMaxExtent || box.height() > kMaxExtent || tools.width > kMaxExtent;
}

void draw_rectangle_in(Tools& tools, const Box& box)
{
    if (tools.fill) {
        const Coord inset = tools.pen ? 1 : 0;
        const Coord last = std::min<Coord>(box.bottom - 2, tools.canvas.height - 1);
        for (Coord y = std::max<Coord>(box.top + inset, 0); y <= last; ++y)
            raster::span(tools.canvas, y, box.left + inset, box.right - 2, *tools.fill);
    }
    const Point path[] = {{box.right - 1, box.top},
                          {box.left, box.top},
                          {box.left, box.bottom - 1},
                          {box.right - 1, box.bottom - 1}};
    stroke(tools, path);
}

BOOL draw_rectangle(HDC dc, int l, int t, int r, int b)
{
    auto tools = tools_of(dc);
    const Box box = normalised(l, t, r, b);
    if (!tools || tools->width > kMaxExtent)
        return 0;
    if (!box.empty())
        draw_rectangle_in(*tools, box);
    return 1;
}

// A rounded rectangle whose corner ellipse is cw x ch (an ellipse is one whose corner is
// its whole box), as GDI draws it:
// - a corner 2 pixels or less wide or high makes a plain rectangle;
// - the inside is the rounded region (its corners from ellipse_region_insets), the outline
//   drawn over it;
// - the outline is a closed path: the corner ellipse's quarter (ellipse_quarter) at the
//   bottom right, mirrored to the other corners, the straight sides joining them; a 1-pixel
//   pen steps it segment by segment, its dashes running counter-clockwise from the right
//   end of the middle row; a wide pen strokes it with discs and bands.
void draw_rounded(Tools& tools, const Box& box, Coord cw, Coord ch)
{
    if (cw <= 2 || ch <= 2)
        return draw_rectangle_in(tools, box);
    const Coord w = box.width(), h = box.height();
    if (tools.fill) {
        std::vector<Coord>& insets = tools.memory->insets;
        raster::ellipse_region_insets(cw, ch, insets);
        const Coord first = std::max<Coord>(0, -box.top);
        const Coord last = std::min<Coord>(h - 1, tools.canvas.height - 1 - box.top);
        for (Coord y = first; y <= last; ++y) {
            const Coord row = y < ch / 2 ? y : y >= h - ch + ch / 2 ? y - (h - ch) : -1;
            const Coord inset = row < 0 ? 0 : insets[static_cast<std::size_t>(row)];
            if (inset >= 0 && 2 * inset < w)
                raster::span(tools.canvas, box.top + y, box.left + inset, box.right - 1 - inset, *tools.fill);
        }
    }
    if (!tools.pen)
        return;
    const auto quarter = raster::ellipse_quarter(cw, ch);
    std::vector<Point>& path = tools.memory->outline;
    // Laid out from its end: the corner, then its mirror left to right taken backwards, then
    // the mirror top to bottom of those two taken backwards; the whole path runs the other way.
    const std::size_t q = quarter.size();
    path.resize(4 * q);
    const auto at = [&](std::size_t k) -> Point& { return path[4 * q - 1 - k]; };
    for (std::size_t k = 0; k < q; ++k)
        at(k) = {box.right - cw + quarter[k].x, box.bottom - ch + quarter[k].y};
    for (std::size_t k = 0; k < q; ++k)
        at(q + k) = {box.left + box.right - 1 - at(q - 1 - k).x, at(q - 1 - k).y};
    for (std::size_t k = 0; k < 2 * q; ++k)
        at(2 * q + k) = {at(2 * q - 1 - k).x, box.top + box.bottom - 1 - at(2 * q - 1 - k).y};
    stroke(tools, path);
    raster::trim_scratch(path, tools.canvas);
    raster::trim_scratch(tools.memory->insets, tools.canvas);
}

BOOL draw_ellipse(HDC dc, int l, int t, int r, int b)
{
    auto tools = tools_of(dc);
    const Box box = normalised(l, t, r, b);
    if (!tools || too_large(box, *tools))
        return 0;
    if (!box.empty())
        draw_rounded(*tools, box, box.width(), box.height());
    return 1;
}

// One side of a rounded rectangle's corner ellipse: the call's size without its sign, at most
// the box's side. GDI drops the sign in 32 bits, where INT_MIN stays negative: a corner of
// INT_MIN on either axis is no corner, and the figure a plain rectangle.
Coord corner_side(int size, Coord side)
{
    return size == INT_MIN ? 0 : std::min<Coord>(std::abs(Coord{size}), side);
}

BOOL draw_round_rect(HDC dc, int l, int t, int r, int b, int ew, int eh)
{
    auto tools = tools_of(dc);
    const Box box = normalised(l, t, r, b);
    if (!tools || too_large(box, *tools))
        return 0;
    if (box.empty())
        return 1;
    draw_rounded(*tools, box, corner_side(ew, box.width()), corner_side(eh, box.height()));
    return 1;
}

BOOL draw_polygon(HDC dc, const POINT* points, int count)
{
    auto tools = tools_of(dc);
    if (!tools || !points || count < 2 || tools->width > kMaxExtent)
        return 0;
    std::vector<Point> path(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < path.size(); ++k)
        path[k] = {points[k].x, points[k].y};
    if (tools->fill)
        raster::fill_polygon(tools->canvas, path, *tools->fill);
    stroke(*tools, path);
    return 1;
}

BOOL draw_line(HDC dc, int x, int y)
{
    auto tools = tools_of(dc);
    if (!tools || tools->width > kMaxExtent)
        return 0;
    const POINT from = lookup_dc(dc)->position;
    if (tools->pen) {
        const Point path[] = {{from.x, from.y}, {x, y}};
        if (tools->width > 1)
            raster::wide_path(tools->canvas, path, false, tools->width, tools->thin.ink, *tools->memory);
        else
            raster::line(tools->canvas, path[0], path[1], tools->thin);
    }
    move_to(dc, {x, y});
    return 1;
}

std::vector<std::int64_t> polygon_args(HDC dc, const POINT* points, int count)
{
    std::vector<std::int64_t> args{dc, count};
    for (int k = 0; points && k < count; ++k) {
        args.push_back(points[k].x);
        args.push_back(points[k].y);
    }
    return args;
}

} // namespace

BOOL Rectangle(HDC dc, int l, int t, int r, int b)
{
    return static_cast<BOOL>(traced("Rectangle", {dc, l, t, r, b}, draw_rectangle(dc, l, t, r, b)));
}

BOOL RoundRect(HDC dc, int l, int t, int r, int b, int w, int h)
{
    return static_cast<BOOL>(traced("RoundRect", {dc, l, t, r, b, w, h}, draw_round_rect(dc, l, t, r, b, w, h)));
}

BOOL Ellipse(HDC dc, int l, int t, int r, int b)
{
    return static_cast<BOOL>(traced("Ellipse", {dc, l, t, r, b}, draw_ellipse(dc, l, t, r, b)));
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    const BOOL done = draw_polygon(dc, points, count);
    if (tracing())
        record(TraceCall{"Polygon", polygon_args(dc, points, count), done});
    return done;
}

BOOL LineTo(HDC dc, int x, int y)
{
    return static_cast<BOOL>(traced("LineTo", {dc, x, y}, draw_line(dc, x, y)));
}

} // namespace gdi
