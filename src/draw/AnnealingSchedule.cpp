/*
 * Works out the annealing temperature and whether to accept a rise in cost, using integer
 * arithmetic only. A table of 256 fractional powers of two is built once from integer products,
 * and halve uses it to scale a value by 2^(-exponent/256). Both temperatureAt and chance are
 * single calls of halve.
 */
#include "draw/AnnealingSchedule.h"

#include <array>

namespace rostrix {

namespace {

// 2^(-i / 256) in 1/2^32 for i = 0 .. 255, by repeated integer products.
const std::array<std::uint64_t, 256>& halvingTable() {
    static const std::array<std::uint64_t, 256> table = [] {
        std::array<std::uint64_t, 256> values{};
        // Each product is below 2^32 times Step, so it fits in 64 bits before the shift.
        constexpr std::uint64_t Step = 4283353945ULL; // 2^32 * 2^(-1/256)
        values[0] = std::uint64_t{1} << 32;
        for (std::size_t i = 1; i < values.size(); ++i)
            values[i] = (values[i - 1] * Step) >> 32;
        return values;
    }();
    return table;
}

} // namespace

std::uint64_t AnnealingSchedule::halve(std::uint64_t value, std::int64_t exponent) {
    // The high bits give whole halvings and the low 8 bits pick the table entry. For example,
    // halve(1000, 512) takes entry 0 (2^32), keeps 1000 and shifts it by 2 to give 250.
    const std::int64_t whole = exponent >> 8;
    if (whole >= 32)
        return 0;
    const std::uint64_t scaled =
        (value * halvingTable()[static_cast<std::size_t>(exponent & 255)]) >> 32;
    return scaled >> whole;
}

std::int64_t AnnealingSchedule::temperatureAt(long long done, long long budget) const {
    // The exponent grows linearly with done, so at done == budget the temperature has fallen by
    // 2^(octaves/256); a budget of 0 or less keeps the start temperature.
    const std::int64_t exponent = budget > 0 ? m_octaves * done / budget : 0;
    return static_cast<std::int64_t>(halve(static_cast<std::uint64_t>(m_start), exponent));
}

std::uint64_t AnnealingSchedule::chance(std::int64_t delta, std::int64_t temperature) {
    // Shifting by 24 multiplies by 256 times 65536, turning delta over a temperature in 1/65536
    // units into halve's 1/256 units.
    const std::int64_t exponent = (delta << 24) / temperature;
    return halve(std::uint64_t{1} << 32, exponent);
}

bool AnnealingSchedule::acceptWorse(std::int64_t delta, std::int64_t temperature,
                                    DrawRandom& random) {
    if (temperature <= 0)
        return false;
    return random.next32() < chance(delta, temperature);
}

} // namespace rostrix
