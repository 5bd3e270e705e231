#pragma once

#include <cstdint>

namespace rostrix {

// The draw's own random numbers: xoshiro256** seeded through splitmix64, with
// its own reduction to a range, so one seed gives the same numbers with every
// compiler and standard library.
class DrawRandom {
public:
    explicit DrawRandom(std::uint64_t seed);

    std::uint64_t next();
    std::uint32_t next32() { return static_cast<std::uint32_t>(next() >> 32); }

    // Uniform in 0 .. bound - 1 (bound > 0): multiply-shift with rejection
    // of the few values that would favour the low end.
    std::uint32_t below(std::uint32_t bound);

private:
    std::uint64_t m_state[4];
};

} // namespace rostrix
