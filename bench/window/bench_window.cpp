// From nothing to the first painted window, offscreen: building the form,
// its view and its widgets, the load, and a full paint of the window.
#include "mesurane/qt/formview.h"
#include "tests/qt/sample_form.h"
#include "mesurane/formconvert.h"
#include "system/system.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

template <class Form>
void first_paint(benchmark::State& state)
{
    for (auto _ : state) {
        Form form;
        view::FormView window(form);
        form.load();
        window.show();
        QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted);
    }
}

BENCHMARK_TEMPLATE(first_paint, SampleForm)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(first_paint, Formconvert)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sys::init_runtime_locale();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
