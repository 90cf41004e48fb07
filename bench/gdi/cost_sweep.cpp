// gdi-cost-sweep SEED COUNT [SURFACE [sums]]: random figures at the layer's limits (pens up to
// 2^18 pixels, boxes and points anywhere the pen can reach the surface, polygons of up to a
// thousand points, corners of INT_MIN) on the largest surfaces and a few narrow ones, each
// timed on its first drawing and at the best of two more, and set against one fill of its
// surface. Prints, per surface, the slowest figure of each kind (by its best time), in
// fills. With "sums", prints a checksum of the surface after each figure's first drawing as
// well, for comparing two builds.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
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

// A figure's time the first time it is drawn on the surface (its working memory new) and the
// best of two more.
struct Timed {
    double first = 0, best = 0;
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

// A random figure on the surface's device context, with its pen and brush selected; `what`
// tells it.
std::function<void()> random_figure(const gdi::Surface& surface, Random& random, std::string& what)
{
    const gdi::HDC dc = surface.hdc();
    const int kind = random.in(0, kKinds - 1);
    const int pen = random.chance(60) ? kLimit - random.in(0, 16) : random.in(64, kLimit);
    const bool brush = random.chance(50);
    const int w = surface.width(), h = surface.height();
    gdi::DeleteObject(gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, pen, gdi::RGB(0, 0, 255))));
    const gdi::LOGBRUSH lb{brush ? gdi::BS_SOLID : gdi::BS_NULL, gdi::RGB(255, 0, 0), 0};
    gdi::DeleteObject(gdi::SelectObject(dc, gdi::CreateBrushIndirect(lb)));
    what = std::string(kKindNames[kind]) + " pen " + std::to_string(pen) + (brush ? " filled" : "");
    const auto numbers = [](std::initializer_list<int> values) {
        std::string text;
        for (const int v : values)
            text += " " + std::to_string(v);
        return text;
    };
    if (kind == kLine) {
        // One segment: a call of LineTo.
        const int x0 = coordinate(random, w, pen), y0 = coordinate(random, h, pen);
        const int x1 = coordinate(random, w, pen), y1 = coordinate(random, h, pen);
        what += numbers({x0, y0, x1, y1});
        return [=] {
            gdi::MoveToEx(dc, x0, y0, nullptr);
            gdi::LineTo(dc, x1, y1);
        };
    }
    if (kind == kPolygon) {
        const int count = random.chance(30) ? random.in(2, 8) : random.in(100, 1000);
        std::vector<gdi::POINT> points;
        for (int k = 0; k < count; ++k)
            points.push_back({coordinate(random, w, pen), coordinate(random, h, pen)});
        what += " " + std::to_string(count) + " points";
        return [=] { gdi::Polygon(dc, points.data(), count); };
    }
    // A box up to the limit around the surface.
    const int cx = random.in(0, w), cy = random.in(0, h);
    const int bw = random.chance(50) ? kLimit : random.in(1, kLimit),
              bh = random.chance(50) ? kLimit : random.in(1, kLimit);
    const int l = cx - bw / 2, t = cy - bh / 2, r = l + bw, b = t + bh;
    const int corner = random.chance(20) ? INT_MIN : random.in(0, kLimit);
    what += " box" + numbers({l, t, r, b});
    if (kind == kRect)
        return [=] { gdi::Rectangle(dc, l, t, r, b); };
    if (kind == kEllipse)
        return [=] { gdi::Ellipse(dc, l, t, r, b); };
    what += " corner" + numbers({corner});
    return [=] { gdi::RoundRect(dc, l, t, r, b, corner, corner); };
}

double time_ms(const std::function<void()>& run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
    std::printf("%-14s %9s %9s %9s %7s  %s\n", "surface", "fill ms", "first ms", "best ms", "fills", "figure");
    int index = 0;
    for (const Size s : kSurfaces) {
        if (only >= 0 && index++ != only)
            continue;
        gdi::Surface surface(s.w, s.h);
        double fill = 1e9;
        for (int k = 0; k < 5; ++k)
            fill = std::min(fill, time_ms([&] { surface.fill(gdi::RGB(k, 0, 0)); }));
        std::map<std::string, Timed> slowest; // by kind of figure
        for (int k = 0; k < count; ++k) {
            std::string what;
            const auto figure = random_figure(surface, random, what);
            const double first = time_ms(figure);
            if (sums)
                std::printf("%d %016llx %s\n", k, static_cast<unsigned long long>(checksum(surface)),
                            what.c_str());
            const Timed t{first, std::min(time_ms(figure), time_ms(figure)), what};
            Timed& kind = slowest[what.substr(0, what.find(' '))];
            if (t.best > kind.best)
                kind = t;
        }
        for (const auto& [kind, t] : slowest)
            std::printf("%6dx%-7d %9.3f %9.3f %9.3f %7.1f  %s\n", s.w, s.h, fill, t.first, t.best, t.best / fill,
                        t.figure.c_str());
    }
}
