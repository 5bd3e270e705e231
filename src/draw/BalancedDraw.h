#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/DrawRules.h"
#include "draw/SwapSearch.h"
#include "draw/Timekeepers.h"

#include <QStringList>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace rostrix {

struct BalanceSettings {
    static constexpr long long DefaultBudget = 30'000'000;
    // The most evaluations a balanced draw may be given, wherever the number
    // comes from (command line, contest file): about a minute of work, what
    // a director can wait for.
    static constexpr long long LargestBudget = 2'000'000'000;
    // Independent searches, each with its share of the budget and a seed of
    // its own; the same on every machine, so one seed gives one draw.
    static constexpr int Chains = 2;
    // The balanced draw's revision, raised whenever a change to the search
    // makes other draws from the same seed. Contest files name it with
    // every balanced step, so a draw balanced by an earlier revision is
    // told apart from a draw changed after it was saved. Files without it
    // were balanced by revision 1.
    // Revision 3 evens the timing duties out over the layout (DutyEvening)
    // where timekeepers are wanted; revision 2 left them as the search left
    // them. Revision 4 keeps a rest in zones that fill every heat by the
    // search that lets the rest break on the way (RotationSearch's
    // penalised one); earlier revisions refuse every break there. Revision
    // 5 lets the evening of the duties go on longer without a closer layout
    // where the rest is 2 or more (DutyEvening::LongStaleSteps); earlier
    // ones stop as soon there as with a shorter rest. All are made here, so
    // files of any of them still verify.
    static constexpr int Revision = 5;
    static constexpr int EarliestRevision = 2;
    static constexpr int DutyEveningRevision = 3;
    static constexpr int PenalisedRestRevision = 4;
    static constexpr int LongerDutyEveningRevision = 5;

    std::uint64_t seed = 1;
    long long budget = DefaultBudget; // evaluations, all chains together
    // Rounds before this one (0-based) are kept as they are; their meetings
    // still count.
    int fixedRounds = 0;
    // The rules kept on top of the frequency and zone rules: the rest in the
    // search, fair places on the finished draw (over places per heat, 0 for
    // the largest heat). Timekeepers are given by TimekeeperAssignment.
    DrawRules rules;
    int places = 0;
    // Pilots who may not fly in the first heat after the kept rounds: the
    // timekeepers of the last kept heat, who time it and cannot be in the
    // air right after. The search moves them out where it can.
    std::vector<int> keptOutOfFirstHeat;
    // The kept rounds' timekeepers (when timekeepers are wanted): their
    // duties count when the free rounds' duties are evened out.
    Timekeepers keptTimekeepers;
    // The revision of the balanced draw to make: this program's own, or an
    // earlier one to make a recorded draw again.
    int revision = Revision;
    // Threads for the chains; 0 for as many as the machine has cores.
    int threads = 0;
    SwapSearch::Progress progress;            // called now and then, one call at a time
    const std::atomic<bool>* cancel = nullptr; // looked at now and then
};

struct BalanceResult {
    enum class Outcome {
        Balanced,  // layout holds the balanced draw
        Cancelled, // the cancel flag stopped it; layout is the start as given
        Infeasible // no draw keeps the rules; problems names the pilots
    };
    Outcome outcome = Outcome::Infeasible;
    DrawLayout layout;
    QStringList problems;
    long long evaluations = 0;
    int roundsDealtAnew = 0; // free rounds of the start that were incomplete or broke a rule
    // The draw reached the lower bound of its cost: no draw of this shape
    // spreads the meetings more evenly.
    bool bestPossible = false;
};

// The balanced draw: starts from a given draw (normally the Generate
// command's), deals anew every free round that is incomplete or breaks a rule
// (also the strict zone caps and channel spacing Generate knows nothing of),
// then lets a fixed number of SwapSearch chains spread the meetings (and
// mend the rest) on as many threads as there are cores; the best chain wins,
// the lowest-numbered one among equals. A chain stops as soon as it reaches
// the lower bound; the chains after it then stop too, since they cannot win.
// Heat sizes of kept rounds never change; rounds dealt anew get the heat
// sizes of the start's round when they hold every pilot, even sizes
// otherwise.
class BalancedDraw {
public:
    // start must have the wanted number of rounds and heats (empty heats are
    // fine: such rounds are dealt anew).
    static BalanceResult run(const DrawLayout& start, const DrawRoster& roster,
                             const BalanceSettings& settings);

    // The least sum of squared meeting counts over the pairs that may meet
    // that any draw of this shape can have (the larger of the floor and the
    // round-overlap bound), when the meetings those pairs share are fixed by
    // the shape; nothing otherwise.
    static std::optional<std::int64_t> leastCost(const DrawLayout& layout,
                                                 const DrawRoster& roster);
};

} // namespace rostrix
