/*
 * Solves the assignment problem with row and column potentials. Rows are added one at a time from
 * the free start column 0, growing the cheapest alternating path until it reaches an unmatched
 * column while the potentials shift by each step's least slack. The path is then flipped, so each
 * row adds one pair to the matching.
 */
#include "draw/Assignment.h"

#include <limits>

namespace rostrix {

std::vector<int> Assignment::solve(const std::vector<std::vector<std::int64_t>>& cost) {
    const std::size_t rows = cost.size();
    if (rows == 0)
        return {};
    const std::size_t columns = cost.front().size();
    // A quarter of the largest value leaves room for the sums and differences with potentials.
    constexpr std::int64_t Infinite = std::numeric_limits<std::int64_t>::max() / 4;
    // Potentials and the matching, 1-based with 0 as the free start.
    std::vector<std::int64_t> u(rows + 1, 0);
    std::vector<std::int64_t> v(columns + 1, 0);
    std::vector<std::size_t> rowOf(columns + 1, 0);
    std::vector<std::size_t> way(columns + 1, 0);
    for (std::size_t row = 1; row <= rows; ++row) {
        rowOf[0] = row;
        std::size_t column = 0;
        // least holds each column's smallest reduced cost from the rows on the path so far; way
        // holds the column that cost was reached from.
        std::vector<std::int64_t> least(columns + 1, Infinite);
        std::vector<bool> used(columns + 1, false);
        do {
            used[column] = true;
            const std::size_t current = rowOf[column];
            std::int64_t delta = Infinite;
            std::size_t nextColumn = 0;
            for (std::size_t j = 1; j <= columns; ++j) {
                if (used[j])
                    continue;
                const std::int64_t reduced = cost[current - 1][j - 1] - u[current] - v[j];
                if (reduced < least[j]) {
                    least[j] = reduced;
                    way[j] = column;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    nextColumn = j;
                }
            }
            // Raising the path's row potentials and lowering its column potentials by delta makes
            // nextColumn tight and cuts every other unused column's slack by the same amount.
            for (std::size_t j = 0; j <= columns; ++j) {
                if (used[j]) {
                    u[rowOf[j]] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            }
            column = nextColumn;
        } while (rowOf[column] != 0);
        // Walks way back to column 0, moving each row on the path one column along, so the new row
        // gets a column.
        do {
            const std::size_t previous = way[column];
            rowOf[column] = rowOf[previous];
            column = previous;
        } while (column != 0);
    }
    // A row that never got a column stays -1.
    std::vector<int> result(rows, -1);
    for (std::size_t j = 1; j <= columns; ++j)
        if (rowOf[j] != 0)
            result[rowOf[j] - 1] = static_cast<int>(j - 1);
    return result;
}

} // namespace rostrix
