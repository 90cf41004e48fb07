#pragma once
// The random sweeps' numbers: splitmix64, the same for a seed on every platform and library
// (the standard distributions are not).
#include <cstdint>

namespace gdi_test {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int in(int low, int high)
    { // low..high, both included
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool chance(int percent) { return in(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

} // namespace gdi_test
