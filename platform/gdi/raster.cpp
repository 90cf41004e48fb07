#include "gdi/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>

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
// right of the crossing, ceil(n / dy) with n = column * dy - rest, stepped row by row.
struct Edge {
    Coord first, last;
    Coord column, rest, dy, step, stepRest;
};

Edge edge_from(Point p, Point q, Coord first, Coord last)
{
    const Coord dx = q.x - p.x, dy = q.y - p.y;
    const Wide n = Wide{p.x} * dy + Wide{first - p.y} * dx;
    const Coord column = static_cast<Coord>(ceil_div(n, dy));
    const Coord step = static_cast<Coord>(floor_div(dx, dy));
    return Edge{first, last, column, static_cast<Coord>(Wide{column} * dy - n), dy, step, dx - step * dy};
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

// Scans a polygon in alternate mode over rows top..bottom, handing each span (row, first
// column, last column) to `span`.
template <class SpanSink>
void scan_polygon(std::span<const Point> points, Coord top, Coord bottom, SpanSink&& span)
{
    std::vector<Edge> edges;
    for (std::size_t k = 0; k < points.size(); ++k) {
        Point p = points[k], q = points[k + 1 < points.size() ? k + 1 : 0];
        if (p.y == q.y)
            continue;
        if (p.y > q.y)
            std::swap(p, q);
        const Coord first = std::max(p.y, top), last = std::min(q.y - 1, bottom);
        if (first <= last)
            edges.push_back(edge_from(p, q, first, last));
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.first < b.first; });
    std::vector<Edge> active;
    std::size_t next = 0;
    for (Coord y = edges.empty() ? bottom + 1 : edges.front().first; y <= bottom; ++y) {
        while (next < edges.size() && edges[next].first == y)
            active.push_back(edges[next++]);
        if (active.empty()) {
            if (next == edges.size())
                break;
            y = edges[next].first - 1;
            continue;
        }
        // The active edges by column: from one row to the next the order of a few hardly
        // changes, which an insertion sort takes in one pass; many are sorted in n log n.
        auto byColumn = [](const Edge& a, const Edge& b) { return a.column < b.column; };
        if (active.size() > 32) {
            std::sort(active.begin(), active.end(), byColumn);
        } else {
            for (std::size_t k = 1; k < active.size(); ++k)
                for (std::size_t j = k; j > 0 && byColumn(active[j], active[j - 1]); --j)
                    std::swap(active[j], active[j - 1]);
        }
        for (std::size_t k = 0; k + 1 < active.size(); k += 2)
            if (active[k].column < active[k + 1].column)
                span(y, active[k].column, active[k + 1].column - 1);
        std::erase_if(active, [y](const Edge& e) { return e.last == y; });
        for (Edge& e : active)
            advance(e);
    }
}

} // namespace

void fill_polygon(const Canvas& canvas, std::span<const Point> points, const Ink& ink)
{
    scan_polygon(points, 0, canvas.height - 1, [&](Coord y, Coord x0, Coord x1) { span(canvas, y, x0, x1, ink); });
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

std::vector<Coord> ellipse_region_insets(Coord width, Coord height)
{
    std::vector<Coord> insets(static_cast<std::size_t>(std::max<Coord>(height, 0)), -1);
    if (width < 1 || height < 1)
        return insets;
    walk_region(width, height, [&](Coord y, Coord x) { insets[static_cast<std::size_t>(y)] = x; });
    for (Coord k = 0; k < height / 2; ++k)
        insets[static_cast<std::size_t>(k)] = insets[static_cast<std::size_t>(height - 1 - k)];
    return insets;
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
// width lies top/left): the ellipse region of a w x w box, as GDI's own.
Stamp disc_stamp(Coord width)
{
    const auto insets = ellipse_region_insets(width, width);
    Stamp disc;
    disc.reserve(static_cast<std::size_t>(width));
    for (Coord y = 0; y < width; ++y) {
        const Coord inset = insets[static_cast<std::size_t>(y)];
        disc.push_back({y - width / 2, inset - width / 2, width - 1 - inset - width / 2});
    }
    return disc;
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
    scan_polygon(band({0, 0}, step, width), -width - 2, width + 2, [&](Coord y, Coord x0, Coord x1) {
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

// The discs along a piece of a path whose points are neighbours and whose rows never turn
// back. Consecutive points' disc rows overlap or touch (the rows of a disc are nested and
// the points one step apart), so in each row the discs cover one span: from the least of
// (leftmost point of row r) + (left end of disc row y - r) to the greatest of the right ends.
// Sets `spans` to those of rows top..bottom, from the row it returns on.
Coord piece_spans(std::span<const Point> piece, const Stamp& disc, Coord top, Coord bottom,
                  std::vector<Extent>& spans)
{
    spans.clear();
    const Coord rowTop = std::min(piece.front().y, piece.back().y);
    const Coord rowBottom = std::max(piece.front().y, piece.back().y);
    const Coord first = disc.front().y, last = disc.back().y;
    const Coord from = std::max(rowTop + first, top), to = std::min(rowBottom + last, bottom);
    if (from > to)
        return from;
    // Scratch (trim_scratch), reached through a reference: a thread-local name looks up the
    // thread's storage at every use.
    thread_local std::vector<Extent> rowsScratch;
    std::vector<Extent>& rows = rowsScratch;
    rows.assign(static_cast<std::size_t>(rowBottom - rowTop + 1), Extent{});
    // A row's points follow one another: each run of them is gathered before it is stored.
    for (std::size_t k = 0; k < piece.size();) {
        const Coord y = piece[k].y;
        Coord left = piece[k].x, right = left;
        for (++k; k < piece.size() && piece[k].y == y; ++k) {
            left = std::min(left, piece[k].x);
            right = std::max(right, piece[k].x);
        }
        Extent& e = rows[static_cast<std::size_t>(y - rowTop)];
        e = {std::min(e.left, left), std::max(e.right, right)};
    }
    spans.resize(static_cast<std::size_t>(to - from + 1));
    for (Coord y = from; y <= to; ++y) {
        // Rows r of the piece whose disc reaches row y: first <= y - r <= last.
        const Coord r0 = std::max(rowTop, y - last), r1 = std::min(rowBottom, y - first);
        Coord lo = std::numeric_limits<Coord>::max(), hi = std::numeric_limits<Coord>::min();
        const Extent* row = &rows[static_cast<std::size_t>(r0 - rowTop)];
        const StampSpan* s = &disc[static_cast<std::size_t>(y - r0 - first)];
        for (Coord k = 0; k <= r1 - r0; ++k) {
            lo = std::min(lo, row[k].left + (s - k)->x0);
            hi = std::max(hi, row[k].right + (s - k)->x1);
        }
        spans[static_cast<std::size_t>(y - from)] = {lo, hi};
    }
    trim_scratch(rows);
    return from;
}

} // namespace

void wide_path(const Canvas& canvas, std::span<const Point> points, bool closed, Coord width, const Ink& ink)
{
    const std::size_t n = points.size();
    if (n == 0 || canvas.width <= 0 || canvas.height <= 0)
        return;
    const Coord top = 0, bottom = canvas.height - 1;
    const Stamp disc = disc_stamp(width);
    // What the band of a diagonal step adds to its discs, by step: (1, 1), (1, -1), (-1, 1),
    // (-1, -1); made at the first such step.
    std::array<Stamp, 4> excess;
    std::array<const Stamp*, 4> excessOf{};
    auto keep = [&](Coord y, Coord x0, Coord x1) { paint_span(canvas, y, x0, x1, ink); };
    // A point farther than this from the surface brings nothing onto it: neither its disc nor
    // the band of a step to its neighbour.
    const Coord reach = width / 2 + 4;
    auto within = [&](Point p) {
        return p.x >= -reach && p.x < canvas.width + reach && p.y >= top - reach && p.y <= bottom + reach;
    };
    // Most paths lie near the surface throughout: their points need no test one by one.
    Point least = points[0], most = points[0];
    for (const Point& p : points) {
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    }
    const bool allNear = within(least) && within(most);
    auto near = [&](Point p) { return allNear || within(p); };
    // The discs go by pieces: runs of near points, each a neighbour of the one before, whose
    // rows never turn back.
    std::size_t pieceStart = 0;
    Coord direction = 0; // the way the rows of the current piece go: 1, -1 or not yet 0
    // Diagonal steps, whose bands add a few pixels to the discs: painted with their piece, a
    // band row that overlaps or touches the piece's span of its row as part of that span.
    struct Step {
        Point from;
        const Stamp* excess;
    };
    thread_local std::vector<Step> stepsScratch; // scratch, as in piece_spans
    thread_local std::vector<Extent> coveredScratch;
    std::vector<Step>& steps = stepsScratch;
    std::vector<Extent>& covered = coveredScratch;
    steps.clear();
    auto endPiece = [&](std::size_t end) {
        Coord from = 0;
        covered.clear();
        if (end > pieceStart)
            from = piece_spans(points.subspan(pieceStart, end - pieceStart), disc, top, bottom, covered);
        for (const Step& step : steps) {
            const Point p = step.from;
            for (const StampSpan& b : *step.excess) {
                const Coord y = p.y + b.y, x0 = p.x + b.x0, x1 = p.x + b.x1;
                const auto row = static_cast<std::size_t>(y - from); // huge for a row above `from`
                if (row < covered.size() && x0 <= covered[row].right + 1 && x1 + 1 >= covered[row].left) {
                    covered[row] = {std::min(covered[row].left, x0), std::max(covered[row].right, x1)};
                } else {
                    keep(y, x0, x1);
                }
            }
        }
        for (std::size_t k = 0; k < covered.size(); ++k)
            keep(from + static_cast<Coord>(k), covered[k].left, covered[k].right);
        steps.clear();
        pieceStart = end;
        direction = 0;
    };
    // A diagonal step from point k by (dx, dy) is kept with its excess when there is one: most
    // pens' discs leave nothing for its band to add.
    auto make_excess = [&](Coord dx, Coord dy) {
        const std::size_t kind = (dx < 0 ? 2 : 0) + (dy < 0 ? 1 : 0);
        excess[kind] = band_excess({dx, dy}, width, disc);
        return excessOf[kind] = &excess[kind];
    };
    auto diagonal = [&](std::size_t k, Coord dx, Coord dy) __attribute__((always_inline))
    {
        const Stamp* stamp = excessOf[(dx < 0 ? 2 : 0) + (dy < 0 ? 1 : 0)];
        if (!stamp)
            stamp = make_excess(dx, dy);
        if (!stamp->empty())
            steps.push_back({points[k], stamp});
    };
    for (std::size_t k = 0; k < n; ++k) {
        // Between near points, a step to a neighbour that keeps the piece going (level, or in its
        // direction) adds nothing but the discs at its ends and, diagonal, its band's excess.
        if (allNear && direction != 0) {
            for (; k + 1 < n; ++k) {
                const Coord dx = points[k + 1].x - points[k].x, dy = points[k + 1].y - points[k].y;
                if ((dy != 0 && dy != direction) || dx < -1 || dx > 1 || (dx == 0 && dy == 0))
                    break;
                if (dx != 0 && dy != 0)
                    diagonal(k, dx, dy);
            }
        }
        Point p = points[k];
        bool pNear = near(p);
        // A run of neighbours along a row, near at both ends, is near throughout: its steps add
        // nothing to its discs and leave its piece going on, so it is passed over in one go.
        if (pNear && k + 1 < n && points[k + 1].y == p.y && std::abs(points[k + 1].x - p.x) == 1) {
            const Coord step = points[k + 1].x - p.x;
            std::size_t end = k + 1;
            while (end + 1 < n && points[end + 1].y == p.y && points[end + 1].x == points[end].x + step)
                ++end;
            if (near(points[end])) {
                k = end;
                p = points[k];
            }
        }
        if (!pNear) {
            endPiece(k);
            pieceStart = k + 1;
        }
        const bool segment = k + 1 < n || (closed && n > 1);
        const Point q = points[k + 1 < n ? k + 1 : 0];
        const bool neighbours = adjacent(p, q);
        if (segment && !neighbours && (p.x == q.x || p.y == q.y)) {
            // The band of a straight segment is an upright box: its rows y0..y1 - 1, its columns
            // x0..x1 - 1, as the polygon scan takes them.
            const auto corners = band(p, q, width);
            Coord x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
            for (const Point& c : corners) {
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
            }
            if (x0 < x1)
                for (Coord y = std::max(y0, top); y <= std::min(y1 - 1, bottom); ++y)
                    keep(y, x0, x1 - 1);
        } else if (segment && !neighbours) {
            scan_polygon(band(p, q, width), top, bottom, keep);
        } else if (segment && p.x != q.x && p.y != q.y && (pNear || near(q))) {
            diagonal(k, q.x - p.x, q.y - p.y);
        }
        if (k + 1 == n || !pNear)
            continue;
        const Coord dy = q.y - p.y;
        if (!neighbours) {
            endPiece(k + 1);
        } else if (dy != 0 && direction != 0 && dy != direction) {
            endPiece(k); // a piece that turns back: the next one goes on from this point
        }
        if (neighbours && dy != 0 && direction == 0)
            direction = dy;
    }
    endPiece(n);
    trim_scratch(steps);
    trim_scratch(covered);
}

} // namespace gdi::raster
