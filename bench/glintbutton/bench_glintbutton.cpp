// The button's costly steps: a full round of state changes as a click
// makes them (the mouse enters, presses, releases: three skins of nine
// bitmaps each), one resize with its layout, at the design size and at
// 4000 x 1200 twips, and a caption's measure, from a line to 10 MB (a
// caption too wide for any surface is refused after it).
#include <benchmark/benchmark.h>

#include <string>

#include "glintbutton/GlintStyleButton.h"

namespace {

void enter_press_release(benchmark::State& state)
{
    glint::GlintStyleButton button;
    button.UserControl_Initialize();
    button.set_extent(1305, 360, true);
    button.UserControl_GotFocus();
    for (auto _ : state) {
        button.UserControl_MouseMove(0, 0, 600, 180); // entering: the mouse over it
        button.UserControl_MouseDown(1, 0, 600, 180); // pressed
        button.UserControl_MouseUp(1, 0, 600, 180);   // released: focused, clicked
    }
    benchmark::DoNotOptimize(button.CurrentState);
}
BENCHMARK(enter_press_release)->Unit(benchmark::kMicrosecond);

void resize(benchmark::State& state)
{
    glint::GlintStyleButton button;
    button.UserControl_Initialize();
    auto width = static_cast<float>(state.range(0)), height = static_cast<float>(state.range(1));
    for (auto _ : state)
        button.set_extent(width, height, true); // the surface and the layout, whether or not the size changed
    benchmark::DoNotOptimize(button.Label1.Top);
}
BENCHMARK(resize)->Args({1305, 360})->Args({4000, 1200})->Unit(benchmark::kMicrosecond);

void measure_caption(benchmark::State& state)
{
    const std::string line = "Quarterly report - do not lose ";
    std::string caption;
    while (caption.size() < static_cast<std::size_t>(state.range(0)))
        caption += line;
    const com::Font font{"Tahoma", 8.25};
    for (auto _ : state)
        benchmark::DoNotOptimize(uc::measure_text(font, caption).width);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(caption.size()));
}
BENCHMARK(measure_caption)->Arg(31)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
