#pragma once
// Pixel algorithms of the drawing layer: spans, lines, polygon fill, ellipse outlines and
// wide pens, all clipped to a canvas. Coordinates are 64-bit so that 32-bit figures never
// overflow.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gdi::raster {

using Coord = std::int64_t;

struct Point {
  Coord x = 0;
  Coord y = 0;
};

struct Canvas {
  std::uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
};

// What pixels are painted with: a solid pixel, or an 8 x 8 hatch (bit x % 8 of row y % 8)
// whose set bits take `pixel` and the others `background`.
struct Ink {
  std::uint32_t pixel = 0;
  const std::uint8_t* hatch = nullptr;
  std::uint32_t background = 0;
};

// Dash pattern of a 1-pixel pen: lengths of the on and off runs, alternately, starting with
// an on run; empty for a solid pen. Off runs take the ink's background.
using Dashes = std::span<const std::uint8_t>;

// A 1-pixel pen walking a path: its ink, dashes and the position in the pattern.
struct ThinPen {
  Ink ink;
  Dashes dashes;
  Coord phase = 0;
};

// Sets `count` pixels from `pixels` on to `pixel`, with the C library's vectorised fill.
void Fill(std::uint32_t* pixels, std::size_t count, std::uint32_t pixel);

// Paints pixels x0..x1 (both included) of row y.
void Span(const Canvas& canvas, Coord y, Coord x0, Coord x1, const Ink& ink);

// The line from a to b without b itself, as GDI steps it; advances the pen's phase.
void Line(const Canvas& canvas, Point a, Point b, ThinPen& pen);

// Fills a polygon in alternate mode: a pixel whose centre lies on a left or top edge is in,
// one on a right or bottom edge is out.
void FillPolygon(const Canvas& canvas, std::span<const Point> points, const Ink& ink);

// A box's ellipse outline, row by row: in row y of the box the right half of the outline
// covers the columns right[y].inner..right[y].outer (offsets from the box's left edge); the
// left half mirrors it. Empty for a 1 x 1 box.
struct OutlineRow {
  Coord inner = 0;
  Coord outer = 0;
};
std::vector<OutlineRow> EllipseOutline(Coord width, Coord height);

// Strokes a path with a solid pen `width` pixels wide (more than 1): each segment is a band
// centred on it, each vertex a disc. A closed path joins its last point to its first.
void WidePath(const Canvas& canvas, std::span<const Point> points, bool closed, Coord width,
              const Ink& ink);

// Strokes open paths as WidePath does, in rows top..bottom only, each row painted once. The
// work goes with the rows painted: each row takes a span per piece of a path whose points
// are neighbours, whatever the pen's width.
void WideOutline(const Canvas& canvas, std::span<const std::vector<Point>> paths, Coord width,
                 Coord top, Coord bottom, const Ink& ink);

}  // namespace gdi::raster
