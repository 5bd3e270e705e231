#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/SwapSearch.h"

#include <QStringList>
#include <atomic>
#include <cstdint>

namespace rostrix {

struct BalanceSettings {
    static constexpr long long DefaultBudget = 30'000'000;

    std::uint64_t seed = 1;
    long long budget = DefaultBudget; // evaluations
    // Rounds before this one (0-based) are kept as they are; their meetings
    // still count.
    int fixedRounds = 0;
    SwapSearch::Progress progress;            // called now and then from the search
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
};

// The balanced draw: starts from a given draw (normally the Generate
// command's), deals anew every free round that is incomplete or breaks a rule
// (also the strict zone caps Generate knows nothing of), then lets SwapSearch
// spread the meetings. Heat sizes of kept rounds never change; rounds dealt
// anew get the heat sizes of the start's round when they hold every pilot,
// even sizes otherwise.
class BalancedDraw {
public:
    // start must have the wanted number of rounds and heats (empty heats are
    // fine: such rounds are dealt anew).
    static BalanceResult run(const DrawLayout& start, const DrawRoster& roster,
                             const BalanceSettings& settings);
};

} // namespace rostrix
