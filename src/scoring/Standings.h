#pragma once

#include "scoring/RoundScores.h"
#include "scoring/ScoredContest.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace rostrix {

// One pilot's line of the standings.
struct PilotStanding {
    int pilot = 0; // index in the contest's pilot records
    // Per round, the preliminary rounds first, then the fly-off rounds:
    // the round score, or nothing where he has none (yet).
    QList<std::optional<double>> scores;
    QList<int> discarded;              // round numbers (1-based), worst first
    double penalties = 0;              // of every round, fly-off included
    double preliminaryTotal = 0;       // kept preliminary scores less their penalties
    std::optional<double> flyOffTotal; // finalists, once the fly-off has a result
    double total = 0;                  // what ranks him
    int rank = 0;
    bool finalist = false;
    bool withdrawn = false;
};

struct TeamStanding {
    QString zone;
    double total = 0; // the totals of its best pilots
    int rank = 0;
    QList<int> pilots; // the pilots whose totals count, best first
};

struct MissingResult {
    int round = 0; // 1-based over preliminary and fly-off rounds
    int pilot = 0;

    bool operator==(const MissingResult&) const = default;
};

// The standings of a contest: each pilot's round scores, discards, penalties,
// total and rank, the team classification, and which results of the flown
// rounds are still missing.
//
// Rounds count as flown up to the last the director marked as flown or
// gave a result in, whichever is later; rounds after it have no scores yet.
// A pilot drops his worst `discards` round scores among the rounds he has a
// score in, always keeping one. Penalties are never dropped. Totals are sums
// of unrounded scores; equal totals are those equal to a tenth of a point,
// as shown. With a fly-off that has results, the finalists rank above the
// rest by their fly-off totals, which start from zero.
struct Standings {
    int preliminaryRounds = 0;
    int flyOffRounds = 0;
    int flownRounds = 0;         // preliminary rounds that count as flown
    int flownFlyOffRounds = 0;   // fly-off rounds that count as flown
    QList<PilotStanding> pilots; // in rank order
    QList<TeamStanding> teams;   // in rank order; empty when teams are off
    QList<MissingResult> missing;
    bool complete = false; // rounds have been flown and none of their results is missing
    // Every pilot's cells, [pilot][round] over preliminary and fly-off rounds.
    std::vector<std::vector<ScoreCell>> cells;
    // Every round's heats, [round][heat]: pilot indices in flying order.
    QList<QList<QList<int>>> heats;

    const PilotStanding* standingOf(int pilot) const;
    bool flyOffScored() const;

    static Standings of(const ScoredContest& contest);

    // The last round (1-based) the director marked as flown or gave a
    // result in: the preliminary rounds and the fly-off rounds each.
    static int flownRoundsOf(const ScoredContest& contest);
    static int flownFlyOffRoundsOf(const ScoredContest& contest);
};

} // namespace rostrix
