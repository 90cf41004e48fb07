// The cost of opening the window headless: building Formconvert and running
// its start-up handler with every default selection and conversion.
#include <benchmark/benchmark.h>

#include "mesurane/formconvert.h"
#include "system/system.h"

namespace {

void BM_FormconvertLoad(benchmark::State& state)
{
    sys::override_decimal_separator(",");
    sys::override_user_name("bench");
    sys::init_runtime_locale();
    for (auto _ : state) {
        Formconvert form;
        form.load();
        benchmark::DoNotOptimize(form.temps.Text_result_vit.Text.get());
    }
}
BENCHMARK(BM_FormconvertLoad);

void BM_TypeLength(benchmark::State& state)
{
    Formconvert form;
    form.load();
    for (auto _ : state) {
        form.longueurs.Textdon_longueur.Text = "1609,5";
        form.longueurs.Textdon_longueur.Text = "0";
    }
}
BENCHMARK(BM_TypeLength);

} // namespace

BENCHMARK_MAIN();
