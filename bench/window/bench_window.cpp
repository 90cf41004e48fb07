// From nothing to the first painted window, offscreen: building the form,
// its view and its widgets, the load, and a full paint of the window; and
// the same widgets as a bare Qt window, the floor to compare it with. Then a
// key typed into a box of the shown window, up to the repaint of what it
// changed: the radius box (whose frame has column heads and whose results
// fill four boxes), the length box, and the radius box of the bare window.
#include "bench/window/bare.h"
#include "forms/qt/formview.h"
#include "mesurane/formconvert.h"
#include "tests/qt/sample_form.h"
#include "system/system.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

template <class Form>
void bare_first_paint(benchmark::State& state)
{
    Form form;
    form.load();
    const bare::Window description = bare::describe(form);
    for (auto _ : state) {
        std::unique_ptr<QWidget> window(bare::build(description));
        window->show();
        QPixmap painted = window->grab();
        benchmark::DoNotOptimize(painted);
    }
}

// One key into a widget, and the repaint of what it changed.
void press(QWidget* w, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
}

// Keys typed into a box holding "1", each one an iteration: a 2, then
// Backspace, so that the box runs between two valid values.
void type_keys(benchmark::State& state, QWidget* box)
{
    box->setFocus();
    QApplication::processEvents();
    bool two = true;
    for (auto _ : state) {
        if (two)
            press(box, Qt::Key_2, "2");
        else
            press(box, Qt::Key_Backspace, "");
        two = !two;
    }
}

void key_in_box(benchmark::State& state, forms::TextBox& (*box_of)(Formconvert&))
{
    Formconvert form;
    view::FormView window(form);
    form.load();
    form.SSTab1.Tab = form.longueurs.tab.index();
    box_of(form).Text = "1";
    window.show();
    QApplication::processEvents();
    QWidget* box = window.widget(box_of(form));
    static_cast<QLineEdit*>(box)->end(false);
    type_keys(state, box);
}

void key_in_radius_box(benchmark::State& state)
{
    key_in_box(state, [](Formconvert& form) -> forms::TextBox& { return form.longueurs.Text_don_ray_lon; });
}

void key_in_length_box(benchmark::State& state)
{
    key_in_box(state, [](Formconvert& form) -> forms::TextBox& { return form.longueurs.Textdon_longueur; });
}

void key_in_bare_box(benchmark::State& state)
{
    Formconvert form;
    form.load();
    form.SSTab1.Tab = form.longueurs.tab.index();
    form.longueurs.Text_don_ray_lon.Text = "1";
    std::unique_ptr<QWidget> window(bare::build(bare::describe(form)));
    window->show();
    QApplication::processEvents();
    // The radius box: the line edit shown at its place.
    const QRect place(
        view::pixels(form.longueurs.Text_don_ray_lon.Left), view::pixels(form.longueurs.Text_don_ray_lon.Top),
        view::pixels(form.longueurs.Text_don_ray_lon.Width), view::pixels(form.longueurs.Text_don_ray_lon.Height));
    QLineEdit* box = nullptr;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->geometry() == place && edit->text() == "1")
            box = edit;
    if (!box)
        return state.SkipWithError("no radius box in the bare window");
    box->end(false);
    type_keys(state, box);
}

BENCHMARK_TEMPLATE(first_paint, SampleForm)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(first_paint, Formconvert)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bare_first_paint, Formconvert)->Unit(benchmark::kMillisecond);
BENCHMARK(key_in_radius_box)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_in_length_box)->Unit(benchmark::kMicrosecond);
BENCHMARK(key_in_bare_box)->Unit(benchmark::kMicrosecond);

// The console's report, and last the converter's first paint over the bare
// window's, from their medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto form = medians_.find("first_paint<Formconvert>"),
                   bare = medians_.find("bare_first_paint<Formconvert>");
        if (form != medians_.end() && bare != medians_.end())
            std::printf("first paint, converter over bare window (medians): %.3f\n", form->second / bare->second);
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sys::init_runtime_locale();
    // Unless told otherwise: repeated, the benchmarks' runs interleaved, and
    // their medians reported, which stay put from one run of the program to the next.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15",
                interleaved = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::string(a).starts_with("--benchmark_repetitions"); }))
        args.insert(args.begin() + 1, {repetitions.data(), interleaved.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
