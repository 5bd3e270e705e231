#pragma once

#include "draw/DrawRandom.h"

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

    // value * 2^(-exponent / 256), exponent >= 0.
    static std::uint64_t halve(std::uint64_t value, std::int64_t exponent);

    // Evaluations between two temperature steps.
    static constexpr long long StepEvery = 256;

private:
    std::int64_t m_start;
    std::int64_t m_octaves;
};

} // namespace rostrix
