// The frame's figures drawn by our GDI layer beside the same figures drawn by QPainter on a
// QImage (aliased, same pen width, round joins, same fill and geometry), at 320 x 240 and at
// 3840 x 2160 pixels. Goal: not slower than QPainter.
#include <cmath>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include "gdi/gdi.h"

namespace {

enum Figure { kRectangle, kEllipse, kStar };

constexpr gdi::COLORREF kBack = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kBorder = gdi::RGB(128, 128, 255);

// The figure as the frame draws it on a w x h control: a filled rectangle 2 pixels inside,
// a hollow ellipse inset by the border width, a filled 20-point star over the whole control.
struct Geometry {
  int w, h, pen;
  std::vector<gdi::POINT> star() const {
    std::vector<gdi::POINT> p;
    for (int k = 0; k < 20; ++k) {
      const double a = k * M_PI / 10, r = (k % 2 ? 0.5 : 0.25);
      p.push_back({static_cast<int>(std::lround(w / 2.0 + r * w * std::cos(a))),
                   static_cast<int>(std::lround(h / 2.0 + r * h * std::sin(a)))});
    }
    return p;
  }
};

Geometry GeometryOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
          static_cast<int>(state.range(3))};
}

void DrawGdi(gdi::HDC dc, Figure figure, const Geometry& g, const std::vector<gdi::POINT>& star) {
  const bool hollow = figure == kEllipse;
  const gdi::HBRUSH brush = gdi::CreateBrushIndirect(
      {hollow ? gdi::BS_NULL : gdi::BS_SOLID, kBack, hollow ? gdi::HS_SOLID : 0});
  const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
  const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, g.pen, kBorder);
  const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
  switch (figure) {
    case kRectangle: gdi::Rectangle(dc, 2, 2, g.w - 2, g.h - 2); break;
    case kEllipse: gdi::Ellipse(dc, g.pen, g.pen, g.w - g.pen, g.h - g.pen); break;
    case kStar: gdi::Polygon(dc, star.data(), static_cast<int>(star.size())); break;
  }
  gdi::SelectObject(dc, oldPen);
  gdi::DeleteObject(pen);
  gdi::SelectObject(dc, oldBrush);
  gdi::DeleteObject(brush);
}

void BM_Gdi(benchmark::State& state) {
  const auto figure = static_cast<Figure>(state.range(0));
  const Geometry g = GeometryOf(state);
  const auto star = g.star();
  gdi::Surface surface(g.w, g.h, kBack);
  for (auto _ : state) {
    DrawGdi(surface.hdc(), figure, g, star);
    benchmark::DoNotOptimize(surface.bits());
  }
}

void DrawQt(QImage& image, Figure figure, const Geometry& g, const QPolygon& star) {
  QPainter painter(&image);
  painter.setPen(QPen(QColor(128, 128, 255), g.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(figure == kEllipse ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
  switch (figure) {
    case kRectangle: painter.drawRect(2, 2, g.w - 5, g.h - 5); break;
    case kEllipse: painter.drawEllipse(g.pen, g.pen, g.w - 2 * g.pen - 1, g.h - 2 * g.pen - 1); break;
    case kStar: painter.drawPolygon(star, Qt::OddEvenFill); break;
  }
}

void BM_QPainter(benchmark::State& state) {
  const auto figure = static_cast<Figure>(state.range(0));
  const Geometry g = GeometryOf(state);
  QPolygon star;
  for (const gdi::POINT& p : g.star()) star << QPoint(p.x, p.y);
  QImage image(g.w, g.h, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (auto _ : state) {
    DrawQt(image, figure, g, star);
    benchmark::DoNotOptimize(image.bits());
  }
}

// figure, width, height, pen width
void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"figure", "w", "h", "pen"});
  for (int figure : {kRectangle, kEllipse, kStar})
    for (auto [w, h] : {std::pair{320, 240}, std::pair{3840, 2160}})
      for (int pen : {3, 10}) b->Args({figure, w, h, pen});
}

BENCHMARK(BM_Gdi)->Apply(Sizes);
BENCHMARK(BM_QPainter)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
