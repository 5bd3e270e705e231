/*
 * Works out one cell per contest pilot for one round, from a matrix and a result table.
 * preliminary and flyOff choose the matrix, the results, and whether absent pilots score 0. of
 * then goes heat by heat: it takes raw scores through the scoring class and normalises them
 * against the best raw score of the heat. Cells are indexed by pilot, so a pilot outside the round
 * keeps a default cell.
 */
#include "scoring/RoundScores.h"

#include <algorithm>

namespace rostrix {

QList<QList<int>> RoundScores::heatsOf(const ContestMatrix& matrix, int round) {
    QList<QList<int>> heats;
    for (int heat = 1; heat <= matrix.heats(); ++heat) {
        QList<int> pilots;
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
            if (const qint16 pilot = matrix.at(round, heat, slot); pilot != EmptySlot)
                pilots.append(pilot);
        heats.append(pilots);
    }
    return heats;
}

std::vector<ScoreCell> RoundScores::preliminary(const ScoredContest& contest, int round,
                                                bool flown) {
    // Only preliminary rounds give absent pilots 0; fly-off rounds leave pilots outside the
    // fly-off without a score.
    return of(contest, contest.drawn.matrix, contest.scores.results, round, flown, true);
}

std::vector<ScoreCell> RoundScores::flyOff(const ScoredContest& contest, int round, bool flown) {
    return of(contest, contest.scores.flyOff.matrix, contest.scores.flyOff.results, round, flown,
              false);
}

std::vector<ScoreCell> RoundScores::of(const ScoredContest& contest, const ContestMatrix& matrix,
                                       const ResultTable& results, int round, bool flown,
                                       bool absentScoreZero) {
    const int pilotCount = contest.pilotCount();
    std::vector<ScoreCell> cells(static_cast<std::size_t>(pilotCount));
    const ScoringSettings& settings = contest.settings();
    const QList<QList<int>> heats = heatsOf(matrix, round);
    for (qsizetype heat = 0; heat < heats.size(); ++heat) {
        double best = 0;
        for (const int pilot : heats[heat]) {
            // A matrix entry at or beyond the pilot count has no record and is skipped.
            if (pilot >= pilotCount)
                continue;
            ScoreCell& cell = cells[static_cast<std::size_t>(pilot)];
            cell.heat = static_cast<int>(heat) + 1;
            const auto found = results.find({round, pilot});
            if (found != results.end()) {
                cell.hasResult = true;
                cell.mark = found->second.mark;
                // The scoring class turns the flights of a result into one raw score. The penalty
                // is kept apart and is never normalised.
                cell.raw = settings.scoringClass.rawScore(found->second);
                cell.penalty = found->second.penalty;
            } else if (flown && contest.isWithdrawn(pilot)) {
                cell.raw = 0;
            } else if (flown) {
                cell.missing = true;
            }
            // The heat's best comes only from pilots with a raw score; missing pilots take no
            // part.
            if (cell.raw)
                best = std::max(best, *cell.raw);
        }
        for (const int pilot : heats[heat]) {
            if (pilot >= pilotCount)
                continue;
            ScoreCell& cell = cells[static_cast<std::size_t>(pilot)];
            if (!cell.raw)
                continue;
            if (!settings.normalise)
                cell.score = *cell.raw;
            else
                cell.score = best > 0 ? 1000.0 * *cell.raw / best : 0.0;
        }
    }
    // Runs after every heat is done, so only pilots with no place in any heat are set to 0.
    if (flown && absentScoreZero)
        for (ScoreCell& cell : cells)
            if (!cell.placed()) {
                cell.raw = 0;
                cell.score = 0;
            }
    return cells;
}

} // namespace rostrix
