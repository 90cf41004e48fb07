#include "gdi/raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <numeric>
#include <optional>

namespace gdi::raster {
namespace {

using Wide = __int128;

// floor(n / d) for d > 0.
Wide floor_div(Wide n, Wide d)
{
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
Wide ceil_div(Wide n, Wide d)
{
    return -floor_div(-n, d);
}

bool dash_on(const Dashes& dashes, Coord position)
{
    Coord total = 0;
    for (auto run : dashes)
        total += run;
    Coord at = position % total;
    for (std::size_t k = 0; k < dashes.size(); ++k) {
        if (at < dashes[k])
            return k % 2 == 0;
        at -= dashes[k];
    }
    return false;
}

void plot(const Canvas& canvas, Coord x, Coord y, const ThinPen& pen, Coord position)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
        return;
    if (pen.dashes.empty() || dash_on(pen.dashes, position)) {
        span(canvas, y, x, x, pen.ink);
    } else {
        span(canvas, y, x, x, Ink{pen.ink.background, nullptr, 0});
    }
}

// The body of fill, set in line where the figures' spans are painted.
inline void set_run(std::uint32_t* pixels, std::size_t count, std::uint32_t pixel)
{
    if (count < 4) {
        for (std::size_t k = 0; k < count; ++k)
            pixels[k] = pixel;
    } else if (count < 32) {
        // Four pixels a store, the last four overlapping the ones before.
        const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
        for (std::size_t k = 0; k + 4 < count; k += 4)
            std::memcpy(pixels + k, four, sizeof four);
        std::memcpy(pixels + count - 4, four, sizeof four);
    } else {
        // wchar_t is 32 bits wide here: the C library's vectorised fill of 32-bit values.
        static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
        std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(pixel), count);
    }
}

// The body of span, set in line where a wide pen paints.
inline void paint_span(const Canvas& canvas, Coord y, Coord x0, Coord x1, const Ink& ink)
{
    if (y < 0 || y >= canvas.height)
        return;
    x0 = std::max<Coord>(x0, 0);
    x1 = std::min<Coord>(x1, canvas.width - 1);
    if (x0 > x1)
        return;
    std::uint32_t* row = canvas.bits + static_cast<std::size_t>(y) * canvas.width;
    if (!ink.hatch) {
        set_run(row + x0, static_cast<std::size_t>(x1 - x0 + 1), ink.pixel);
    } else {
        const unsigned bits = ink.hatch[y & 7];
        for (Coord x = x0; x <= x1; ++x)
            row[x] = (bits >> (x & 7) & 1) ? ink.pixel : ink.background;
    }
}

} // namespace

void fill(std::uint32_t* pixels, std::size_t count, std::uint32_t pixel)
{
    set_run(pixels, count, pixel);
}

void span(const Canvas& canvas, Coord y, Coord x0, Coord x1, const Ink& ink)
{
    paint_span(canvas, y, x0, x1, ink);
}

// Steps along the major axis; the minor coordinate is the exact one rounded to the nearest
// pixel, a tie going to the smaller coordinate.
void line(const Canvas& canvas, Point a, Point b, ThinPen& pen)
{
    const Coord dx = b.x - a.x, dy = b.y - a.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const Coord n = xMajor ? std::abs(dx) : std::abs(dy);
    if (n == 0)
        return;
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
        plot(canvas, xMajor ? major : minor, xMajor ? minor : major, pen, pen.phase + i);
        rest += 2 * m;
        if (rest >= 2 * n) {
            rest -= 2 * n;
            ++offset;
        }
    }
    pen.phase += n;
}

namespace {

// An edge crossing rows first..last: its column at the current row is the first pixel at or
// right of the crossing, ceil(n / dy) with n = column * dy - rest, stepped row by row. It is
// the side of the polygon from point `side` to the next one.
struct Edge {
    Coord first, last;
    Coord column, rest, dy, step, stepRest;
    std::size_t side;
};

// The polygon's side from point k, top end first.
std::pair<Point, Point> side_of(std::span<const Point> points, std::size_t k)
{
    const Point p = points[k], q = points[k + 1 < points.size() ? k + 1 : 0];
    return p.y <= q.y ? std::pair{p, q} : std::pair{q, p};
}

// Side k from row `first` on.
Edge edge_from(std::span<const Point> points, std::size_t k, Coord first, Coord last)
{
    const auto [p, q] = side_of(points, k);
    const Coord dx = q.x - p.x, dy = q.y - p.y;
    const Wide n = Wide{p.x} * dy + Wide{first - p.y} * dx;
    const Coord column = static_cast<Coord>(ceil_div(n, dy));
    const Coord step = static_cast<Coord>(floor_div(dx, dy));
    return Edge{first, last, column, static_cast<Coord>(Wide{column} * dy - n), dy, step, dx - step * dy, k};
}

void advance(Edge& e)
{
    e.column += e.step;
    e.rest -= e.stepRest;
    if (e.rest < 0) {
        ++e.column;
        e.rest += e.dy;
    }
}

// Every row is scanned.
constexpr auto every_row = [](Coord y) { return y; };

// The part of the plane a scan is wanted in: rows top..bottom, columns left..right - 1.
struct Window {
    Coord top, bottom, left, right;
};

// The first row from which on the column of side k (top end p, bottom end q) is at least v,
// when it grows down (q.x >= p.x), or at most v when it shrinks. The column at row y is
// ceil((p.x dy + (y - p.y) dx) / dy): v or more where (y - p.y) dx > (v - 1 - p.x) dy, and
// v or less where (y - p.y) dx <= (v - p.x) dy.
Coord first_row_reaching(Point p, Point q, Coord v)
{
    constexpr Coord kNever = std::numeric_limits<Coord>::max(), kAlways = std::numeric_limits<Coord>::min();
    const Coord dx = q.x - p.x, dy = q.y - p.y;
    if (dx == 0)
        return p.x >= v ? kAlways : kNever;
    const Wide offset = dx > 0 ? floor_div(Wide{v - 1 - p.x} * dy, dx) + 1 : ceil_div(Wide{p.x - v} * dy, -dx);
    return static_cast<Coord>(std::clamp<Wide>(p.y + offset, kAlways, kNever));
}

// Scans a polygon in alternate mode over a window, handing each span (row, first column,
// last column) to `span`, cut at the window's sides. A row's crossings left of the window
// only tell whether its left side is inside, and those right of it nothing (a row has an
// even number of crossings): a side is stepped only over the rows where it crosses inside the
// window, and left of it counts once where it comes and goes. `visit(y)` gives the first row
// from y on that is wanted: the rows it passes over are not scanned, the sides being stepped
// straight to the next one.
template <class SpanSink, class RowFilter = decltype(every_row)>
void scan_polygon(std::span<const Point> points, const Window& window, SpanSink&& span,
                  const RowFilter& visit = every_row)
{
    std::vector<Edge> edges;
    std::vector<Coord> turns; // rows where the crossings left of the window turn odd or even
    for (std::size_t k = 0; k < points.size(); ++k) {
        const auto [p, q] = side_of(points, k);
        const Coord first = std::max(p.y, window.top), last = std::min(q.y - 1, window.bottom);
        if (p.y == q.y || first > last)
            continue;
        // The side's rows, top down: left of, within and right of the window when its column
        // grows down (the other way round when it shrinks).
        Coord in = first, out = last + 1;
        const bool grows = q.x >= p.x;
        if (std::min(p.x, q.x) < window.left || std::max(p.x, q.x) > window.right) {
            const auto row_from = [&](Coord v) {
                return std::clamp(first_row_reaching(p, q, v), first, last + 1);
            };
            in = row_from(grows ? window.left : window.right);
            out = std::max(in, row_from(grows ? window.right + 1 : window.left - 1));
        }
        const Coord left_from = grows ? first : out, left_to = grows ? in - 1 : last;
        if (left_from <= left_to)
            turns.insert(turns.end(), {left_from, left_to + 1});
        if (in < out)
            edges.push_back(edge_from(points, k, in, out - 1));
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.first < b.first; });
    std::sort(turns.begin(), turns.end());
    std::vector<Edge> active;
    std::size_t next = 0, turn = 0;
    bool odd = false; // whether the row's left side is inside the polygon
    constexpr Coord kNone = std::numeric_limits<Coord>::max();
    const auto coming = [&] {
        return std::min(next < edges.size() ? edges[next].first : kNone,
                        turn < turns.size() ? turns[turn] : kNone);
    };
    for (Coord y = visit(std::min(coming(), window.bottom + 1)); y <= window.bottom;) {
        for (; turn < turns.size() && turns[turn] <= y; ++turn)
            odd = !odd;
        for (; next < edges.size() && edges[next].first <= y; ++next)
            if (edges[next].last >= y)
                active.push_back(edges[next].first == y
                                     ? edges[next]
                                     : edge_from(points, edges[next].side, y, edges[next].last));
        if (active.empty() && !odd) {
            if (coming() == kNone)
                break;
            y = visit(coming());
            continue;
        }
        // The active edges by column, by insertion: two sides cross once, so over the whole
        // scan the swaps are at most one per pair of sides, besides one pass over the edges a
        // row. (A jump to a row further down re-steps the edges: a band has four.)
        for (std::size_t k = 1; k < active.size(); ++k)
            for (std::size_t j = k; j > 0 && active[j].column < active[j - 1].column; --j)
                std::swap(active[j], active[j - 1]);
        // Crossings pair up from the left: the window's left side first when it is inside, its
        // right side last when one is left over.
        bool inside = odd;
        Coord from = window.left;
        for (const Edge& e : active) {
            if (inside && from < e.column)
                span(y, from, e.column - 1);
            inside = !inside;
            from = e.column;
        }
        if (inside && from < window.right)
            span(y, from, window.right - 1);
        // On to the next row wanted: the next one, each edge stepped; or one further down, each
        // edge that reaches it made anew there.
        const Coord following = visit(y + 1);
        if (following == y + 1) {
            std::erase_if(active, [y](const Edge& e) { return e.last == y; });
            for (Edge& e : active)
                advance(e);
        } else {
            std::erase_if(active, [following](const Edge& e) { return e.last < following; });
            for (Edge& e : active)
                e = edge_from(points, e.side, following, e.last);
        }
        y = following;
    }
}

} // namespace

void fill_polygon(const Canvas& canvas, std::span<const Point> points, const Ink& ink)
{
    scan_polygon(points, {0, canvas.height - 1, 0, canvas.width},
                 [&](Coord y, Coord x0, Coord x1) { span(canvas, y, x0, x1, ink); });
}

// Both walks below step the ellipse of a w x h box by its error term (after A. Zingl, "A
// Rasterizing Algorithm for Drawing Curves"), from the middle of its right side (row h / 2)
// down towards its bottom, one pixel left, down or both at a time.
namespace {

struct EllipseStepper {
    Coord a, b, dx, dy, err;
    explicit EllipseStepper(Coord w, Coord h)
        : a(w - 1),
          b(h - 1),
          dx(4 * (1 - a) * b * b),
          dy(4 * (1 + (b & 1)) * a * a),
          err(dx + dy + (b & 1) * a * a)
    {}
    // Steps once; tells whether the walk moved inwards (left) and downwards.
    void step(bool& inwards, bool& down)
    {
        const Coord e2 = 2 * err;
        inwards = e2 >= dx;
        down = e2 <= dy;
        if (inwards)
            err += dx += 8 * b * b;
        if (down)
            err += dy += 8 * a * a;
    }
};

} // namespace

std::vector<Point> ellipse_quarter(Coord width, Coord height)
{
    std::vector<Point> points;
    if (width < 1 || height < 1)
        return points;
    EllipseStepper stepper(width, height);
    points.reserve(static_cast<std::size_t>(width - width / 2 + height - height / 2));
    for (Point p{width - 1, height / 2}; p.x >= width / 2;) {
        points.push_back(p);
        bool inwards, down;
        stepper.step(inwards, down);
        p.x -= inwards;
        p.y += down;
    }
    return points;
}

namespace {

// Walks the region's right half from row h / 2 down, handing each row reached and its inset
// to `row`; returns the row the walk ended on (h or more when it overran the box).
template <class RowSink>
Coord walk_region(Coord width, Coord height, RowSink&& row)
{
    EllipseStepper stepper(width, height);
    Coord x = 0, y = height / 2;
    row(y, x);
    while (x <= width / 2) {
        bool inwards, down;
        stepper.step(inwards, down);
        x += inwards;
        if (down && ++y < height)
            row(y, x);
    }
    return y;
}

} // namespace

void ellipse_region_insets(Coord width, Coord height, std::vector<Coord>& insets)
{
    insets.assign(static_cast<std::size_t>(std::max<Coord>(height, 0)), -1);
    if (width < 1 || height < 1)
        return;
    walk_region(width, height, [&](Coord y, Coord x) { insets[static_cast<std::size_t>(y)] = x; });
    for (Coord k = 0; k < height / 2; ++k)
        insets[static_cast<std::size_t>(k)] = insets[static_cast<std::size_t>(height - 1 - k)];
}

bool ellipse_region_complete(Coord width, Coord height)
{
    return width < 1 || height < 1 || walk_region(width, height, [](Coord, Coord) {}) == height - 1;
}

namespace {

// A shape drawn many times over by a wide pen, as spans relative to where it is stamped.
struct StampSpan {
    Coord y, x0, x1;
};
using Stamp = std::vector<StampSpan>;

// The w x w disc of a round cap or join centred on the origin (the extra pixel of an even
// width lies top/left): the ellipse region of a w x w box, as GDI's own. Made in `disc`, its
// region's rows in `insets`.
void disc_stamp(Coord width, Stamp& disc, std::vector<Coord>& insets)
{
    ellipse_region_insets(width, width, insets);
    disc.clear();
    disc.reserve(static_cast<std::size_t>(width));
    for (Coord y = 0; y < width; ++y) {
        const Coord inset = insets[static_cast<std::size_t>(y)];
        disc.push_back({y - width / 2, inset - width / 2, width - 1 - inset - width / 2});
    }
}

// The band of a segment from p to q: its centre line moved to each side by whole pixels.
// The pen's extent across the segment along x is e = width |dy| / length (along y likewise
// with |dx|). The side the perpendicular reaches on the right (below, for a row) takes the
// larger half of each extent, the other side the smaller: (e + 1) / 2 and e / 2 rounded,
// a half up, for a slanted segment; truncated for a straight one.
std::array<Point, 4> band(Point p, Point q, Coord width)
{
    const Coord dx = q.x - p.x, dy = q.y - p.y;
    const bool straight = dx == 0 || dy == 0;
    const double across = static_cast<double>(width) / std::hypot(double(dx), double(dy));
    // A straight segment's extent is the width itself, taken whole: the quotient above can
    // fall a hair short of it.
    const double ex = straight ? double(width) : static_cast<double>(std::abs(dy)) * across;
    const double ey = straight ? double(width) : static_cast<double>(std::abs(dx)) * across;
    const double rounding = straight ? 0 : 0.5;
    auto half = [rounding](double extent, double extra) {
        return static_cast<Coord>(std::floor((extent + extra) / 2 + rounding));
    };
    const Coord sx = dy == 0 ? 0 : 1;
    const Coord sy = dx == 0 ? 0 : (dy == 0 || (dy < 0) == (dx > 0)) ? 1 : -1;
    const Point wide{sx * half(ex, 1), sy * half(ey, 1)};
    const Point narrow{-sx * half(ex, 0), -sy * half(ey, 0)};
    auto at = [](Point base, Point offset) { return Point{base.x + offset.x, base.y + offset.y}; };
    return {at(p, wide), at(q, wide), at(q, narrow), at(p, narrow)};
}

bool adjacent(Point p, Point q)
{
    return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
}

// The band rows of a diagonal step that the discs at its two ends leave uncovered: the only
// ones the band adds to them.
Stamp band_excess(Point step, Coord width, const Stamp& disc)
{
    const Coord first = disc.front().y;
    auto discRow = [&](Coord y, Coord shift, Coord& lo, Coord& hi) {
        if (y < first || y - first >= static_cast<Coord>(disc.size()))
            return;
        const StampSpan& s = disc[static_cast<std::size_t>(y - first)];
        lo = std::min(lo, s.x0 + shift);
        hi = std::max(hi, s.x1 + shift);
    };
    Stamp excess;
    // The band of a step from the origin lies within the pen's width of it: the window cuts
    // nothing.
    scan_polygon(band({0, 0}, step, width), {-width - 2, width + 2, -width - 2, width + 3},
                 [&](Coord y, Coord x0, Coord x1) {
                     Coord lo = std::numeric_limits<Coord>::max(), hi = std::numeric_limits<Coord>::min();
                     discRow(y, 0, lo, hi); // the two discs of neighbours touch: their rows are one span
                     discRow(y - step.y, step.x, lo, hi);
                     if (x0 < lo || x1 > hi)
                         excess.push_back({y, x0, x1});
                 });
    return excess;
}

// The columns left..right of a row.
struct Extent {
    Coord left = std::numeric_limits<Coord>::max(), right = std::numeric_limits<Coord>::min();
};

// What the band of a diagonal step adds to the discs at its ends, and the box around it
// (relative to the step's start; empty when nothing is added).
struct Excess {
    Stamp spans;
    Coord top = 0, bottom = -1, left = 0, right = -1;
};

// A diagonal step taken downwards: where it starts, what its band adds to its discs.
struct Step {
    Point from;
    const Excess* excess;
};

// A value of the disc's hull (WideStroke::hull_fits), whole + rem / den with 0 <= rem < den:
// two of them compare by their whole parts, their fractions only when those are equal.
struct HullValue {
    Coord whole;
    std::int32_t rem, den;
};

} // namespace

struct StrokeMemory::Buffers {
    Stamp disc;                            // the pen's disc
    std::vector<std::size_t> steps;        // the piece's diagonal steps that add to its discs
    std::vector<Extent> covered;           // the piece's span in each row reached, from cover_piece
    std::vector<Extent> row_runs;          // the piece's points' columns in each of its rows
    std::vector<HullValue> hull;           // the disc's hull, by row, once a piece needs it
    std::vector<std::size_t> hull_corners; // the hull's corners, while it is made
    std::vector<Extent> gathered;          // the run each surface row gathers, from WideStroke::paint
    std::vector<std::uint32_t> open;       // from each gathered row, the next one not yet whole
};

StrokeMemory::StrokeMemory() : buffers_(std::make_unique<Buffers>())
{}
StrokeMemory::~StrokeMemory() = default;

namespace {

// Rows first..last of the surface (none when last < first).
struct RowRange {
    Coord first, last;
};

// The rows of a piece (top..bottom), the disc's rows relative to its centre (first..last),
// and the surface's rows its discs reach (from..to).
struct PieceRows {
    Coord top, bottom, first, last, from, to;
};

// A look at a candidate through the disc's hull costs about this many looks at a disc row.
constexpr Coord kHullLooks = 8;

// A stroke gathers its rows' spans when its pen is this wide or wider; keeping a row's run
// costs more than the pixels it saves with a narrower one (docs/gdi.md).
constexpr Coord kGatherWidth = 64;

// A wide pen stroking one path. Its discs go by pieces: runs of points near the surface, each
// a neighbour of the one before, whose rows never turn back; a piece's discs cover one span
// in each row. Bands of segments between points that are not neighbours are scanned as they
// come; the diagonal steps of a piece add their bands' few pixels to it. With a pen
// kGatherWidth wide or wider, every part's spans go to the row they lie on, which gathers them
// into one run while they overlap or touch: the runs are painted once, at the end, so where
// the parts overlap (a pen wider than the surface covers all of it with each) a pixel is
// written once, not once per part; and a row whose run has become whole is passed over by
// the parts that come after, so that such a part costs a look, not one per row. A span apart
// from its row's run, and every span of a narrower pen, is painted as it comes.
class WideStroke {
public:
    WideStroke(const Canvas& canvas, std::span<const Point> points, Coord width, const Ink& ink,
               StrokeMemory& memory);
    ~WideStroke();
    void stroke(bool closed);

private:
    void paint(Coord y, Coord x0, Coord x1)
    {
        if (gathered_.empty())
            paint_span(canvas_, y, x0, x1, ink_);
        else
            gather(y, x0, x1);
    }
    void gather(Coord y, Coord x0, Coord x1);
    void paint_gathered() const;
    Coord open_from(Coord y) { return gathered_.empty() ? y : open_gathered_from(y); }
    Coord open_gathered_from(Coord y);
    bool within(Point p) const;
    bool near(Point p) const { return all_near_ || within(p); }
    std::size_t follow_piece(std::size_t k);
    std::size_t pass_level_run(std::size_t k) const;
    void paint_segment(std::size_t k, Point p, Point q, bool p_near);
    void paint_straight_band(Point p, Point q);
    Point next_of(std::size_t k) const { return points_[k + 1 < points_.size() ? k + 1 : 0]; }
    void add_diagonal(std::size_t k);
    Step step_down(std::size_t k);
    const Excess& excess_of(Coord dx);
    // Made once per figure and direction: kept out of line, off the path of every step.
    [[gnu::noinline]] Excess make_excess(Point step) const;
    void end_piece(std::size_t end);
    RowRange cover_piece(std::span<const Point> piece);
    void cover_rows(const PieceRows& rows);
    bool hull_fits();
    // A disc row's right end is this less its left end (hull_fits checks it).
    Coord disc_mirror() const { return disc_[0].x0 + disc_[0].x1; }
    Coord hull_end(const PieceRows& rows, bool right, Coord y, Coord r0, Coord r1);
    void cover_by_hull(const PieceRows& rows, bool right, Coord y0, Coord y1, Coord r0, Coord r1);

    const Canvas canvas_;
    const std::span<const Point> points_;
    const Coord width_;
    const Ink ink_;
    Stamp& disc_;                // the pen's, made by the constructor
    std::vector<Coord>& insets_; // the disc's region, while it is made
    // A point farther than this from the surface brings nothing onto it: neither its disc nor
    // the band of a step to its neighbour.
    const Coord reach_;
    // Most paths lie near the surface throughout: their points need no test one by one.
    bool all_near_ = false;
    // What the band of a diagonal step down adds to its discs, by step: (1, 1), (-1, 1); made
    // at the first such step.
    std::array<std::optional<Excess>, 2> excess_;
    // The current piece: its first point and the way its rows go (1, -1, or 0 not yet known).
    std::size_t piece_start_ = 0;
    Coord direction_ = 0;
    std::vector<std::size_t>& steps_; // by the point each starts from
    std::vector<Extent>& covered_;
    std::vector<Extent>& row_runs_;
    std::vector<HullValue>& hull_;
    std::vector<std::size_t>& hull_corners_;
    std::optional<bool> hull_fits_; // known once a piece asks
    // The runs of the surface's rows the stroke can reach, from gathered_top_ down. A row
    // whose run is whole (the surface's width) can take nothing more: open_ links each row to
    // the next one that is not whole, itself if it is not, one past the last row if none is.
    std::vector<Extent>& gathered_;
    std::vector<std::uint32_t>& open_;
    Coord gathered_top_ = 0;
};

WideStroke::WideStroke(const Canvas& canvas, std::span<const Point> points, Coord width, const Ink& ink,
                       StrokeMemory& memory)
    : canvas_(canvas),
      points_(points),
      width_(width),
      ink_(ink),
      disc_(memory.buffers().disc),
      insets_(memory.insets),
      reach_(width / 2 + 4),
      steps_(memory.buffers().steps),
      covered_(memory.buffers().covered),
      row_runs_(memory.buffers().row_runs),
      hull_(memory.buffers().hull),
      hull_corners_(memory.buffers().hull_corners),
      gathered_(memory.buffers().gathered),
      open_(memory.buffers().open)
{
    disc_stamp(width_, disc_, insets_);
    steps_.clear();
    Point least = points_[0], most = points_[0];
    for (const Point& p : points_) {
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    }
    all_near_ = within(least) && within(most);
    gathered_.clear();
    if (width_ >= kGatherWidth) {
        gathered_top_ = std::clamp<Coord>(least.y - reach_, 0, canvas_.height);
        const Coord bottom = std::clamp<Coord>(most.y + reach_, -1, canvas_.height - 1);
        gathered_.resize(static_cast<std::size_t>(std::max<Coord>(bottom - gathered_top_ + 1, 0)));
        open_.resize(gathered_.size() + 1);
        std::iota(open_.begin(), open_.end(), 0u);
    }
}

WideStroke::~WideStroke()
{
    trim_scratch(steps_, canvas_);
    trim_scratch(covered_, canvas_);
    trim_scratch(row_runs_, canvas_);
    trim_scratch(hull_, canvas_);
    trim_scratch(hull_corners_, canvas_);
    trim_scratch(gathered_, canvas_);
    trim_scratch(open_, canvas_);
    trim_scratch(disc_, canvas_);
    trim_scratch(insets_, canvas_);
}

// Clips the span to the surface and adds it to its row's run if it overlaps or touches it;
// paints it otherwise.
void WideStroke::gather(Coord y, Coord x0, Coord x1)
{
    x0 = std::max<Coord>(x0, 0);
    x1 = std::min<Coord>(x1, canvas_.width - 1);
    const auto row = static_cast<std::size_t>(y - gathered_top_); // huge for a row above the top
    if (x0 > x1 || row >= gathered_.size())
        return paint_span(canvas_, y, x0, x1, ink_); // nothing, or a row beyond the stroke's reach
    Extent& run = gathered_[row];
    if (run.left > run.right) {
        run = {x0, x1};
    } else if (x0 <= run.right + 1 && x1 + 1 >= run.left) {
        run = {std::min(run.left, x0), std::max(run.right, x1)};
    } else {
        return paint_span(canvas_, y, x0, x1, ink_);
    }
    if (run.left == 0 && run.right == canvas_.width - 1)
        open_[row] = static_cast<std::uint32_t>(row + 1);
}

// The first row from y on that can still take pixels: y itself unless it is a gathered row
// that is whole. Links passed over are shortened on the way (path halving), so that a stroke
// passes over the whole rows in about one look per part.
Coord WideStroke::open_gathered_from(Coord y)
{
    auto k = static_cast<std::size_t>(y - gathered_top_); // huge for a row above the top
    if (k >= gathered_.size())
        return y;
    while (open_[k] != k) {
        open_[k] = open_[open_[k]];
        k = open_[k];
    }
    return gathered_top_ + static_cast<Coord>(k);
}

void WideStroke::paint_gathered() const
{
    for (std::size_t k = 0; k < gathered_.size(); ++k)
        paint_span(canvas_, gathered_top_ + static_cast<Coord>(k), gathered_[k].left, gathered_[k].right, ink_);
}

bool WideStroke::within(Point p) const
{
    return p.x >= -reach_ && p.x < canvas_.width + reach_ && p.y >= -reach_ && p.y < canvas_.height + reach_;
}

void WideStroke::stroke(bool closed)
{
    const std::size_t n = points_.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (all_near_ && direction_ != 0)
            k = follow_piece(k);
        const bool p_near = near(points_[k]);
        if (p_near) {
            k = pass_level_run(k);
        } else {
            end_piece(k);
            piece_start_ = k + 1;
        }
        const Point p = points_[k];
        const Point q = next_of(k);
        if (k + 1 < n || (closed && n > 1))
            paint_segment(k, p, q, p_near);
        if (k + 1 == n || !p_near)
            continue;
        // A step to a point that is not a neighbour ends the piece after p; one that turns the
        // rows back ends it before p, the next piece going on from p.
        const Coord dy = q.y - p.y;
        if (!adjacent(p, q)) {
            end_piece(k + 1);
        } else if (dy != 0 && direction_ != 0 && dy != direction_) {
            end_piece(k);
        }
        if (adjacent(p, q) && dy != 0 && direction_ == 0)
            direction_ = dy;
    }
    end_piece(n);
    paint_gathered();
}

// Between near points, a step to a neighbour that keeps the piece going (level, or in its
// direction) adds nothing but the discs at its ends and, diagonal, its band's excess: passes
// over such steps from point k and returns the point they end on.
std::size_t WideStroke::follow_piece(std::size_t k)
{
    for (; k + 1 < points_.size(); ++k) {
        const Coord dx = points_[k + 1].x - points_[k].x, dy = points_[k + 1].y - points_[k].y;
        if ((dy != 0 && dy != direction_) || dx < -1 || dx > 1 || (dx == 0 && dy == 0))
            break;
        if (dx != 0 && dy != 0)
            add_diagonal(k);
    }
    return k;
}

// A run of neighbours along a row from a near point k is near up to its end or to the column
// where it leaves the surface's reach: the steps up to there add nothing to their discs and
// leave the piece going on. Returns the run's last near point, so that each run is passed
// over once however long it is.
std::size_t WideStroke::pass_level_run(std::size_t k) const
{
    const Point p = points_[k];
    if (k + 1 >= points_.size() || points_[k + 1].y != p.y || std::abs(points_[k + 1].x - p.x) != 1)
        return k;
    const Coord step = points_[k + 1].x - p.x;
    std::size_t end = k + 1;
    while (end + 1 < points_.size() && points_[end + 1].y == p.y && points_[end + 1].x == points_[end].x + step)
        ++end;
    if (near(points_[end]))
        return end;
    const Coord steps_near = step > 0 ? canvas_.width + reach_ - 1 - p.x : p.x + reach_;
    return k + static_cast<std::size_t>(std::min(steps_near, static_cast<Coord>(end - k)));
}

// The segment from point k (p) to q: a band between points that are not neighbours, a step's
// excess kept with the piece for a diagonal step between neighbours.
void WideStroke::paint_segment(std::size_t k, Point p, Point q, bool p_near)
{
    if (!adjacent(p, q)) {
        if (p.x == q.x || p.y == q.y)
            paint_straight_band(p, q);
        else
            scan_polygon(
                band(p, q, width_), {0, canvas_.height - 1, 0, canvas_.width},
                [this](Coord y, Coord x0, Coord x1) { paint(y, x0, x1); },
                [this](Coord y) { return open_from(y); });
    } else if (p.x != q.x && p.y != q.y && (p_near || near(q))) {
        add_diagonal(k);
    }
}

// The band of a straight segment is an upright box: its rows y0..y1 - 1, its columns
// x0..x1 - 1, as the polygon scan takes them.
void WideStroke::paint_straight_band(Point p, Point q)
{
    const auto corners = band(p, q, width_);
    Coord x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    if (x0 < x1)
        for (Coord y = open_from(std::max<Coord>(y0, 0)); y <= std::min<Coord>(y1 - 1, canvas_.height - 1);
             y = open_from(y + 1))
            paint(y, x0, x1 - 1);
}

// The diagonal step from point k to the next is kept with its excess when that reaches the
// surface: most pens' discs leave nothing for its band to add, and around a large outline
// most of what they leave lies off the surface.
void WideStroke::add_diagonal(std::size_t k)
{
    const auto [p, excess] = step_down(k);
    if (p.y + excess->top < canvas_.height && p.y + excess->bottom >= 0 && p.x + excess->left < canvas_.width &&
        p.x + excess->right >= 0)
        steps_.push_back(k);
}

// The diagonal step from point k to the next. A step and its reverse have one band and the
// same two discs: a step up is taken as the step down from its end.
Step WideStroke::step_down(std::size_t k)
{
    const Point p = points_[k], q = next_of(k);
    return q.y > p.y ? Step{p, &excess_of(q.x - p.x)} : Step{q, &excess_of(p.x - q.x)};
}

const Excess& WideStroke::excess_of(Coord dx)
{
    std::optional<Excess>& excess = excess_[dx < 0 ? 1 : 0];
    if (!excess)
        excess = make_excess({dx, 1});
    return *excess;
}

Excess WideStroke::make_excess(Point step) const
{
    Excess excess{band_excess(step, width_, disc_)};
    if (!excess.spans.empty()) {
        excess.top = excess.spans.front().y, excess.bottom = excess.spans.back().y;
        excess.left = std::numeric_limits<Coord>::max(), excess.right = std::numeric_limits<Coord>::min();
        for (const StampSpan& b : excess.spans)
            excess.left = std::min(excess.left, b.x0), excess.right = std::max(excess.right, b.x1);
    }
    return excess;
}

// Paints the piece from piece_start_ to the point before `end` with its steps' excess: a band
// row that overlaps or touches the piece's span of its row as part of that span, and starts
// the next piece at `end`.
void WideStroke::end_piece(std::size_t end)
{
    const auto [from, to] =
        end > piece_start_ ? cover_piece(points_.subspan(piece_start_, end - piece_start_)) : RowRange{0, -1};
    for (const std::size_t k : steps_) {
        const auto [p, excess] = step_down(k);
        for (const StampSpan& b : excess->spans) {
            const Coord y = p.y + b.y, x0 = p.x + b.x0, x1 = p.x + b.x1;
            if (open_from(y) != y)
                continue;
            Extent* span = y >= from && y <= to ? &covered_[static_cast<std::size_t>(y - from)] : nullptr;
            if (span && x0 <= span->right + 1 && x1 + 1 >= span->left) {
                *span = {std::min(span->left, x0), std::max(span->right, x1)};
            } else {
                paint(y, x0, x1);
            }
        }
    }
    for (Coord y = open_from(from); y <= to; y = open_from(y + 1))
        paint(y, covered_[static_cast<std::size_t>(y - from)].left,
              covered_[static_cast<std::size_t>(y - from)].right);
    steps_.clear();
    piece_start_ = end;
    direction_ = 0;
}

// The discs along a piece. Consecutive points' disc rows overlap or touch (the rows of a disc
// are nested and the points one step apart), so in each row the discs cover one span: from
// the least of (leftmost point of row r) + (left end of disc row y - r) to the greatest of the
// right ends. Sets covered_ to those of the surface's rows that are open (open_from), from
// the first of the rows it returns (none when all they reach are whole).
RowRange WideStroke::cover_piece(std::span<const Point> piece)
{
    const Coord row_top = std::min(piece.front().y, piece.back().y);
    const Coord row_bottom = std::max(piece.front().y, piece.back().y);
    const Coord first = disc_.front().y, last = disc_.back().y;
    const Coord from = std::max<Coord>(row_top + first, 0);
    const Coord to = std::min<Coord>(row_bottom + last, canvas_.height - 1);
    if (open_from(from) > to) // no row it reaches can take more
        return {from, from - 1};
    row_runs_.assign(static_cast<std::size_t>(row_bottom - row_top + 1), Extent{});
    // A row's points follow one another: each run of them is gathered before it is stored.
    for (std::size_t k = 0; k < piece.size();) {
        const Coord y = piece[k].y;
        Coord left = piece[k].x, right = left;
        for (++k; k < piece.size() && piece[k].y == y; ++k) {
            left = std::min(left, piece[k].x);
            right = std::max(right, piece[k].x);
        }
        Extent& e = row_runs_[static_cast<std::size_t>(y - row_top)];
        e = {std::min(e.left, left), std::max(e.right, right)};
    }
    if (covered_.size() < static_cast<std::size_t>(to - from + 1))
        covered_.resize(static_cast<std::size_t>(to - from + 1));
    const PieceRows rows{row_top, row_bottom, first, last, from, to};
    // Each row y takes the discs of the piece's rows within the disc's height: `reach` of
    // them. With few, each is looked at; with many (a pen wider than many rows of the
    // surface), the convex hull of the disc's left ends finds the one that gives each end in
    // a few looks per row and per piece row.
    const Coord reach = std::min(row_bottom - row_top, last - first) + 1;
    const Coord rows_reached = to - from + 1;
    const auto halvings = static_cast<Coord>(std::bit_width(static_cast<std::uint64_t>(rows_reached)));
    if (rows_reached * reach > kHullLooks * (rows_reached + reach) * halvings && hull_fits()) {
        // The first and last rows' ends, each from every piece row, bound all the others':
        // the rows between look only at the piece rows between theirs.
        for (const bool right : {false, true}) {
            const Coord top = hull_end(rows, right, from, row_top, row_bottom);
            const Coord bottom = hull_end(rows, right, to, top, row_bottom);
            cover_by_hull(rows, right, from + 1, to - 1, top, bottom);
        }
    } else {
        cover_rows(rows);
    }
    return {from, to};
}

// Each row's span from every disc that reaches it.
void WideStroke::cover_rows(const PieceRows& rows)
{
    for (Coord y = open_from(rows.from); y <= rows.to; y = open_from(y + 1)) {
        // Rows r of the piece whose disc reaches row y: first <= y - r <= last.
        const Coord r0 = std::max(rows.top, y - rows.last), r1 = std::min(rows.bottom, y - rows.first);
        Coord lo = std::numeric_limits<Coord>::max(), hi = std::numeric_limits<Coord>::min();
        const Extent* row = &row_runs_[static_cast<std::size_t>(r0 - rows.top)];
        const StampSpan* s = &disc_[static_cast<std::size_t>(y - r0 - rows.first)];
        for (Coord k = 0; k <= r1 - r0; ++k) {
            lo = std::min(lo, row[k].left + (s - k)->x0);
            hi = std::max(hi, row[k].right + (s - k)->x1);
        }
        covered_[static_cast<std::size_t>(y - rows.from)] = {lo, hi};
    }
}

// The left ends x0(i) of the disc's rows (i from its top row) as a convex function c of the
// row: their lower hull, each row's value a fraction. A disc is the pixels of a convex region,
// so c rounds up to every left end, x0(i) = ceil(c(i)), and the right ends mirror the left
// ones, x1(i) = x0(0) + x1(0) - x0(i); whether they do is checked once, the answer kept.
bool WideStroke::hull_fits()
{
    if (hull_fits_)
        return *hull_fits_;
    const auto x0 = [this](std::size_t i) { return disc_[i].x0; };
    const std::size_t n = disc_.size();
    hull_corners_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        // The last corner stays when it lies below the line from the one before it to row i.
        while (hull_corners_.size() >= 2) {
            const std::size_t a = hull_corners_[hull_corners_.size() - 2], b = hull_corners_.back();
            if (Wide(b - a) * (x0(i) - x0(a)) > Wide(x0(b) - x0(a)) * Wide(i - a))
                break;
            hull_corners_.pop_back();
        }
        hull_corners_.push_back(i);
    }
    hull_.resize(n);
    const Coord mirror = disc_mirror();
    bool fits = true;
    for (std::size_t i = 0, k = 0; i < n; ++i) {
        while (k + 2 < hull_corners_.size() && hull_corners_[k + 1] < i)
            ++k;
        const std::size_t a = hull_corners_[k], b = hull_corners_[std::min(k + 1, hull_corners_.size() - 1)];
        const Coord den = b > a ? static_cast<Coord>(b - a) : 1;
        const Coord num = x0(a) * den + (x0(b) - x0(a)) * static_cast<Coord>(i - a);
        const auto whole = static_cast<Coord>(floor_div(num, den));
        hull_[i] = {whole, static_cast<std::int32_t>(num - whole * den), static_cast<std::int32_t>(den)};
        fits = fits && num > (x0(i) - 1) * den && disc_[i].x0 + disc_[i].x1 == mirror;
    }
    hull_fits_ = fits;
    return fits;
}

// Row y's span end from the piece's rows r0..r1 that reach it, their left ends (or right
// ones): the least over those rows r of left(r) + c(y - r - first), rounded up (for the
// right ends, of c(y - r - first) - right(r), mirrored), set in covered_. Returns the first
// row giving it.
Coord WideStroke::hull_end(const PieceRows& rows, bool right, Coord y, Coord r0, Coord r1)
{
    const Coord r_min = std::max({r0, rows.top, y - rows.last}),
                r_max = std::min({r1, rows.bottom, y - rows.first});
    // Looks at each candidate in turn, the side chosen once: `base` is a run's left end, or its
    // right one negated.
    const auto least_from = [&](auto base) {
        const Extent* run = &row_runs_[static_cast<std::size_t>(r_min - rows.top)];
        const HullValue* c = &hull_[static_cast<std::size_t>(y - r_min - rows.first)];
        Coord best = r_min;
        HullValue least{base(*run) + c->whole, c->rem, c->den};
        for (Coord k = 1; k <= r_max - r_min; ++k) {
            const Coord whole = base(run[k]) + (c - k)->whole;
            if (whole > least.whole)
                continue;
            const HullValue end{whole, (c - k)->rem, (c - k)->den};
            if (whole < least.whole || Coord{end.rem} * least.den < Coord{least.rem} * end.den) {
                best = r_min + k;
                least = end;
            }
        }
        return std::pair{best, least};
    };
    const auto [best, least] = right ? least_from([](const Extent& e) { return -e.right; })
                                     : least_from([](const Extent& e) { return e.left; });
    const Coord end = least.whole + (least.rem > 0 ? 1 : 0);
    Extent& span = covered_[static_cast<std::size_t>(y - rows.from)];
    if (right)
        span.right = disc_mirror() - end;
    else
        span.left = end;
    return best;
}

// The span ends of rows y0..y1, the rows giving them lying within r0..r1. As c is convex, the
// first row r giving an end moves down, never up, as y does: the middle row's, found by
// looking at each candidate, bounds the candidates of the rows above and below it.
void WideStroke::cover_by_hull(const PieceRows& rows, bool right, Coord y0, Coord y1, Coord r0, Coord r1)
{
    if (y0 > y1)
        return;
    const Coord middle = y0 + (y1 - y0) / 2;
    const Coord y = open_from(middle);
    if (y > y1) // rows middle..y1 are whole: what is left lies above them
        return cover_by_hull(rows, right, y0, middle - 1, r0, r1);
    const Coord best = hull_end(rows, right, y, r0, r1);
    cover_by_hull(rows, right, y0, middle - 1, r0, best);
    cover_by_hull(rows, right, y + 1, y1, best, r1);
}

} // namespace

void wide_path(const Canvas& canvas, std::span<const Point> points, bool closed, Coord width, const Ink& ink,
               StrokeMemory& memory)
{
    if (points.empty() || canvas.width <= 0 || canvas.height <= 0)
        return;
    WideStroke(canvas, points, width, ink, memory).stroke(closed);
}

} // namespace gdi::raster
