#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace rostrix {

// Simulated annealing over swaps of two pilots between heats of one round.
// The cost is the sum of squared meeting counts over the pairs that may meet
// plus, in the loose zone mode, a penalty per meeting of zone mates; a swap's
// change of cost is worked out from the two heats alone. Swaps that would put
// two pilots of one conflict class together or, in the strict zone mode,
// overfill a zone's share of a heat are never made. Everything is integer and
// the temperature follows the count of evaluations, so one seed gives one
// result everywhere.
class SwapSearch {
public:
    using Progress = std::function<void(long long done, long long budget)>;

    // The layout (complete and keeping the rules in the rounds from
    // firstFreeRound on) is changed in place; rounds before firstFreeRound
    // stay as they are but their meetings count.
    SwapSearch(DrawLayout& layout, const DrawRoster& roster, int firstFreeRound);

    std::int64_t cost() const { return m_cost; }

    // Makes `budget` evaluations (one per swap looked at) and leaves the
    // layout at the cheapest state seen late in the search. Returns false
    // when the cancel flag stopped it (the layout is then half done).
    bool run(DrawRandom& random, long long budget, const Progress& progress,
             const std::atomic<bool>* cancel);

    // Evaluations between two looks at the cancel flag and progress reports.
    static constexpr long long ReportEvery = 1 << 16;

private:
    static constexpr std::uint8_t CountsSquare = 1;
    static constexpr std::uint8_t LoosePenalty = 2;

    std::size_t pair(int a, int b) const {
        return static_cast<std::size_t>(a) * m_n + static_cast<std::size_t>(b);
    }
    // The change of cost when a and b meet once more (raise) or once less
    // (lower). Inline: the two heats of every evaluation call them per pilot.
    std::int64_t raise(int a, int b) const {
        const std::size_t at = pair(a, b);
        const std::uint8_t kind = m_kind[at];
        return ((kind & CountsSquare) ? 2 * std::int64_t{m_counts[at]} + 1 : 0) +
               ((kind & LoosePenalty) ? m_loosePenalty : 0);
    }
    std::int64_t lower(int a, int b) const {
        const std::size_t at = pair(a, b);
        const std::uint8_t kind = m_kind[at];
        return ((kind & CountsSquare) ? 1 - 2 * std::int64_t{m_counts[at]} : 0) -
               ((kind & LoosePenalty) ? m_loosePenalty : 0);
    }
    // The change of cost of swapping the pilots at the two places, or false
    // when the swap would break a rule.
    bool swapDelta(int round, int heatA, int slotA, int heatB, int slotB,
                   std::int64_t& delta) const;
    // In the strict zone mode most swaps between zones overfill a heat: the
    // slot of a zone mate of the pilot at (heatA, slotA) in heatB, searched
    // from fallback on, or fallback when heatB holds none.
    int zoneMateSlot(const DrawLayout::Round& round, int heatA, int slotA, int heatB,
                     int fallback) const;
    void applySwap(int round, int heatA, int slotA, int heatB, int slotB);
    void countAll();

    DrawLayout& m_layout;
    std::size_t m_n;
    int m_firstFree;
    bool m_strict;
    std::vector<int> m_class;
    std::vector<int> m_team;
    std::vector<int> m_cap;     // per team, strict zone mode
    std::vector<int> m_counts;  // n x n meetings
    std::vector<std::uint8_t> m_kind; // n x n: CountsSquare | LoosePenalty
    std::int64_t m_loosePenalty = 0;
    std::int64_t m_cost = 0;
};

} // namespace rostrix
