#pragma once

#include "contest/Contest.h"
#include "core/RosterPilot.h"
#include "core/StatusSink.h"
#include "draw/BalancedDraw.h"
#include "core/ZoneMode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace rostrix {

// What a redraw is asked to do.
struct RedrawRequest {
    int fromRound = 1;  // rounds before it are kept as they are
    QStringList roster; // the roster now: late pilots in, withdrawn pilots out
    // The same roster as pilots with their identities, where the caller
    // has them (the window): each finds his own record even where two
    // entries read alike. Empty: the records are matched by their texts.
    QList<RosterPilot> rosterPilots;
    // Placement passes a redrawn round may take; the contest's limit when
    // not given (the redrawn contest keeps the limit it was drawn with).
    std::optional<int> iterationLimit;
    // The balanced draw instead of the greedy search for the redrawn rounds,
    // with its seed, budget (evaluations), zone mode and shared frequencies.
    bool balanced = false;
    quint64 seed = 1;
    long long budget = BalanceSettings::DefaultBudget;
    ZoneMode zoneMode = ZoneMode::None;
    QStringList sharedFrequencies; // the greedy search keeps them apart no more either
    // The rules of the field the balanced redraw keeps (rest, channel
    // spacing over frequencyList, fair places); with timekeepers on, the
    // redrawn rounds get timekeepers and the kept ones keep theirs.
    DrawRules rules;
    QStringList frequencyList;
    // The revision of the balanced draw: this program's own, or the one a
    // recorded redraw was made by when it is made again.
    int revision = BalanceSettings::Revision;
    // The balanced draw reports its progress here and stops when the flag is set.
    SwapSearch::Progress progress;
    const std::atomic<bool>* cancel = nullptr;
    // When false the redrawn rounds are drawn as if the kept rounds had not
    // been flown (to compare against).
    bool countKeptRounds = true;
};

struct RedrawResult {
    enum class Outcome {
        Completed, // every redrawn round placed
        OverLimit, // a round went over the iteration limit; contest holds the partial draw
        Refused,   // bad request or a roster that cannot be drawn; contest unchanged
        Cancelled  // the balanced redraw was stopped; contest unchanged
    };

    Outcome outcome = Outcome::Refused;
    QString message; // the status line: what was done, or why not
    // After OverLimit: what the director can do about it.
    QString limitHint;
    Contest contest; // the contest after the redraw (a copy of the old one when refused)
    int added = 0;
    int withdrawn = 0;
    QList<int> roundIterations;
    int largestIterations = 0;
};

// Draws the rounds from a given one onward again for the current roster:
// the rounds before it stay exactly as they were, pilots who withdrew are
// left out, late pilots are added, and the greedy round placement counts
// the meetings of the kept rounds so that repeats stay low. Pilots keep
// their record positions, so the kept rounds still read right; new pilots
// get positions after the old ones. The heats stay; the redrawn rounds fill
// as many places per heat as the roster now needs (the matrix grows when
// the larger roster needs more places, and keeps the kept rounds' places
// when it needs fewer, leaving the extra ones empty). The balanced redraw
// starts from the greedy one and moves pilots between the heats of the
// redrawn rounds only, counting the meetings of the kept ones.
class ContestRedraw {
public:
    static RedrawResult redraw(const Contest& contest, const RedrawRequest& request,
                               StatusSink& sink);

    // The problem with the request for this contest, or an empty text.
    static QString problemWith(const Contest& contest, const RedrawRequest& request);
    // Why a redraw from the round may not be asked for: it would change a
    // flown round. Empty when it may. The replay of a recorded history does
    // not ask, so contests redrawn before the rule still verify.
    static QString flownRoundProblem(const Contest& contest, int fromRound);
};

} // namespace rostrix
