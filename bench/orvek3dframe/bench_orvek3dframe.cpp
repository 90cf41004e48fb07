// The frame's paints (clear, figures, mask snapshot) at 320 x 240 and
// 3840 x 2160 pixels, side by side with QPainter drawing the same figures
// (taken from the paint's call trace: same boxes, points, pens and fills) on a
// QImage, cleared and copied as the frame's surface is. Both sides paint on
// surfaces and into snapshots made and painted before the timing starts, so
// that they time steady painting, not a first touch of fresh memory.
#include <cstring>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "gdi/gdi.h"
#include "screen/screen.h"
#include "orvek3dframe/cOrvek3Dframe.h"

namespace {

constexpr int kShapes[] = {orvek::Rectangle, orvek::RoundRectangleSimple, orvek::RoundRectangleDouble,
                           orvek::Ellipse,   orvek::TriangleUp,           orvek::Star};
constexpr std::int32_t kBorderWidth = 3;
// Paints before the timing: the frame keeps its last two snapshots, both made by then.
constexpr int kWarmUpPaints = 2;

std::unique_ptr<orvek::cOrvek3Dframe> Frame(int shape, int width, int height)
{
    auto frame = std::make_unique<orvek::cOrvek3Dframe>();
    frame->UserControl_Initialize();
    frame->UserControl_InitProperties();
    frame->m_shpShape = shape;
    frame->m_shpBorderWidth = kBorderWidth;
    frame->set_extent(width * 15.0f, height * 15.0f, true);
    return frame;
}

void BM_Frame(benchmark::State& state)
{
    auto frame = Frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       static_cast<int>(state.range(2)));
    for (int k = 0; k < kWarmUpPaints; ++k)
        frame->UserControl_Resize();
    for (auto _ : state) {
        frame->UserControl_Resize();
        benchmark::DoNotOptimize(frame->maskSnapshot.get());
    }
}

QColor colour_of(std::int64_t colour)
{
    const auto [red, green, blue] = screen::channels(static_cast<std::uint32_t>(colour));
    return QColor(red, green, blue);
}

void BM_QPainter(benchmark::State& state)
{
    int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    auto frame = Frame(static_cast<int>(state.range(0)), width, height);
    gdi::TraceRecorder trace;
    frame->UserControl_Resize();
    const std::vector<gdi::TraceCall> calls = trace.calls();

    QImage image(width, height, QImage::Format_RGB32);
    QImage snapshot(width, height, QImage::Format_RGB32);
    auto paint = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        QPoint current;
        for (const gdi::TraceCall& call : calls) {
            const auto& a = call.args;
            if (call.function == "CreatePen")
                painter.setPen(QPen(colour_of(a[2]), a[1], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            else if (call.function == "CreateBrushIndirect")
                painter.setBrush(a[0] == gdi::BS_NULL ? QBrush() : QBrush(colour_of(a[1])));
            else if (call.function == "Rectangle")
                painter.drawRect(QRect(QPoint(a[1], a[2]), QPoint(a[3] - 1, a[4] - 1)));
            else if (call.function == "Ellipse")
                painter.drawEllipse(QRect(QPoint(a[1], a[2]), QPoint(a[3] - 1, a[4] - 1)));
            else if (call.function == "RoundRect")
                painter.drawRoundedRect(QRect(QPoint(a[1], a[2]), QPoint(a[3] - 1, a[4] - 1)), a[5] / 2.0,
                                        a[6] / 2.0);
            else if (call.function == "MoveToEx")
                current = QPoint(a[1], a[2]);
            else if (call.function == "LineTo")
                painter.drawLine(current, QPoint(a[1], a[2]));
            else if (call.function == "Polygon") {
                QPolygon polygon;
                for (std::size_t k = 2; k + 1 < a.size(); k += 2)
                    polygon << QPoint(a[k], a[k + 1]);
                painter.drawPolygon(polygon, Qt::OddEvenFill);
            }
        }
        painter.end();
        // The snapshot copied into the one kept, as the frame's surface keeps its own.
        std::memcpy(snapshot.bits(), image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
    };
    for (int k = 0; k < kWarmUpPaints; ++k)
        paint();
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(snapshot.constBits());
    }
}

} // namespace

// Each figure and size twice in a row: the frame, then QPainter.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (int shape : kShapes)
        for (auto [width, height] : {std::pair{320, 240}, std::pair{3840, 2160}})
            for (auto [name, body] : {std::pair{"Frame", &BM_Frame}, std::pair{"QPainter", &BM_QPainter}})
                benchmark::RegisterBenchmark(name, body)
                    ->Args({shape, width, height})
                    ->ArgNames({"shape", "w", "h"})
                    ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
