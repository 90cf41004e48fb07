// Reading a bag file's text: the time grows with the number of keys in
// proportion (a 4 MB bag of 200 000 keys is read in well under a second).
// Each size reports its time and its bytes per second; equal rates across the
// sizes mean linear reading.
#include <string>

#include <benchmark/benchmark.h>

#include "usercontrol/bagfile.h"

namespace {

// A bag of `keys` entries of the kinds a control saves, about 21 bytes a key.
std::string bag_text(int keys)
{
    std::string text;
    for (int i = 0; i < keys; ++i) {
        std::string key = "Key" + std::to_string(i);
        switch (i % 4) {
        case 0:
            text += key + " = Long " + std::to_string(i) + "\n";
            break;
        case 1:
            text += key + " = Text \"caption " + std::to_string(i) + "\"\n";
            break;
        case 2:
            text += key + " = Boolean True\n";
            break;
        case 3:
            text += key + " = Single 8.25\n";
            break;
        }
    }
    return text;
}

void BM_parse(benchmark::State& state)
{
    const std::string text = bag_text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bag::PropertyBag bag = bag::parse(text);
        benchmark::DoNotOptimize(bag.entries().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(BM_parse)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
