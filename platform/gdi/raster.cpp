#include "gdi/raster.h"

#include <algorithm>
#include <cmath>

namespace gdi::raster {
namespace {

using Wide = __int128;

// floor(n / d) for d > 0.
Wide FloorDiv(Wide n, Wide d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
Wide CeilDiv(Wide n, Wide d) { return -FloorDiv(-n, d); }

bool DashOn(const Dashes& dashes, Coord position) {
  Coord total = 0;
  for (auto run : dashes) total += run;
  Coord at = position % total;
  for (std::size_t k = 0; k < dashes.size(); ++k) {
    if (at < dashes[k]) return k % 2 == 0;
    at -= dashes[k];
  }
  return false;
}

void Plot(const Canvas& canvas, Coord x, Coord y, const ThinPen& pen, Coord position) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  if (pen.dashes.empty() || DashOn(pen.dashes, position)) {
    Span(canvas, y, x, x, pen.ink);
  } else {
    Span(canvas, y, x, x, Ink{pen.ink.background, nullptr, 0});
  }
}

}  // namespace

void Span(const Canvas& canvas, Coord y, Coord x0, Coord x1, const Ink& ink) {
  if (y < 0 || y >= canvas.height) return;
  x0 = std::max<Coord>(x0, 0);
  x1 = std::min<Coord>(x1, canvas.width - 1);
  if (x0 > x1) return;
  std::uint32_t* row = canvas.bits + static_cast<std::size_t>(y) * canvas.width;
  if (!ink.hatch) {
    std::fill(row + x0, row + x1 + 1, ink.pixel);
    return;
  }
  const unsigned bits = ink.hatch[y & 7];
  for (Coord x = x0; x <= x1; ++x) row[x] = (bits >> (x & 7) & 1) ? ink.pixel : ink.background;
}

// Steps along the major axis; the minor coordinate is the exact one rounded to the nearest
// pixel, a tie going to the smaller coordinate.
void Line(const Canvas& canvas, Point a, Point b, ThinPen& pen) {
  const Coord dx = b.x - a.x, dy = b.y - a.y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const Coord n = xMajor ? std::abs(dx) : std::abs(dy);
  if (n == 0) return;
  const Coord m = xMajor ? std::abs(dy) : std::abs(dx);
  const Coord start = xMajor ? a.x : a.y, minorStart = xMajor ? a.y : a.x;
  const Coord step = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const Coord minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const Coord size = xMajor ? canvas.width : canvas.height;
  const Coord first = std::max<Coord>(0, step > 0 ? -start : start - size + 1);
  const Coord last = std::min<Coord>(n, step > 0 ? size - start : start + 1);
  // Offset along the minor axis: floor((2 i m + n - bias) / 2n), bias 1 when the minor
  // coordinate grows (a tie rounds down) and 0 when it shrinks.
  const Coord bias = minorStep > 0 ? 1 : 0;
  const Wide numerator = Wide{2} * first * m + n - bias;
  Coord offset = static_cast<Coord>(numerator / (2 * Wide{n}));
  Coord rest = static_cast<Coord>(numerator % (2 * Wide{n}));
  for (Coord i = first; i < last; ++i) {
    const Coord major = start + step * i, minor = minorStart + minorStep * offset;
    Plot(canvas, xMajor ? major : minor, xMajor ? minor : major, pen, pen.phase + i);
    rest += 2 * m;
    if (rest >= 2 * n) {
      rest -= 2 * n;
      ++offset;
    }
  }
  pen.phase += n;
}

void FillPolygon(const Canvas& canvas, std::span<const Point> points, Coord scale,
                 const Ink& ink) {
  if (points.size() < 3) return;
  Coord top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const Coord firstRow = std::max<Coord>(0, static_cast<Coord>(CeilDiv(top, scale)));
  const Coord lastRow =
      std::min<Coord>(canvas.height - 1, static_cast<Coord>(CeilDiv(bottom, scale)) - 1);
  std::vector<Coord> crossings;
  for (Coord y = firstRow; y <= lastRow; ++y) {
    const Wide sample = Wide{y} * scale;
    crossings.clear();
    for (std::size_t k = 0; k < points.size(); ++k) {
      Point p = points[k], q = points[(k + 1) % points.size()];
      if (p.y == q.y) continue;
      if (p.y > q.y) std::swap(p, q);
      if (sample < p.y || sample >= q.y) continue;
      // First pixel at or right of the crossing: ceil(x / scale).
      const Wide num = Wide{p.x} * (q.y - p.y) + (sample - p.y) * (q.x - p.x);
      crossings.push_back(static_cast<Coord>(CeilDiv(num, Wide{q.y - p.y} * scale)));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
      if (crossings[k] < crossings[k + 1]) Span(canvas, y, crossings[k], crossings[k + 1] - 1, ink);
  }
}

// The ellipse of a w x h box stepped as a Bresenham-type curve through the box's pixels
// (error terms after A. Zingl, "A Rasterizing Algorithm for Drawing Curves").
std::vector<OutlineRow> EllipseOutline(Coord width, Coord height) {
  std::vector<OutlineRow> rows(static_cast<std::size_t>(std::max<Coord>(height, 0)),
                               OutlineRow{width, -1});
  if (width <= 0 || height <= 0 || (width == 1 && height == 1)) return {};
  auto mark = [&](Coord y, Coord x) {
    OutlineRow& row = rows[static_cast<std::size_t>(y)];
    row.inner = std::min(row.inner, x);
    row.outer = std::max(row.outer, x);
  };
  if (width <= 2) {
    for (Coord y = 0; y < height; ++y) mark(y, width - 1);
    return rows;
  }
  const Coord a = width - 1, b = height - 1, odd = b & 1;
  Coord dx = 4 * (1 - a) * b * b, dy = 4 * (odd + 1) * a * a;
  Coord err = dx + dy + odd * a * a;
  Coord x0 = 0, x1 = a, y0 = (b + 1) / 2, y1 = y0 - odd;
  const Coord stepA = 8 * a * a, stepB = 8 * b * b;
  do {
    mark(y0, x1);
    mark(y1, x1);
    const Coord e2 = 2 * err;
    if (e2 <= dy) {
      ++y0;
      --y1;
      err += dy += stepA;
    }
    if (e2 >= dx) {
      ++x0;
      --x1;
      err += dx += stepB;
    }
  } while (x0 <= x1);
  while (y0 - y1 < b) {  // a flat ellipse's tips
    mark(y0++, x1 + 1);
    mark(y1--, x1 + 1);
  }
  return rows;
}

void Disc(const Canvas& canvas, Point c, Coord width, const Ink& ink) {
  const Coord left = c.x - width / 2, top = c.y - width / 2;
  const auto rows = EllipseOutline(width, width);
  if (rows.empty()) {
    Span(canvas, top, left, left, ink);
    return;
  }
  for (Coord y = 0; y < width; ++y) {
    const Coord outer = rows[static_cast<std::size_t>(y)].outer;
    Span(canvas, top + y, left + width - 1 - outer, left + outer, ink);
  }
}

void WidePath(const Canvas& canvas, std::span<const Point> points, bool closed, Coord width,
              const Ink& ink) {
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t k = 0; k < segments && points.size() > 1; ++k) {
    const Point p = points[k], q = points[(k + 1) % points.size()];
    const double dx = static_cast<double>(q.x - p.x), dy = static_cast<double>(q.y - p.y);
    const double length = std::hypot(dx, dy);
    if (length == 0) continue;
    const double half = static_cast<double>(width) / 2 / length;
    const double nx = -dy * half, ny = dx * half;
    auto corner = [](Point at, double ox, double oy) {
      return Point{at.x + static_cast<Coord>(std::floor(ox + 0.5)),
                   at.y + static_cast<Coord>(std::floor(oy + 0.5))};
    };
    const Point band[4] = {corner(p, nx, ny), corner(q, nx, ny), corner(q, -nx, -ny),
                           corner(p, -nx, -ny)};
    FillPolygon(canvas, band, 1, ink);
  }
  for (const Point& p : points) Disc(canvas, p, width, ink);
}

}  // namespace gdi::raster
