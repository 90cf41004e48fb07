// The figures and lines: what the selected pen and brush paint, by GDI's pixel rules.
#include <algorithm>
#include <array>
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
constexpr std::uint32_t kBackground = PixelOf(RGB(255, 255, 255));

constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10},  // HS_VERTICAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_FDIAGONAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_BDIAGONAL
    {0x10, 0x10, 0x10, 0xff, 0x10, 0x10, 0x10, 0x10},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

// On and off runs of the styled 1-pixel pens, by style.
constexpr std::uint8_t kDash[] = {18, 6};
constexpr std::uint8_t kDot[] = {3, 3};
constexpr std::uint8_t kDashDot[] = {9, 6, 3, 6};
constexpr std::uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

raster::Dashes DashesOf(int style) {
  switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
  }
}

// The top byte of a colour is ignored (a system-colour reference paints as its low 24 bits).
std::uint32_t Paint(COLORREF colour) { return PixelOf(colour & 0xFFFFFF); }

// What one figure draws with, read from its device context.
struct Tools {
  raster::Canvas canvas;
  std::optional<raster::Ink> fill;  // none for a null brush
  bool pen = false;                 // false for a null pen
  Coord width = 1;
  raster::ThinPen thin;
};

std::optional<Tools> ToolsOf(HDC dc) {
  const auto state = LookupDc(dc);
  if (!state) return std::nullopt;
  Surface& surface = *state->surface;
  Tools tools;
  tools.canvas = {surface.bits(), surface.width(), surface.height()};
  const BrushData& brush = state->brush;
  if (brush.style != BS_NULL) {
    const bool hatched = brush.style == BS_HATCHED && brush.hatch <= HS_DIAGCROSS;
    tools.fill = raster::Ink{Paint(brush.colour), hatched ? kHatches[brush.hatch] : nullptr,
                             kBackground};
  }
  tools.pen = state->pen.style != PS_NULL;
  tools.width = state->pen.width;
  // A pen wider than 1 draws solid whatever its style.
  tools.thin = raster::ThinPen{raster::Ink{Paint(state->pen.colour), nullptr, kBackground},
                               tools.width > 1 ? raster::Dashes{} : DashesOf(state->pen.style)};
  return tools;
}

// Outlines a closed path with the pen: a 1-pixel pen steps each segment without its end.
void Stroke(Tools& tools, std::span<const Point> path) {
  if (!tools.pen || path.empty()) return;
  if (tools.width > 1) {
    raster::WidePath(tools.canvas, path, true, tools.width, tools.thin.ink);
    return;
  }
  for (std::size_t k = 0; k < path.size(); ++k)
    raster::Line(tools.canvas, path[k], path[k + 1 < path.size() ? k + 1 : 0], tools.thin);
}

struct Box {
  Coord left, top, right, bottom;  // right and bottom excluded
  Coord width() const { return right - left; }
  Coord height() const { return bottom - top; }
  bool empty() const { return left == right || top == bottom; }
};

Box Normalised(int l, int t, int r, int b) {
  return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

bool TooLarge(const Box& box, const Tools& tools) {
  return box.width() > kMaxExtent || box.height() > kMaxExtent || tools.width > kMaxExtent;
}

void DrawRectangleIn(Tools& tools, const Box& box) {
  if (tools.fill) {
    const Coord inset = tools.pen ? 1 : 0;
    const Coord last = std::min<Coord>(box.bottom - 2, tools.canvas.height - 1);
    for (Coord y = std::max<Coord>(box.top + inset, 0); y <= last; ++y)
      raster::Span(tools.canvas, y, box.left + inset, box.right - 2, *tools.fill);
  }
  const Point path[] = {{box.right - 1, box.top},
                        {box.left, box.top},
                        {box.left, box.bottom - 1},
                        {box.right - 1, box.bottom - 1}};
  Stroke(tools, path);
}

BOOL DrawRectangle(HDC dc, int l, int t, int r, int b) {
  auto tools = ToolsOf(dc);
  const Box box = Normalised(l, t, r, b);
  if (!tools || tools->width > kMaxExtent) return 0;
  if (!box.empty()) DrawRectangleIn(*tools, box);
  return 1;
}

// A rounded rectangle whose corner ellipse is cw x ch (an ellipse is one whose corner is
// its whole box), as GDI draws it:
// - a corner 2 pixels or less wide or high makes a plain rectangle;
// - the inside is the rounded region (its corners from EllipseRegionInsets), the outline
//   drawn over it;
// - the outline is a closed path: the corner ellipse's quarter (EllipseQuarter) at the
//   bottom right, mirrored to the other corners, the straight sides joining them; a 1-pixel
//   pen steps it segment by segment, its dashes running counter-clockwise from the right
//   end of the middle row; a wide pen strokes it with discs and bands.
void DrawRounded(Tools& tools, const Box& box, Coord cw, Coord ch) {
  if (cw <= 2 || ch <= 2) return DrawRectangleIn(tools, box);
  const Coord w = box.width(), h = box.height();
  if (tools.fill) {
    const auto insets = raster::EllipseRegionInsets(cw, ch);
    const Coord first = std::max<Coord>(0, -box.top);
    const Coord last = std::min<Coord>(h - 1, tools.canvas.height - 1 - box.top);
    for (Coord y = first; y <= last; ++y) {
      const Coord row = y < ch / 2 ? y : y >= h - ch + ch / 2 ? y - (h - ch) : -1;
      const Coord inset = row < 0 ? 0 : insets[static_cast<std::size_t>(row)];
      if (inset >= 0 && 2 * inset < w)
        raster::Span(tools.canvas, box.top + y, box.left + inset, box.right - 1 - inset,
                     *tools.fill);
    }
  }
  if (!tools.pen) return;
  const auto quarter = raster::EllipseQuarter(cw, ch);
  thread_local std::vector<Point> path;  // scratch (raster::TrimScratch)
  path.clear();
  path.reserve(4 * quarter.size());
  for (const Point& p : quarter) path.push_back({box.right - cw + p.x, box.bottom - ch + p.y});
  for (std::size_t k = quarter.size(); k-- > 0;)
    path.push_back({box.left + box.right - 1 - path[k].x, path[k].y});
  for (std::size_t k = 2 * quarter.size(); k-- > 0;)
    path.push_back({path[k].x, box.top + box.bottom - 1 - path[k].y});
  std::reverse(path.begin(), path.end());
  Stroke(tools, path);
  raster::TrimScratch(path);
}

BOOL DrawEllipse(HDC dc, int l, int t, int r, int b) {
  auto tools = ToolsOf(dc);
  const Box box = Normalised(l, t, r, b);
  if (!tools || TooLarge(box, *tools)) return 0;
  if (!box.empty()) DrawRounded(*tools, box, box.width(), box.height());
  return 1;
}

BOOL DrawRoundRect(HDC dc, int l, int t, int r, int b, int ew, int eh) {
  auto tools = ToolsOf(dc);
  const Box box = Normalised(l, t, r, b);
  if (!tools || TooLarge(box, *tools)) return 0;
  if (box.empty()) return 1;
  DrawRounded(*tools, box, std::min<Coord>(std::abs(Coord{ew}), box.width()),
              std::min<Coord>(std::abs(Coord{eh}), box.height()));
  return 1;
}

BOOL DrawPolygon(HDC dc, const POINT* points, int count) {
  auto tools = ToolsOf(dc);
  if (!tools || !points || count < 2 || tools->width > kMaxExtent) return 0;
  std::vector<Point> path(static_cast<std::size_t>(count));
  for (std::size_t k = 0; k < path.size(); ++k) path[k] = {points[k].x, points[k].y};
  if (tools->fill) raster::FillPolygon(tools->canvas, path, *tools->fill);
  Stroke(*tools, path);
  return 1;
}

BOOL DrawLine(HDC dc, int x, int y) {
  auto tools = ToolsOf(dc);
  if (!tools || tools->width > kMaxExtent) return 0;
  const POINT from = LookupDc(dc)->position;
  if (tools->pen) {
    const Point path[] = {{from.x, from.y}, {x, y}};
    if (tools->width > 1)
      raster::WidePath(tools->canvas, path, false, tools->width, tools->thin.ink);
    else
      raster::Line(tools->canvas, path[0], path[1], tools->thin);
  }
  MoveTo(dc, {x, y});
  return 1;
}

std::vector<std::int64_t> PolygonArgs(HDC dc, const POINT* points, int count) {
  std::vector<std::int64_t> args{dc, count};
  for (int k = 0; points && k < count; ++k) {
    args.push_back(points[k].x);
    args.push_back(points[k].y);
  }
  return args;
}

}  // namespace

BOOL Rectangle(HDC dc, int l, int t, int r, int b) {
  return static_cast<BOOL>(Traced("Rectangle", {dc, l, t, r, b}, DrawRectangle(dc, l, t, r, b)));
}

BOOL RoundRect(HDC dc, int l, int t, int r, int b, int w, int h) {
  return static_cast<BOOL>(
      Traced("RoundRect", {dc, l, t, r, b, w, h}, DrawRoundRect(dc, l, t, r, b, w, h)));
}

BOOL Ellipse(HDC dc, int l, int t, int r, int b) {
  return static_cast<BOOL>(Traced("Ellipse", {dc, l, t, r, b}, DrawEllipse(dc, l, t, r, b)));
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  const BOOL done = DrawPolygon(dc, points, count);
  if (Tracing()) Record(TraceCall{"Polygon", PolygonArgs(dc, points, count), done});
  return done;
}

BOOL LineTo(HDC dc, int x, int y) {
  return static_cast<BOOL>(Traced("LineTo", {dc, x, y}, DrawLine(dc, x, y)));
}

}  // namespace gdi
