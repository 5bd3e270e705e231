#pragma once

#include <cstdint>

namespace rostrix {

// The draw's own random numbers: xoshiro256** seeded through splitmix64, with
// its own reduction to a range, so one seed gives the same numbers with every
// compiler and standard library.
class DrawRandom {
public:
    explicit DrawRandom(std::uint64_t seed);

    // Inline, as the searches draw several numbers per evaluation.
    std::uint64_t next() {
        const std::uint64_t result = rotateLeft(m_state[1] * 5, 7) * 9;
        const std::uint64_t shifted = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = rotateLeft(m_state[3], 45);
        return result;
    }
    std::uint32_t next32() { return static_cast<std::uint32_t>(next() >> 32); }

    // Uniform in 0 .. bound - 1 (bound > 0): multiply-shift with rejection
    // of the few values that would favour the low end.
    std::uint32_t below(std::uint32_t bound) {
        std::uint64_t product = static_cast<std::uint64_t>(next32()) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
            while (low < threshold) {
                product = static_cast<std::uint64_t>(next32()) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

private:
    static std::uint64_t rotateLeft(std::uint64_t value, int bits) {
        return (value << bits) | (value >> (64 - bits));
    }

    std::uint64_t m_state[4];
};

} // namespace rostrix
