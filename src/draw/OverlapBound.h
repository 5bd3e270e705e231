#pragma once

#include "draw/DrawLayout.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rostrix {

// The least sum of squared meeting counts any draw of a given shape can have.
//
// Summed over all pairs, the squared counts equal
//   (sum over rounds of sum of squared heat sizes
//    + sum over ordered round pairs r != s of |O_rs|^2 - n R^2) / 2,
// where O_rs[i][j] counts the pilots who fly in heat i of round r and heat j
// of round s. O_rs has the heat sizes of the two rounds as row and column
// sums, so |O_rs|^2 is at least the least sum of squares of a non-negative
// integer matrix with those sums.
class OverlapBound {
public:
    // Least sum of squares of a non-negative integer matrix with the given
    // row and column sums (equal totals), found exactly as a convex
    // transport problem by shortest augmenting paths one unit at a time.
    static std::int64_t leastSquareSum(const std::vector<int>& rowSums,
                                       const std::vector<int>& columnSums);

    // The bound on the sum over unordered pairs of squared counts for the
    // heat sizes of the layout's rounds, when every round holds all
    // pilotCount pilots; nothing otherwise.
    static std::optional<std::int64_t> pairSquareSum(const DrawLayout& layout, int pilotCount);
};

} // namespace rostrix
