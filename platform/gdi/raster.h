#pragma once
// Pixel algorithms of the drawing layer: spans, lines, polygon fill, ellipse outlines and
// wide pens, all clipped to a canvas. Coordinates are 64-bit so that 32-bit figures never
// overflow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Scratch buffers are kept from figure to figure on a surface (one given back at every call
// would be faulted in again at the next), each up to an eighth of the bytes of the surface's
// own pixels, at least a megabyte: a larger one, left by a huge figure on a smaller surface,
// is given back.
template <class T>
void trim_scratch(std::vector<T>& scratch, const Canvas& canvas)
{
    const std::size_t pixels = static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
    if (scratch.capacity() * sizeof(T) > std::max(std::size_t{1} << 20, pixels * sizeof(std::uint32_t) / 8))
        std::vector<T>().swap(scratch);
}

// Sets `count` pixels from `pixels` on to `pixel`: a short run four at a store, a long one
// with the C library's vectorised fill.
void fill(std::uint32_t* pixels, std::size_t count, std::uint32_t pixel);

// Paints pixels x0..x1 (both included) of row y.
void span(const Canvas& canvas, Coord y, Coord x0, Coord x1, const Ink& ink);

// The line from a to b without b itself, as GDI steps it; advances the pen's phase.
void line(const Canvas& canvas, Point a, Point b, ThinPen& pen);

// Fills a polygon in alternate mode: a pixel whose centre lies on a left or top edge is in,
// one on a right or bottom edge is out.
void fill_polygon(const Canvas& canvas, std::span<const Point> points, const Ink& ink);

// The bottom-right quarter of the ellipse of a w x h box as GDI steps its outline: points
// relative to the box, from the rightmost one of row h / 2 down towards the bottom, each a
// neighbour of the one before; the walk stops once it has passed the box's middle column.
std::vector<Point> ellipse_quarter(Coord width, Coord height);

// The ellipse region of a w x h box (what GDI fills): in row y it spans the columns
// insets[y]..w - 1 - insets[y] of the box; -1 for a row the region does not reach. A row
// whose inset passes the middle is empty. Made in `insets`, whose memory is kept.
void ellipse_region_insets(Coord width, Coord height, std::vector<Coord>& insets);
// Whether that walk ends on the box's bottom row, having set every row from h / 2 down once.
// Tall, narrow boxes end above it or overrun it: Wine's GDI then fills rows it never set or
// writes past its last one and paints stray spans, even outside the box; this layer leaves
// the rows the walk did not reach empty.
bool ellipse_region_complete(Coord width, Coord height);

// The working memory of the figures (a rounded figure's outline and region, wide_path's
// buffers), kept by the surface they draw on from one figure to the next as trim_scratch
// says.
class StrokeMemory {
public:
    StrokeMemory();
    ~StrokeMemory();
    StrokeMemory(const StrokeMemory&) = delete;
    StrokeMemory& operator=(const StrokeMemory&) = delete;

    std::vector<Point> outline; // a rounded figure's outline, laid out before it is stroked
    std::vector<Coord> insets;  // a rounded figure's region, or a wide pen's disc, by row

    struct Buffers; // raster.cpp's own
    Buffers& buffers() { return *buffers_; }

private:
    std::unique_ptr<Buffers> buffers_;
};

// Strokes a path with a solid pen `width` pixels wide (more than 1): each segment is a band
// centred on it, each vertex a disc. A closed path joins its last point to its first. The
// work goes with the rows the pen reaches on the surface and the points near enough to reach
// it, whatever the pen's width.
void wide_path(const Canvas& canvas, std::span<const Point> points, bool closed, Coord width, const Ink& ink,
               StrokeMemory& memory);

} // namespace gdi::raster
