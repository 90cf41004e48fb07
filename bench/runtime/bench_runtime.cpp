// Text conversions of the run time beside the standard library's on the same
// values: rt::to_single / rt::to_double against std::from_chars (with "." and
// "," as the separator: /46 and /44), rt::str (as a string, and into a
// caller's buffer) against std::to_chars (same digit count, and shortest).
// Goal: within 2x.
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "runtime/runtime.h"

namespace {

constexpr int kValues = 4096;

// Log-uniform magnitudes across the plain and the exponent forms, both signs.
template <class F>
const std::vector<F>& values()
{
    static const std::vector<F> v = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> exponent(-8, 16);
        std::vector<F> out;
        for (int i = 0; i < kValues; ++i)
            out.push_back(static_cast<F>(std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1)));
        return out;
    }();
    return v;
}

// The run time's own text forms of the values, with the given separator.
template <class F>
std::vector<std::string> texts(char separator)
{
    rt::set_decimal_separator(separator);
    std::vector<std::string> out;
    for (F x : values<F>()) {
        if constexpr (sizeof(F) == 4)
            out.push_back(rt::str(rt::Single(rt::Double(x))));
        else
            out.push_back(rt::str(rt::Double(x)));
    }
    rt::set_decimal_separator('.');
    return out;
}

template <class F>
void BM_from_chars(benchmark::State& state)
{
    const auto in = texts<F>('.');
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& s = in[i++ % in.size()];
        F v;
        std::from_chars(s.data(), s.data() + s.size(), v);
        benchmark::DoNotOptimize(v);
    }
}

template <class F>
void BM_rt_parse(benchmark::State& state)
{
    const char separator = static_cast<char>(state.range(0));
    const auto in = texts<F>(separator);
    rt::set_decimal_separator(separator);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& s = in[i++ % in.size()];
        if constexpr (sizeof(F) == 4)
            benchmark::DoNotOptimize(rt::to_single(s));
        else
            benchmark::DoNotOptimize(rt::to_double(s));
    }
    rt::set_decimal_separator('.');
}

template <class F>
void BM_to_chars(benchmark::State& state)
{
    const int digits = static_cast<int>(state.range(0)); // 0: shortest
    const auto& in = values<F>();
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        const F x = in[i++ % in.size()];
        const auto r = digits > 0
                           ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, digits)
                           : std::to_chars(buffer, buffer + sizeof buffer, x);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}

template <class F>
void BM_rt_str(benchmark::State& state)
{
    const auto& in = values<F>();
    std::size_t i = 0;
    for (auto _ : state) {
        const F x = in[i++ % in.size()];
        if constexpr (sizeof(F) == 4)
            benchmark::DoNotOptimize(rt::str(rt::Single(rt::Double(x))));
        else
            benchmark::DoNotOptimize(rt::str(rt::Double(x)));
    }
}

// The text forms written into a caller's buffer: no string is made.
template <class F>
void BM_rt_str_buffer(benchmark::State& state)
{
    const auto& in = values<F>();
    std::size_t i = 0;
    rt::TextForm buffer;
    for (auto _ : state) {
        const F x = in[i++ % in.size()];
        std::string_view text;
        if constexpr (sizeof(F) == 4)
            text = rt::str(rt::Single(rt::Double(x)), buffer);
        else
            text = rt::str(rt::Double(x), buffer);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_from_chars<float>);
BENCHMARK(BM_rt_parse<float>)->Arg('.')->Arg(',');
BENCHMARK(BM_from_chars<double>);
BENCHMARK(BM_rt_parse<double>)->Arg('.')->Arg(',');
BENCHMARK(BM_to_chars<float>)->Arg(7)->Arg(0);
BENCHMARK(BM_rt_str<float>);
BENCHMARK(BM_rt_str_buffer<float>);
BENCHMARK(BM_to_chars<double>)->Arg(15)->Arg(0);
BENCHMARK(BM_rt_str<double>);
BENCHMARK(BM_rt_str_buffer<double>);

BENCHMARK_MAIN();
