#include "draw/OverlapBound.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace rostrix {

namespace {

std::vector<int> nonZeroSorted(const std::vector<int>& sums) {
    std::vector<int> kept;
    for (const int sum : sums)
        if (sum > 0)
            kept.push_back(sum);
    std::sort(kept.begin(), kept.end());
    return kept;
}

// The residual network of the transport: rows 0 .. R-1, columns R .. R+C-1.
// Sending one more unit through cell (i, j) costs 2 x + 1, taking one back
// saves 2 x - 1; the marginal costs rise with x, so augmenting along a
// cheapest path one unit at a time keeps the flow optimal for what it
// carries.
class Transport {
public:
    Transport(std::vector<int> rows, std::vector<int> columns)
        : m_rows(std::move(rows)), m_columns(std::move(columns)),
          m_cells(m_rows.size() * m_columns.size(), 0), m_rowFlow(m_rows.size(), 0),
          m_columnFlow(m_columns.size(), 0) {}

    std::int64_t solve() {
        std::int64_t units = 0;
        for (const int row : m_rows)
            units += row;
        for (std::int64_t unit = 0; unit < units; ++unit)
            if (!augment())
                break;
        std::int64_t sum = 0;
        for (const std::int64_t cell : m_cells)
            sum += cell * cell;
        return sum;
    }

private:
    std::size_t cell(std::size_t row, std::size_t column) const {
        return row * m_columns.size() + column;
    }

    // Bellman-Ford with a queue from every row that still has supply.
    bool augment() {
        const std::size_t rows = m_rows.size();
        const std::size_t nodes = rows + m_columns.size();
        constexpr std::int64_t Unreached = std::numeric_limits<std::int64_t>::max();
        std::vector<std::int64_t> distance(nodes, Unreached);
        std::vector<std::size_t> previous(nodes, nodes);
        std::vector<char> queued(nodes, 0);
        std::deque<std::size_t> queue;
        for (std::size_t row = 0; row < rows; ++row)
            if (m_rowFlow[row] < m_rows[row]) {
                distance[row] = 0;
                queue.push_back(row);
                queued[row] = 1;
            }
        const auto relax = [&](std::size_t from, std::size_t to, std::int64_t cost) {
            if (distance[from] + cost < distance[to]) {
                distance[to] = distance[from] + cost;
                previous[to] = from;
                if (!queued[to]) {
                    queued[to] = 1;
                    queue.push_back(to);
                }
            }
        };
        while (!queue.empty()) {
            const std::size_t node = queue.front();
            queue.pop_front();
            queued[node] = 0;
            if (node < rows) {
                for (std::size_t column = 0; column < m_columns.size(); ++column)
                    relax(node, rows + column, 2 * m_cells[cell(node, column)] + 1);
            } else {
                const std::size_t column = node - rows;
                for (std::size_t row = 0; row < rows; ++row)
                    if (const std::int64_t x = m_cells[cell(row, column)]; x > 0)
                        relax(node, row, -(2 * x - 1));
            }
        }
        std::size_t best = nodes;
        for (std::size_t column = 0; column < m_columns.size(); ++column)
            if (m_columnFlow[column] < m_columns[column] && distance[rows + column] != Unreached &&
                (best == nodes || distance[rows + column] < distance[best]))
                best = rows + column;
        if (best == nodes)
            return false;
        ++m_columnFlow[best - rows];
        std::size_t node = best;
        while (previous[node] != nodes) {
            const std::size_t from = previous[node];
            if (from < rows)
                ++m_cells[cell(from, node - rows)];
            else
                --m_cells[cell(node, from - rows)];
            node = from;
        }
        ++m_rowFlow[node];
        return true;
    }

    std::vector<int> m_rows;
    std::vector<int> m_columns;
    std::vector<std::int64_t> m_cells;
    std::vector<int> m_rowFlow;
    std::vector<int> m_columnFlow;
};

// With all rows alike and all columns alike (heats of one size, the usual
// draw) the least sum needs no search: spread the units as evenly as the
// cells allow, q or q + 1 in each. No integer matrix of that total does
// better, and the q + 1 cells can be laid out cyclically so that every row
// and every column takes its share, so the sum is reached.
std::optional<std::int64_t> evenSquareSum(const std::vector<int>& rows,
                                          const std::vector<int>& columns) {
    if (rows.front() != rows.back() || columns.front() != columns.back())
        return std::nullopt;
    const auto rowCount = static_cast<std::int64_t>(rows.size());
    const auto columnCount = static_cast<std::int64_t>(columns.size());
    const std::int64_t units = rowCount * rows.front();
    if (units != columnCount * columns.front())
        return std::nullopt;
    const std::int64_t cells = rowCount * columnCount;
    const std::int64_t low = units / cells;
    const std::int64_t high = units - low * cells; // cells holding low + 1
    return (cells - high) * low * low + high * (low + 1) * (low + 1);
}

} // namespace

std::int64_t OverlapBound::leastSquareSum(const std::vector<int>& rowSums,
                                          const std::vector<int>& columnSums) {
    std::vector<int> rows = nonZeroSorted(rowSums);
    std::vector<int> columns = nonZeroSorted(columnSums);
    if (rows.empty() || columns.empty())
        return 0;
    if (const auto even = evenSquareSum(rows, columns))
        return *even;
    return Transport(std::move(rows), std::move(columns)).solve();
}

std::optional<std::int64_t> OverlapBound::pairSquareSum(const DrawLayout& layout,
                                                        int pilotCount) {
    if (layout.rounds.empty() || !layout.isComplete(pilotCount))
        return std::nullopt;
    // Rounds of the same heat sizes give the same bound with any other round:
    // each shape is counted, so the work grows with the distinct shapes, not
    // with the square of the rounds (a batch run may ask for 16385 rounds).
    std::map<std::vector<int>, std::int64_t> shapes;
    std::int64_t sameRound = 0;
    for (const DrawLayout::Round& round : layout.rounds) {
        std::vector<int> heatSizes;
        for (const DrawLayout::Heat& heat : round) {
            heatSizes.push_back(static_cast<int>(heat.size()));
            sameRound += static_cast<std::int64_t>(heat.size()) * static_cast<std::int64_t>(heat.size());
        }
        ++shapes[nonZeroSorted(heatSizes)];
    }
    std::int64_t crossRounds = 0;
    for (auto first = shapes.begin(); first != shapes.end(); ++first) {
        const std::int64_t pairsWithin = first->second * (first->second - 1) / 2;
        crossRounds += 2 * pairsWithin * leastSquareSum(first->first, first->first);
        for (auto second = std::next(first); second != shapes.end(); ++second)
            crossRounds += 2 * first->second * second->second *
                           leastSquareSum(first->first, second->first);
    }
    const std::int64_t rounds = layout.roundCount();
    return (sameRound + crossRounds - static_cast<std::int64_t>(pilotCount) * rounds * rounds) / 2;
}

} // namespace rostrix
