// The frame's figures drawn three ways: by our GDI layer, by QPainter on a QImage (RGB32,
// antialiasing off) and by Cairo on an image surface (antialias none), with the same pen
// width, round joins and caps, fill and geometry, at 320 x 240 and 3840 x 2160 pixels. Each
// is timed five times; the table at the end gives the medians and our time over the faster of
// the other two (goal: 1.0 or less). Then figures that once took minutes or seconds (pens and
// boxes at the layer's limit on a small surface, the widest pen around tall surfaces), our
// layer alone.
#include <cairo.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include "gdi/gdi.h"
#include "tests/gdi/seeded_random.h"

namespace {

enum Kind { kRectangle, kEllipse, kRoundRect, kStar, kTriangle };

struct Figure {
    const char* name;
    Kind kind;
    int pen;
};

// As the frame draws them: a filled rectangle 2 pixels inside, a hollow ellipse inset by the
// border width, a hollow rounded rectangle with 30 x 30 corners, a filled 20-point star over
// the whole control, a filled triangle inset by the border width.
const Figure kFigures[] = {
    {"rectangle, filled, 3-px pen", kRectangle, 3}, {"rectangle, filled, 10-px pen", kRectangle, 10},
    {"ellipse, 3-px outline", kEllipse, 3},         {"ellipse, 6-px outline", kEllipse, 6},
    {"ellipse, 10-px outline", kEllipse, 10},       {"round rect, 3-px outline", kRoundRect, 3},
    {"round rect, 10-px outline", kRoundRect, 10},  {"star, filled, 3-px pen", kStar, 3},
    {"triangle, filled, 3-px pen", kTriangle, 3},
};

struct Size {
    int w, h;
};
const Size kSizes[] = {{320, 240}, {3840, 2160}};

constexpr gdi::COLORREF kBack = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kBorder = gdi::RGB(128, 128, 255);

std::vector<gdi::POINT> Points(const Figure& f, Size s)
{
    std::vector<gdi::POINT> p;
    if (f.kind == kTriangle)
        return {{s.w / 2, f.pen}, {f.pen, s.h - f.pen}, {s.w - f.pen, s.h - f.pen}};
    for (int k = 0; k < 20; ++k) {
        const double a = k * M_PI / 10, r = (k % 2 ? 0.5 : 0.25);
        p.push_back({static_cast<int>(std::lround(s.w / 2.0 + r * s.w * std::cos(a))),
                     static_cast<int>(std::lround(s.h / 2.0 + r * s.h * std::sin(a)))});
    }
    return p;
}

bool Hollow(const Figure& f)
{
    return f.kind == kEllipse || f.kind == kRoundRect;
}

void draw_gdi(gdi::HDC dc, const Figure& f, Size s, const std::vector<gdi::POINT>& points)
{
    const gdi::HBRUSH brush =
        gdi::CreateBrushIndirect({Hollow(f) ? gdi::BS_NULL : gdi::BS_SOLID, kBack, Hollow(f) ? gdi::HS_SOLID : 0});
    const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, f.pen, kBorder);
    const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
    switch (f.kind) {
    case kRectangle:
        gdi::Rectangle(dc, 2, 2, s.w - 2, s.h - 2);
        break;
    case kEllipse:
        gdi::Ellipse(dc, f.pen, f.pen, s.w - f.pen, s.h - f.pen);
        break;
    case kRoundRect:
        gdi::RoundRect(dc, 2, 2, s.w, s.h, 30, 30);
        break;
    default:
        gdi::Polygon(dc, points.data(), static_cast<int>(points.size()));
    }
    gdi::SelectObject(dc, oldPen);
    gdi::DeleteObject(pen);
    gdi::SelectObject(dc, oldBrush);
    gdi::DeleteObject(brush);
}

void draw_qt(QImage& image, const Figure& f, Size s, const QPolygon& points)
{
    QPainter painter(&image);
    painter.setPen(QPen(QColor(128, 128, 255), f.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Hollow(f) ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    switch (f.kind) {
    case kRectangle:
        painter.drawRect(2, 2, s.w - 5, s.h - 5);
        break;
    case kEllipse:
        painter.drawEllipse(f.pen, f.pen, s.w - 2 * f.pen - 1, s.h - 2 * f.pen - 1);
        break;
    case kRoundRect:
        painter.drawRoundedRect(2, 2, s.w - 3, s.h - 3, 15, 15);
        break;
    default:
        painter.drawPolygon(points, Qt::OddEvenFill);
    }
}

// Cairo's pixel centres lie at half coordinates: the figures are moved by half a pixel.
void draw_cairo(cairo_surface_t* surface, const Figure& f, Size s, const std::vector<gdi::POINT>& points)
{
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, f.pen);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    switch (f.kind) {
    case kRectangle:
        cairo_rectangle(cr, 2.5, 2.5, s.w - 5, s.h - 5);
        break;
    case kEllipse: {
        const double rx = (s.w - 2.0 * f.pen - 1) / 2, ry = (s.h - 2.0 * f.pen - 1) / 2;
        cairo_save(cr);
        cairo_translate(cr, f.pen + rx + 0.5, f.pen + ry + 0.5);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        break;
    }
    case kRoundRect: {
        const double l = 2.5, t = 2.5, r = s.w - 0.5, b = s.h - 0.5, c = 15;
        cairo_new_sub_path(cr);
        cairo_arc(cr, r - c, t + c, c, -M_PI / 2, 0);
        cairo_arc(cr, r - c, b - c, c, 0, M_PI / 2);
        cairo_arc(cr, l + c, b - c, c, M_PI / 2, M_PI);
        cairo_arc(cr, l + c, t + c, c, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        break;
    }
    default:
        for (const gdi::POINT& p : points)
            cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
        cairo_close_path(cr);
    }
    if (!Hollow(f)) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
    }
    cairo_set_source_rgb(cr, 128 / 255.0, 128 / 255.0, 1);
    cairo_stroke(cr);
    cairo_destroy(cr);
}

enum Engine { kOurs, kQPainter, kCairo };
const char* const kEngines[] = {"ours", "QPainter", "Cairo"};

void Run(benchmark::State& state, Engine engine, const Figure& f, Size s)
{
    const auto points = Points(f, s);
    if (engine == kOurs) {
        gdi::Surface surface(s.w, s.h, kBack);
        for (auto _ : state) {
            draw_gdi(surface.hdc(), f, s, points);
            benchmark::DoNotOptimize(surface.bits());
        }
    } else if (engine == kQPainter) {
        QPolygon polygon;
        for (const gdi::POINT& p : points)
            polygon << QPoint(p.x, p.y);
        QImage image(s.w, s.h, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (auto _ : state) {
            draw_qt(image, f, s, polygon);
            benchmark::DoNotOptimize(image.bits());
        }
    } else {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.w, s.h);
        for (auto _ : state) {
            draw_cairo(surface, f, s, points);
            cairo_surface_flush(surface);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        }
        cairo_surface_destroy(surface);
    }
}

// Figures at the layer's limits, filled with the stock brush: box and pen of 2^18 pixels on a 64 x 48 surface, and a pen
// of 2^18 around tall surfaces, where the discs of the outline's points reach every row; on a
// large surface a 7-pointed star, each of whose 14 parts (7 discs, 7 bands) covers the whole
// surface, beside one disc covering it (one fill of the surface); and a filled polygon of 900
// points strewn around tall surfaces, as far as the pen reaches, each of its sides and discs
// crossing most of their rows.
enum LimitFigure {
    kLimitEllipse,
    kLimitRoundRect,
    kLimitPolygon,
    kLimitLine,
    kLimitCornerMin,
    kLimitStar,
    kLimitDisc,
    kLimitStrewn
};

struct Limit {
    const char* name;
    Size surface;
    LimitFigure figure;
    int left, top, right, bottom;
};

constexpr int kLimit = 1 << 18;
const Limit kLimits[] = {
    {"Ellipse", {64, 48}, kLimitEllipse, 0, 0, kLimit, kLimit},
    {"RoundRect", {64, 48}, kLimitRoundRect, 0, 0, kLimit, kLimit},
    {"Polygon", {64, 48}, kLimitPolygon, 0, 0, kLimit, kLimit},
    {"LineTo", {64, 48}, kLimitLine, INT_MIN, INT_MAX, INT_MAX, INT_MIN},
    {"Ellipse around 1x32768", {1, 32768}, kLimitEllipse, -kLimit / 2, -kLimit / 2, kLimit / 2, kLimit / 2},
    {"Ellipse around 2048x32768", {2048, 32768}, kLimitEllipse, -kLimit / 2, -kLimit / 2, kLimit / 2, kLimit / 2},
    {"RoundRect INT_MIN corners around 1x32768",
     {1, 32768},
     kLimitCornerMin,
     -kLimit / 2,
     -kLimit / 2,
     kLimit / 2,
     kLimit / 2},
    {"Polygon, 7-pointed star on 8192x8192", {8192, 8192}, kLimitStar, 0, 0, 8192, 8192},
    {"Polygon, one disc on 8192x8192", {8192, 8192}, kLimitDisc, 0, 0, 8192, 8192},
    {"Polygon, 900 points, filled, around 2048x32768", {2048, 32768}, kLimitStrewn, 0, 0, 2048, 32768},
    {"Polygon, 900 points, filled, around 1x32768", {1, 32768}, kLimitStrewn, 0, 0, 1, 32768},
};

// 900 points in the box widened by half the widest pen on every side, the same every run.
std::vector<gdi::POINT> strewn_around(int l, int t, int r, int b)
{
    gdi_test::SeededRandom random(30);
    std::vector<gdi::POINT> points;
    for (int k = 0; k < 900; ++k)
        points.push_back({random.in(l - kLimit / 2, r + kLimit / 2), random.in(t - kLimit / 2, b + kLimit / 2)});
    return points;
}

// The points of a 7-pointed star in the ellipse of a box: every third of 7 points around it.
std::vector<gdi::POINT> star_in(int l, int t, int r, int b)
{
    std::vector<gdi::POINT> star;
    for (int k = 0; k < 7; ++k) {
        const double a = 2 * M_PI * (3 * k % 7) / 7;
        star.push_back({static_cast<int>(std::lround((l + r) / 2.0 + (r - l) / 2.0 * std::cos(a))),
                        static_cast<int>(std::lround((t + b) / 2.0 + (b - t) / 2.0 * std::sin(a)))});
    }
    return star;
}

void run_limit(benchmark::State& state, const Limit& limit)
{
    gdi::Surface surface(limit.surface.w, limit.surface.h, kBack);
    const gdi::HDC dc = surface.hdc();
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, kLimit, kBorder);
    const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
    const int l = limit.left, t = limit.top, r = limit.right, b = limit.bottom;
    const gdi::POINT box[] = {{l, t}, {r, t}, {r, b}, {l, b}};
    const std::vector<gdi::POINT> star = star_in(l, t, r, b);
    const std::vector<gdi::POINT> strewn = strewn_around(l, t, r, b);
    const gdi::POINT centre{l + (r - l) / 2, t + (b - t) / 2};
    const gdi::POINT disc[] = {centre, centre};
    for (auto _ : state) {
        switch (limit.figure) {
        case kLimitEllipse:
            gdi::Ellipse(dc, l, t, r, b);
            break;
        case kLimitRoundRect:
            gdi::RoundRect(dc, l, t, r, b, 30, 30);
            break;
        case kLimitPolygon:
            gdi::Polygon(dc, box, 4);
            break;
        case kLimitLine:
            gdi::MoveToEx(dc, l, t, nullptr);
            gdi::LineTo(dc, r, b);
            break;
        case kLimitCornerMin:
            gdi::RoundRect(dc, l, t, r, b, INT_MIN, INT_MIN);
            break;
        case kLimitStar:
            gdi::Polygon(dc, star.data(), static_cast<int>(star.size()));
            break;
        case kLimitDisc:
            gdi::Polygon(dc, disc, 2);
            break;
        case kLimitStrewn:
            gdi::Polygon(dc, strewn.data(), static_cast<int>(strewn.size()));
        }
        benchmark::DoNotOptimize(surface.bits());
    }
    gdi::SelectObject(dc, oldPen);
    gdi::DeleteObject(pen);
}

// Keeps the median of every benchmark, by name.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians; // microseconds
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() *
                                                      benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                                      benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string name_of(Engine engine, const Figure& f, Size s)
{
    return std::string(kEngines[engine]) + "/" + f.name + "/" + std::to_string(s.w) + "x" + std::to_string(s.h);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const Figure& f : kFigures)
        for (const Size s : kSizes)
            for (const Engine engine : {kOurs, kQPainter, kCairo})
                benchmark::RegisterBenchmark(
                    name_of(engine, f, s).c_str(),
                    [engine, &f, s](benchmark::State& state) { Run(state, engine, f, s); })
                    ->Repetitions(5)
                    ->ReportAggregatesOnly(true)
                    ->MinTime(0.02)
                    ->Unit(benchmark::kMicrosecond);
    for (const Limit& limit : kLimits)
        benchmark::RegisterBenchmark((std::string("ours/limits/") + limit.name).c_str(),
                                     [&limit](benchmark::State& state) { run_limit(state, limit); })
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nMedians in microseconds; ratio = ours / the faster of QPainter and Cairo\n");
    std::printf("%-30s %-10s %10s %10s %10s %7s\n", "figure", "size", "ours", "QPainter", "Cairo", "ratio");
    for (const Figure& f : kFigures)
        for (const Size s : kSizes) {
            double t[3];
            bool complete = true;
            for (const Engine engine : {kOurs, kQPainter, kCairo}) {
                const auto found = reporter.medians.find(name_of(engine, f, s));
                complete = complete && found != reporter.medians.end();
                t[engine] = complete ? found->second : 0;
            }
            if (!complete)
                continue; // filtered out
            const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
            std::printf("%-30s %-10s %10.1f %10.1f %10.1f %7.2f\n", f.name, size.c_str(), t[kOurs], t[kQPainter],
                        t[kCairo], t[kOurs] / std::min(t[kQPainter], t[kCairo]));
        }
    return 0;
}
