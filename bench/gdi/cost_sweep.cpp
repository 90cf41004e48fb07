// gdi-cost-sweep SEED COUNT [SURFACE [sums]]: random figures at the layer's limits (pens up to
// 2^18 pixels, boxes and points anywhere the pen can reach the surface, polygons of up to a
// thousand points, corners of INT_MIN) on the largest surfaces, each timed once and set
// against one fill of its surface. Prints, per surface, the slowest figures in fills, so that
// a figure costing more than a pass over the surface it touches shows at once. With "sums",
// prints a checksum of the surface after each figure instead, for comparing two builds.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gdi/gdi.h"
#include "tests/gdi/seeded_random.h"

namespace {

using Clock = std::chrono::steady_clock;
using Random = gdi_test::SeededRandom;

struct Size {
    int w, h;
};
const Size kSurfaces[] = {{8192, 8192}, {32768, 2048}, {2048, 32768}, {1, 32768}, {32768, 1}, {64, 48}};

constexpr int kLimit = 1 << 18;

enum Kind { kRect, kEllipse, kRoundRect, kPolygon, kLine, kKinds };
const char* const kKindNames[] = {"rect", "ellipse", "roundrect", "polygon", "line"};

// FNV-1a over the surface's pixels.
std::uint64_t checksum(const gdi::Surface& surface)
{
    std::uint64_t sum = 14695981039346656037ull;
    const std::uint32_t* bits = surface.bits();
    for (std::size_t k = 0; k < std::size_t(surface.width()) * std::size_t(surface.height()); ++k)
        sum = (sum ^ bits[k]) * 1099511628211ull;
    return sum;
}

struct Timed {
    double ms;
    std::string figure;
};

// A coordinate of an axis `size` long where a pen `pen` wide can still reach it, now and
// then far beyond.
int coordinate(Random& random, int size, int pen)
{
    const int reach = pen / 2 + 4;
    if (random.chance(5))
        return random.chance(50) ? INT_MIN / 2 : INT_MAX / 2;
    return random.in(-reach, size + reach);
}

double draw_one(gdi::Surface& surface, Random& random, std::string& what)
{
    const gdi::HDC dc = surface.hdc();
    const int kind = random.in(0, kKinds - 1);
    const int pen = random.chance(60) ? kLimit - random.in(0, 16) : random.in(64, kLimit);
    const bool brush = random.chance(50);
    const int w = surface.width(), h = surface.height();
    const gdi::HPEN p = gdi::CreatePen(gdi::PS_SOLID, pen, gdi::RGB(0, 0, 255));
    gdi::LOGBRUSH lb{brush ? gdi::BS_SOLID : gdi::BS_NULL, gdi::RGB(255, 0, 0), 0};
    const gdi::HBRUSH b = gdi::CreateBrushIndirect(lb);
    const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, p), oldBrush = gdi::SelectObject(dc, b);
    what = std::string(kKindNames[kind]) + " pen " + std::to_string(pen) + (brush ? " filled" : "");
    Clock::time_point start;
    if (kind == kLine) {
        // One segment: a call of LineTo.
        const int x0 = coordinate(random, w, pen), y0 = coordinate(random, h, pen);
        const int x1 = coordinate(random, w, pen), y1 = coordinate(random, h, pen);
        what += " " + std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " +
                std::to_string(y1);
        gdi::MoveToEx(dc, x0, y0, nullptr);
        start = Clock::now();
        gdi::LineTo(dc, x1, y1);
    } else if (kind == kPolygon) {
        const int count = random.chance(30) ? random.in(2, 8) : random.in(100, 1000);
        std::vector<gdi::POINT> points;
        for (int k = 0; k < count; ++k)
            points.push_back({coordinate(random, w, pen), coordinate(random, h, pen)});
        what += " " + std::to_string(count) + " points";
        start = Clock::now();
        gdi::Polygon(dc, points.data(), count);
    } else {
        // A box up to the limit around the surface.
        const int cx = random.in(0, w), cy = random.in(0, h);
        const int bw = random.chance(50) ? kLimit : random.in(1, kLimit),
                  bh = random.chance(50) ? kLimit : random.in(1, kLimit);
        const int l = cx - bw / 2, t = cy - bh / 2, r = l + bw, bo = t + bh;
        const int corner = random.chance(20) ? INT_MIN : random.in(0, kLimit);
        what += " box " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " +
                std::to_string(bo);
        start = Clock::now();
        if (kind == kRect)
            gdi::Rectangle(dc, l, t, r, bo);
        else if (kind == kEllipse)
            gdi::Ellipse(dc, l, t, r, bo);
        else
            gdi::RoundRect(dc, l, t, r, bo, corner, corner);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    gdi::SelectObject(dc, oldPen);
    gdi::SelectObject(dc, oldBrush);
    gdi::DeleteObject(p);
    gdi::DeleteObject(b);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: gdi-cost-sweep SEED COUNT [SURFACE-INDEX [sums]]\n");
        return 2;
    }
    Random random(std::strtoull(argv[1], nullptr, 10));
    const int count = std::atoi(argv[2]);
    const int only = argc > 3 ? std::atoi(argv[3]) : -1;
    const bool sums = argc > 4 && std::string(argv[4]) == "sums";
    std::printf("%-14s %10s %10s %8s  %s\n", "surface", "fill ms", "worst ms", "fills", "figure");
    int index = 0;
    for (const Size s : kSurfaces) {
        if (only >= 0 && index++ != only)
            continue;
        gdi::Surface surface(s.w, s.h);
        double fill = 1e9;
        for (int k = 0; k < 5; ++k) {
            const auto start = Clock::now();
            surface.fill(gdi::RGB(k, 0, 0));
            fill = std::min(fill, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::vector<Timed> timed;
        for (int k = 0; k < count; ++k) {
            std::string what;
            const double ms = draw_one(surface, random, what);
            timed.push_back({ms, what});
            if (sums)
                std::printf("%d %016llx %s\n", k, static_cast<unsigned long long>(checksum(surface)),
                            what.c_str());
        }
        std::sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
        for (std::size_t k = 0; k < std::min<std::size_t>(3, timed.size()); ++k)
            std::printf("%6dx%-7d %10.3f %10.3f %8.1f  %s\n", s.w, s.h, fill, timed[k].ms, timed[k].ms / fill,
                        timed[k].figure.c_str());
    }
}
