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
    raster::Line(tools.canvas, path[k], path[(k + 1) % path.size()], tools.thin);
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

// The outline of a figure symmetric about its box's centre lines, as rows: in row y the
// right side covers columns rows[y].inner..outer of the box, the left side their mirror.
// Fills the inside (without the outline when there is a pen) and strokes the outline; the
// dashes of a styled pen start at the rightmost point of row dashRow.
void DrawSymmetric(Tools& tools, const Box& box, const std::vector<raster::OutlineRow>& rows,
                   Coord dashRow) {
  const Coord w = box.width();
  if (tools.fill) {
    for (Coord y = 0; y < box.height(); ++y) {
      const auto& row = rows[static_cast<std::size_t>(y)];
      const Coord edge = tools.pen ? row.inner - 1 : row.outer;
      raster::Span(tools.canvas, box.top + y, box.left + w - 1 - edge, box.left + edge,
                   *tools.fill);
    }
  }
  if (!tools.pen) return;
  // The right side of the outline, top to bottom; the left side is its mirror.
  std::vector<Point> path;
  std::size_t dashStart = 0;
  const Coord h = box.height(), middle = (h - 1) / 2;
  for (Coord y = 0; y < h; ++y) {
    const auto& row = rows[static_cast<std::size_t>(y)];
    for (Coord k = 0; k <= row.outer - row.inner; ++k)
      path.push_back({box.left + (y <= middle ? row.inner + k : row.outer - k), box.top + y});
    if (y == dashRow) dashStart = path.size() - 1;
  }
  const Coord mirror = 2 * box.left + w - 1;
  std::vector<Point> left(path.rbegin(), path.rend());
  for (Point& p : left) p.x = mirror - p.x;
  if (tools.width == 1) {
    // The dashes run counter-clockwise.
    path.insert(path.end(), left.begin(), left.end());
    std::rotate(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(dashStart) + 1,
                path.end());
    std::reverse(path.begin(), path.end());
    Stroke(tools, path);
    return;
  }
  // An even pen is not symmetric (its extra pixel lies left): each side is stroked itself,
  // as the discs and bands cover it (a 6-pixel pen leaves holes where the curve steps
  // diagonally, as GDI's does).
  const Coord top = std::max<Coord>(box.top - tools.width, 0);
  const Coord bottom = std::min<Coord>(box.bottom + tools.width, tools.canvas.height - 1);
  const std::vector<Point> sides[] = {std::move(path), std::move(left)};
  raster::WideOutline(tools.canvas, sides, tools.width, top, bottom, tools.thin.ink);
}

bool TooLarge(const Box& box, const Tools& tools) {
  return box.width() > kMaxExtent || box.height() > kMaxExtent || tools.width > kMaxExtent;
}

BOOL DrawRectangle(HDC dc, int l, int t, int r, int b) {
  auto tools = ToolsOf(dc);
  const Box box = Normalised(l, t, r, b);
  if (!tools || tools->width > kMaxExtent) return 0;
  if (box.empty()) return 1;
  if (tools->fill) {
    const Coord inset = tools->pen ? 1 : 0;
    const Coord last = std::min<Coord>(box.bottom - 2, tools->canvas.height - 1);
    for (Coord y = std::max<Coord>(box.top + inset, 0); y <= last; ++y)
      raster::Span(tools->canvas, y, box.left + inset, box.right - 2, *tools->fill);
  }
  const Point path[] = {{box.right - 1, box.top},
                        {box.left, box.top},
                        {box.left, box.bottom - 1},
                        {box.right - 1, box.bottom - 1}};
  Stroke(*tools, path);
  return 1;
}

BOOL DrawEllipse(HDC dc, int l, int t, int r, int b) {
  auto tools = ToolsOf(dc);
  const Box box = Normalised(l, t, r, b);
  if (!tools || TooLarge(box, *tools)) return 0;
  const auto rows = raster::EllipseOutline(box.width(), box.height());
  if (!box.empty() && !rows.empty()) DrawSymmetric(*tools, box, rows, (box.height() - 1) / 2);
  return 1;
}

// The rounded rectangle's rows: the corner ellipse's halves moved to the box's corners,
// joined by straight edges.
std::vector<raster::OutlineRow> RoundRectRows(const Box& box, Coord ew, Coord eh, bool thin) {
  const auto corner = raster::EllipseOutline(ew, eh);
  const Coord w = box.width(), h = box.height();
  std::vector<raster::OutlineRow> rows(static_cast<std::size_t>(h), {w - 1, w - 1});
  if (corner.empty()) {  // 1 x 1 corners: a plain rectangle
    rows.front() = rows.back() = {w / 2, w - 1};
    return rows;
  }
  // A narrow corner's tip row, which its curve does not reach, is filled as far as the
  // inside of the next row's outline and not outlined.
  auto place = [&](Coord y, Coord cornerRow, Coord inwards) {
    auto row = corner[static_cast<std::size_t>(cornerRow)];
    if (row.outer < row.inner) {
      const Coord next = corner[static_cast<std::size_t>(cornerRow + inwards)].outer + w - ew;
      rows[static_cast<std::size_t>(y)] = {next, next - 1};
      return;
    }
    // Halves of a row that share a pixel are joined; halves that only touch are joined in
    // the corner's tip rows, and elsewhere only by a wide pen around a corner wider than 2.
    const Coord leftEnd = ew - 1 - row.inner;
    const bool tip = cornerRow == 0 || cornerRow == eh - 1;
    const bool joined = leftEnd >= row.inner ||
                        (leftEnd + 1 == row.inner && (tip || (ew > 2 && !thin)));
    rows[static_cast<std::size_t>(y)] = {joined ? w / 2 : row.inner + w - ew, row.outer + w - ew};
  };
  for (Coord y = 0; y <= (eh - 1) / 2; ++y) place(y, y, 1);
  for (Coord y = eh / 2; y < eh; ++y) place(h - eh + y, y, -1);
  return rows;
}

BOOL DrawRoundRect(HDC dc, int l, int t, int r, int b, int ew, int eh) {
  auto tools = ToolsOf(dc);
  const Box box = Normalised(l, t, r, b);
  if (!tools || TooLarge(box, *tools)) return 0;
  if (box.empty()) return 1;
  const Coord cw = std::min<Coord>(std::abs(Coord{ew}), box.width());
  const Coord ch = std::min<Coord>(std::abs(Coord{eh}), box.height());
  DrawSymmetric(*tools, box, RoundRectRows(box, cw, ch, tools->width <= 1), (ch - 1) / 2);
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
