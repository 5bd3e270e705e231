/*
 * Builds a contest's standings. of() collects each round's score cells from RoundScores,
 * preliminary rounds first and then fly-off rounds, into cells[pilot][round], along with each
 * round's heats. From those cells pilotStanding() makes every pilot's line with discards and
 * totals, then rankPilots() reorders the lines by rank. Team standings are computed from the
 * ranked lines and missing results from the cells. The order matters: lines need the cells,
 * ranking needs the totals, and teams read the reordered pilot list.
 */
#include "scoring/Standings.h"

#include "scoring/ScoreRounding.h"
#include "scoring/SharedRanks.h"
#include "scoring/TeamStandings.h"

#include <algorithm>

namespace rostrix {

namespace {

struct Ranked {
    RankKey key;
    // Refers to standings.pilots as it stood before rankPilots replaces it with the ranked order.
    int index = 0; // position in the standings being built
    int rank = 0;
};

// Drops the worst `discards` scores of the preliminary rounds, worst first
// and the earlier round first among equals, always keeping one.
void discardWorst(PilotStanding& standing, int preliminaryRounds, int discards) {
    // Only rounds with a score can be dropped; a round without one neither counts nor uses up a
    // discard.
    QList<int> scored;
    for (int round = 0; round < preliminaryRounds; ++round)
        if (standing.scores[round])
            scored.append(round);
    std::stable_sort(scored.begin(), scored.end(),
                     [&](int a, int b) { return *standing.scores[a] < *standing.scores[b]; });
    // One scored round is always kept. Three scored rounds with discards 5 drop 2, and no scored
    // rounds drop 0 because the max() stops the count going to -1.
    const qsizetype dropped =
        std::min<qsizetype>(discards, std::max<qsizetype>(scored.size() - 1, 0));
    for (qsizetype i = 0; i < dropped; ++i)
        standing.discarded.append(scored[i] + 1);
}

// The best score among the dropped rounds, or 0 when none were dropped; it breaks ties when the
// class asks for it.
double bestDiscarded(const PilotStanding& standing) {
    double best = 0;
    for (const int round : standing.discarded)
        best = std::max(best, *standing.scores[round - 1]);
    return best;
}

PilotStanding pilotStanding(const ScoredContest& contest, const Standings& standings, int pilot) {
    PilotStanding standing;
    standing.pilot = pilot;
    standing.withdrawn = contest.isWithdrawn(pilot);
    standing.finalist = contest.scores.flyOff.isFinalist(pilot);
    const std::vector<ScoreCell>& cells = standings.cells[static_cast<std::size_t>(pilot)];
    for (const ScoreCell& cell : cells) {
        standing.scores.append(cell.score);
        // `penalties` adds up every round, fly-off included. The preliminary total takes off only
        // the preliminary rounds' penalties, and those also come from discarded rounds, since
        // penalties are never dropped.
        standing.penalties += cell.penalty;
    }
    discardWorst(standing, standings.preliminaryRounds, contest.settings().discards);
    double preliminaryPenalties = 0;
    for (int round = 0; round < standings.preliminaryRounds; ++round) {
        preliminaryPenalties += cells[static_cast<std::size_t>(round)].penalty;
        if (standing.scores[round] && !standing.discarded.contains(round + 1))
            standing.preliminaryTotal += *standing.scores[round];
    }
    // With scores of 80, 90 and 70, discards 1 and a 5-point penalty in round 3, the total is 90 +
    // 80 − 5 = 165.
    standing.preliminaryTotal -= preliminaryPenalties;
    // The fly-off total starts from zero and exists only for finalists once a fly-off round counts
    // as flown. A fly-off round without a score adds 0 less its penalty.
    if (standing.finalist && standings.flyOffScored()) {
        double flyOff = 0;
        for (std::size_t round = static_cast<std::size_t>(standings.preliminaryRounds);
             round < cells.size(); ++round)
            flyOff += cells[round].score.value_or(0) - cells[round].penalty;
        standing.flyOffTotal = flyOff;
    }
    standing.total = standing.flyOffTotal.value_or(standing.preliminaryTotal);
    return standing;
}

// Finalists with fly-off totals first, ranked by them; everybody else after
// them by his preliminary total.
void rankPilots(Standings& standings, bool breakTies) {
    QList<Ranked> finalists;
    QList<Ranked> others;
    for (qsizetype i = 0; i < standings.pilots.size(); ++i) {
        const PilotStanding& standing = standings.pilots[i];
        Ranked ranked;
        ranked.index = static_cast<int>(i);
        // The key is in tenths, so totals that show as the same one-decimal number share a rank.
        ranked.key.total = ScoreRounding::tenths(standing.total);
        // Finalists are ranked by the fly-off total alone, with no tie-break.
        if (standing.flyOffTotal) {
            finalists.append(ranked);
            continue;
        }
        if (breakTies)
            ranked.key.tieBreak = ScoreRounding::tenths(bestDiscarded(standing));
        others.append(ranked);
    }
    SharedRanks::rank(finalists);
    SharedRanks::rank(others);
    QList<PilotStanding> ordered;
    for (const Ranked& ranked : finalists) {
        ordered.append(standings.pilots[ranked.index]);
        ordered.back().rank = ranked.rank;
    }
    for (const Ranked& ranked : others) {
        ordered.append(standings.pilots[ranked.index]);
        // The rest rank after every finalist, so with 3 finalists the best of the others is rank
        // 4.
        ordered.back().rank = static_cast<int>(finalists.size()) + ranked.rank;
    }
    standings.pilots = ordered;
}

// Round numbers run 1-based over the preliminary rounds and then the fly-off rounds, matching the
// cell columns.
void collectMissing(Standings& standings, int pilotCount) {
    for (int round = 0; round < standings.preliminaryRounds + standings.flyOffRounds; ++round)
        for (int pilot = 0; pilot < pilotCount; ++pilot)
            if (standings.cells[static_cast<std::size_t>(pilot)][static_cast<std::size_t>(round)]
                    .missing)
                standings.missing.append({round + 1, pilot});
}

} // namespace

// Linear search. The pointer goes into `pilots` and is valid only while that list is not changed.
const PilotStanding* Standings::standingOf(int pilot) const {
    for (const PilotStanding& standing : pilots)
        if (standing.pilot == pilot)
            return &standing;
    return nullptr;
}

bool Standings::flyOffScored() const {
    return flownFlyOffRounds > 0;
}

int Standings::flownRoundsOf(const ScoredContest& contest) {
    // The director's mark is clamped to the preliminary rounds. Any result in a later preliminary
    // round raises the count, and results numbered past the last preliminary round are ignored.
    int flown = std::clamp(contest.flownRounds, 0, contest.preliminaryRounds());
    for (const auto& [key, result] : contest.scores.results)
        if (key.round <= contest.preliminaryRounds())
            flown = std::max(flown, key.round);
    return flown;
}

int Standings::flownFlyOffRoundsOf(const ScoredContest& contest) {
    int flown = 0;
    // Results numbered past the fly-off round count are ignored.
    for (const auto& [key, result] : contest.scores.flyOff.results)
        if (key.round <= contest.flyOffRounds())
            flown = std::max(flown, key.round);
    return flown;
}

Standings Standings::of(const ScoredContest& contest) {
    Standings standings;
    standings.preliminaryRounds = contest.preliminaryRounds();
    standings.flyOffRounds = contest.flyOffRounds();
    standings.flownRounds = flownRoundsOf(contest);
    standings.flownFlyOffRounds = flownFlyOffRoundsOf(contest);
    const int pilotCount = contest.pilotCount();
    // Each pilot's row starts empty. addRound appends one cell per pilot, so every round vector
    // must hold at least pilotCount cells.
    standings.cells.assign(static_cast<std::size_t>(pilotCount), {});
    const auto addRound = [&](const std::vector<ScoreCell>& round) {
        for (int pilot = 0; pilot < pilotCount; ++pilot)
            standings.cells[static_cast<std::size_t>(pilot)].push_back(
                round[static_cast<std::size_t>(pilot)]);
    };
    for (int round = 1; round <= standings.preliminaryRounds; ++round) {
        // Rounds after the last flown round are built as not flown.
        addRound(RoundScores::preliminary(contest, round, round <= standings.flownRounds));
        standings.heats.append(RoundScores::heatsOf(contest.drawn.matrix, round));
    }
    for (int round = 1; round <= standings.flyOffRounds; ++round) {
        addRound(RoundScores::flyOff(contest, round, round <= standings.flownFlyOffRounds));
        standings.heats.append(RoundScores::heatsOf(contest.scores.flyOff.matrix, round));
    }

    for (int pilot = 0; pilot < pilotCount; ++pilot)
        standings.pilots.append(pilotStanding(contest, standings, pilot));
    rankPilots(standings, contest.settings().scoringClass.breakTies);
    if (contest.settings().teams)
        standings.teams = TeamStandings::of(contest, standings.pilots);
    collectMissing(standings, pilotCount);
    // Not complete until at least one preliminary round counts as flown, even when nothing is
    // missing.
    standings.complete = standings.flownRounds > 0 && standings.missing.isEmpty();
    return standings;
}

} // namespace rostrix
