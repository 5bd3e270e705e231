#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/Timekeepers.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace rostrix {

// Timing duties follow from the draw as much as from who is picked: with a
// rest and full heats, whoever flies neither in a heat nor in the two
// beside it must time in it, so most of a pilot's count is set by the heats
// he flies in. The balanced search spreads the meetings and knows nothing
// of this; after kept rounds that gave some pilots more duties than others,
// the free rounds must give them fewer, or no choice of timekeepers evens
// the counts out.
//
// DutyEvening changes the free rounds until the timekeeper table that
// TimekeeperAssignment gives (kept rounds and their duties counted) has
// every count within one of every other, or no move it tries comes closer:
// first by flying the equally full heats of a round in another order (the
// meetings stay as they are), then by swapping two pilots between heats of
// a round, one of them among the busiest or the idlest timekeepers (of the
// swaps that bring the counts closest, the one adding the fewest repeat
// meetings). No move breaks a rule the layout keeps: frequencies, channels
// and strict zones, the rest, the pilots kept out of the first free heat,
// and no place loses its timekeeper. A fixed order of moves and a fixed
// number of tables worked out: one layout gives one result.
class DutyEvening {
public:
    struct Setup {
        int firstFreeRound = 0;
        int rest = 0;
        bool teamTimekeepers = false;
        Timekeepers kept;                    // the kept rounds' timekeepers
        std::vector<int> keptOutOfFirstHeat; // may not fly in the first free heat
        // With a rest of 2 or more, the swaps give up after LongStaleSteps
        // steps without a closer layout instead of StaleSteps.
        bool longerSearch = false;
    };

    struct Outcome {
        bool changed = false;         // the layout was changed
        bool meetingsChanged = false; // pilots moved between heats
    };

    DutyEvening(const DrawRoster& roster, Setup setup);

    Outcome even(DrawLayout& layout) const;

    // The most timekeeper tables one call works out.
    static constexpr long long Budget = 40'000;
    // Steps a pilot swapped stays put, and steps without a closer layout
    // before the swaps give up.
    static constexpr int TabuSteps = 6;
    static constexpr int StaleSteps = 40;
    // A rest of 2 or more keeps more pilots busy around each heat: a layout
    // one unit short of even is left only after a longer walk of swaps that
    // are each no closer (a redraw of the club-day roster from round 3 with
    // rest 2 reaches even within 200 such steps, not within 40). Counted
    // in steps and within Budget; a rest of 1 keeps StaleSteps, so its
    // draws stay as they are.
    static constexpr int LongStaleSteps = 200;
    // Rounds with at most this many heats try every order of them; rounds
    // with more, every exchange of two.
    static constexpr int EveryOrderUpTo = 5;

private:
    // How far a layout's duties are from even, lexicographically: places
    // without a timekeeper, then the units of duty that no table over its
    // heats can give where counts within one of each other ask for them
    // (ZoneDutyFlow: 0 when such a table exists).
    struct Score {
        long long without = 0;
        long long shortfall = 0;
        auto operator<=>(const Score&) const = default;
    };

    Score evaluate(const DrawLayout& layout, long long& spent) const;
    // Places without a timekeeper and the spread of the duties of the
    // timekeepers TimekeeperAssignment gives the layout.
    std::pair<long long, int> spreadOf(const DrawLayout& layout) const;
    // Rest breaks between round r and the rounds beside it, and pilots
    // kept out of the first free heat who fly in it.
    long long breaksAround(const DrawLayout& layout, int round) const;
    bool reorderHeats(DrawLayout& layout, Score& current, long long& spent) const;
    bool swapPilots(DrawLayout& layout, Score& current, long long& spent) const;
    // The change of the sum of squared meeting counts (pairs that may meet)
    // when pilot a of heatA and pilot b of heatB change places.
    std::int64_t meetingDelta(const std::vector<int>& meetings, const DrawLayout::Heat& heatA,
                              int a, const DrawLayout::Heat& heatB, int b) const;

    const DrawRoster& m_roster;
    DrawRoster m_flowRoster; // without zones unless they bind timekeepers
    Setup m_setup;
    int m_pilots;
};

} // namespace rostrix
