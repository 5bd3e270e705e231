#pragma once

#include "draw/DrawRandom.h"

#include <array>
#include <cstdint>

namespace rostrix {

// The cooling of the draw's annealing searches, in integers only so every
// machine takes the same decisions. A temperature T (in 1/65536 cost units)
// accepts a change that raises the cost by delta with chance 2^(-delta / T);
// it falls from the start value by 2^(octaves / 256) over the budget.
class AnnealingSchedule {
public:
    AnnealingSchedule(std::int64_t startTemperature, std::int64_t coolingOctaves)
        : m_start(startTemperature), m_octaves(coolingOctaves) {}

    std::int64_t temperatureAt(long long done, long long budget) const;

    // A rise of delta (> 0) at the temperature: accepted or not.
    static bool acceptWorse(std::int64_t delta, std::int64_t temperature, DrawRandom& random);

    // The chance of accepting a rise of delta (> 0) at the temperature (> 0),
    // in 1/2^32.
    static std::uint64_t chance(std::int64_t delta, std::int64_t temperature);

    // value * 2^(-exponent / 256), exponent >= 0.
    static std::uint64_t halve(std::uint64_t value, std::int64_t exponent);

    // Evaluations between two temperature steps.
    static constexpr long long StepEvery = 256;

    // acceptWorse with the chances of the small rises kept while the
    // temperature stays: the same decisions from the same random numbers,
    // without a division for every rise looked at.
    class Chances {
    public:
        void setTemperature(std::int64_t temperature) {
            if (temperature != m_temperature) {
                m_temperature = temperature;
                m_known.fill(false);
            }
        }
        bool acceptWorse(std::int64_t delta, DrawRandom& random) {
            if (m_temperature <= 0)
                return false;
            if (delta >= Kept)
                return AnnealingSchedule::acceptWorse(delta, m_temperature, random);
            const auto at = static_cast<std::size_t>(delta);
            if (!m_known[at]) {
                m_limits[at] = chance(delta, m_temperature);
                m_known[at] = true;
            }
            return random.next32() < m_limits[at];
        }

    private:
        static constexpr std::int64_t Kept = 64;
        std::int64_t m_temperature = -1;
        std::array<std::uint64_t, Kept> m_limits{};
        std::array<bool, Kept> m_known{};
    };

private:
    std::int64_t m_start;
    std::int64_t m_octaves;
};

} // namespace rostrix
