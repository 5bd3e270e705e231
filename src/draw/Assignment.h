#pragma once

#include <cstdint>
#include <vector>

namespace rostrix {

// The least-cost assignment of rows to distinct columns (Hungarian method,
// O(rows^2 * columns)); rows <= columns. Costs are integers, so every
// machine finds the same assignment.
class Assignment {
public:
    // cost[row][column]; returns the column of each row.
    static std::vector<int> solve(const std::vector<std::vector<std::int64_t>>& cost);
};

} // namespace rostrix
