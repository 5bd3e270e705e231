#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace rostrix {

// Simulated annealing over swaps of two pilots between heats of one round.
// The cost is the sum of squared meeting counts over the pairs that may meet
// (plus a little for counts far from the mean, see SpreadBand) plus, in the
// loose zone mode, a penalty per meeting of zone mates; a swap's change of
// cost is worked out from the two heats alone. Swaps that would put
// two conflicting pilots together or, in the strict zone mode, overfill a
// zone's share of a heat are never made. With a rest of k heats, a swap that
// brings a pilot's flights closer than that is never made either; breaks of
// the rest in the start are mended on the way (swaps that lessen them are
// always taken). Pilots named as kept out of the first free heat (the
// timekeepers of the last kept heat, who may not fly right after it) are
// moved out of it the same way, and never moved in. Everything is integer and the temperature follows the
// count of evaluations, so one seed gives one result everywhere.
class SwapSearch {
public:
    using Progress = std::function<void(long long done, long long budget)>;
    // Asked every ReportEvery evaluations with the count done: false stops
    // the search.
    using KeepGoing = std::function<bool(long long done)>;

    enum class Finish {
        BudgetSpent,   // every evaluation made
        ReachedTarget, // no rest break left and the cost at the target
        Stopped        // keepGoing said no (the layout is then half done)
    };

    // The layout (complete and keeping the frequency and zone rules in the
    // rounds from firstFreeRound on) is changed in place; rounds before
    // firstFreeRound stay as they are but their meetings count.
    SwapSearch(DrawLayout& layout, const DrawRoster& roster, int firstFreeRound, int rest = 0,
               const std::vector<int>& keptOutOfFirstHeat = {});

    std::int64_t cost() const { return m_cost; }
    // Flights of one pilot closer than the rest allows.
    long long restBreaks() const { return m_restBreaks; }
    // Pilots kept out of the first free heat who fly in it.
    long long boundaryBreaks() const { return m_boundaryBreaks; }

    // The search stops as soon as the cost is at most this with no rest
    // break (a lower bound: nothing better exists).
    void setTarget(std::int64_t target) { m_target = target; }

    // Makes up to `budget` evaluations (one per swap looked at) and leaves
    // the layout at the best state seen late in the search (fewest rest
    // breaks, then lowest cost).
    Finish run(DrawRandom& random, long long budget, const KeepGoing& keepGoing);
    long long evaluations() const { return m_evaluations; }

    // Evaluations between two looks at keepGoing.
    static constexpr long long ReportEvery = 1 << 16;

private:
    // The squares alone let a few pairs drift far from the mean while the
    // sum stays low; a pair whose meetings lie more than about two from the
    // mean costs this much more per meeting, which keeps the spread of the
    // meetings (most - fewest) within SpreadBand far more often at about the
    // same sum of squares. A draw whose counts are all the two next to the
    // mean lies within the band, so the extra cost never hides a perfect or
    // floor-reaching draw.
    static constexpr long long SpreadBand = 4;
    static constexpr long long OutsideBandCost = 2;

    static constexpr std::uint8_t CountsSquare = 1;
    static constexpr std::uint8_t LoosePenalty = 2;
    static constexpr std::uint8_t Conflict = 4;
    static constexpr std::int32_t Forbidden = 1 << 28;

    std::size_t pair(int a, int b) const {
        return static_cast<std::size_t>(a) * m_n + static_cast<std::size_t>(b);
    }
    // A pair's step: its kind and its count in one number, which looks up
    // the change of cost when the pair meets once more (m_raiseByStep) or
    // once less (m_lowerByStep). Raising a conflicting pair costs
    // Forbidden, which no sum of real changes comes near.
    std::int32_t firstStep(std::size_t at) const {
        return static_cast<std::int32_t>(m_kind[at]) * m_stepsPerKind;
    }
    // Changes a pair's meetings, in both orders, and its price.
    void meetMore(int a, int b, int change) {
        const std::size_t ab = pair(a, b);
        const std::size_t ba = pair(b, a);
        m_steps[ab] += change;
        m_steps[ba] += change;
        const auto step = static_cast<std::size_t>(m_steps[ab]);
        const Price price{m_lowerByStep[step], m_raiseByStep[step]};
        m_price[ab] = price;
        m_price[ba] = price;
    }
    // A pair's lower and raise at its present step, side by side: a swap's
    // change of cost reads one of these per pilot it meets or leaves,
    // instead of the step and then the step's price.
    struct Price {
        std::int32_t lower;
        std::int32_t raise;
    };
    // Fills the raise and lower of every step.
    void priceSteps();
    // The change of cost of swapping the pilots at the two places, or false
    // when the swap would break a rule. Inlined into run, which asks it for
    // every swap it looks at (defined in the source file, used only there).
    [[gnu::always_inline]] inline bool swapDelta(int round, int heatA, int slotA, int heatB,
                                                 int slotB, std::int64_t& delta) const;
    // In the strict zone mode most swaps between zones overfill a heat: the
    // slot of a zone mate of the pilot at (heatA, slotA) in heatB, searched
    // from fallback on, or fallback when heatB holds none.
    int zoneMateSlot(int round, int heatA, int slotA, int heatB, int fallback) const;
    // The search works on a flat copy of the layout (every heat m_stride
    // places apart, m_sizes of them used): the heats of a round lie side by
    // side, and the best state is kept by copying one array. The layout
    // itself is written back when run ends.
    std::size_t heatIndex(int round, int heat) const {
        return static_cast<std::size_t>(round) * static_cast<std::size_t>(m_heatCount) +
               static_cast<std::size_t>(heat);
    }
    int* placesOf(int round, int heat) { return &m_places[heatIndex(round, heat) * m_stride]; }
    const int* placesOf(int round, int heat) const {
        return &m_places[heatIndex(round, heat) * m_stride];
    }
    int sizeOf(int round, int heat) const { return m_sizes[heatIndex(round, heat)]; }
    void loadPlaces();
    void storePlaces();
    void applySwap(int round, int heatA, int slotA, int heatB, int slotB);
    void countAll();
    // Fills the pair costs: the square of the count, plus OutsideBandCost
    // per meeting a pair's count lies outside the band of SpreadBand + 1
    // counts around the mean (pairs * mean = meetings), for counts up to
    // mostMeetings.
    void priceCounts(long long meetings, long long pairs, long long mostMeetings);
    // Flights of the pilot in other rounds too close to his flight in heat
    // `heat` of `round`. Inline: every evaluation with a rest calls it four
    // times.
    int restBreaksAt(int round, int pilot, int heat) const {
        const int heats = m_heatCount;
        const int rounds = m_roundCount;
        int breaks = 0;
        // Flights d rounds apart are at least d * heats - (heats - 1) heats apart.
        for (int d = 1; d * heats - (heats - 1) <= m_rest; ++d) {
            if (round - d >= 0) {
                const int before = heatOf(round - d, pilot);
                breaks += before >= 0 && d * heats + heat - before <= m_rest ? 1 : 0;
            }
            if (round + d < rounds) {
                const int after = heatOf(round + d, pilot);
                breaks += after >= 0 && d * heats + after - heat <= m_rest ? 1 : 0;
            }
        }
        return breaks;
    }
    // 1 when the pilot is kept out of that heat and it is the first free one.
    int boundaryBreakAt(int round, int pilot, int heat) const {
        return round == m_firstFree && heat == 0 && !m_keptOut.empty() &&
                       m_keptOut[static_cast<std::size_t>(pilot)]
                   ? 1
                   : 0;
    }
    // Heats are looked up by pilot (m_heatOf) with a rest only.
    bool tracksHeats() const { return m_rest > 0; }
    void rebuildHeatOf();
    int& heatOf(int round, int pilot) {
        return m_heatOf[static_cast<std::size_t>(round) * m_n + static_cast<std::size_t>(pilot)];
    }
    int heatOf(int round, int pilot) const {
        return m_heatOf[static_cast<std::size_t>(round) * m_n + static_cast<std::size_t>(pilot)];
    }

    DrawLayout& m_layout;
    std::size_t m_stride = 0;
    std::vector<int> m_places; // rounds x heats x m_stride
    std::vector<int> m_sizes;  // rounds x heats
    std::size_t m_n;
    int m_roundCount;
    int m_heatCount;
    int m_firstFree;
    int m_rest;
    bool m_strict;
    std::vector<int> m_team;
    std::vector<int> m_cap;     // per team, strict zone mode
    std::vector<std::uint8_t> m_kind; // n x n: CountsSquare | LoosePenalty | Conflict
    std::vector<std::int32_t> m_steps; // n x n
    std::vector<Price> m_price;        // n x n, kept with m_steps
    std::vector<int> m_heatOf;  // rounds x n, with a rest only
    std::int64_t m_loosePenalty = 0;
    // By meeting count: the cost of a pair that meets so often, and its
    // change when the pair meets once more or once less.
    std::vector<std::int64_t> m_pairCost;
    std::vector<std::int64_t> m_raiseBy;
    std::vector<std::int64_t> m_lowerBy;
    // By step (kind of pair and count): the raise and the lower.
    std::int32_t m_stepsPerKind = 0;
    std::vector<std::int32_t> m_raiseByStep;
    std::vector<std::int32_t> m_lowerByStep;
    std::int64_t m_cost = 0;
    long long m_restBreaks = 0;
    std::vector<bool> m_keptOut; // per pilot; empty when nobody is kept out
    long long m_boundaryBreaks = 0;
    std::int64_t m_target = -1;
    long long m_evaluations = 0;
};

} // namespace rostrix
