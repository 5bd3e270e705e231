#pragma once

#include "core/ContestMatrix.h"
#include "scoring/RoundResult.h"
#include "scoring/ScoredContest.h"

#include <QList>
#include <optional>
#include <vector>

namespace rostrix {

// One pilot in one round.
struct ScoreCell {
    int heat = 0;           // the heat he flies in, 0 when he has no place
    bool hasResult = false; // a result is entered
    ResultMark mark = ResultMark::None;
    bool missing = false;        // a flown round, a place, no result and still on the roster
    std::optional<double> raw;   // his raw score, when the round counts for him
    std::optional<double> score; // the round score: normalised per heat, or the raw score
    double penalty = 0;

    bool placed() const { return heat > 0; }
};

// The scores of one round, worked out heat by heat: each pilot's raw score
// from his result (0 for a mark), then, with normalisation on,
// 1000 × raw / the best raw score of his heat (0 when that best is 0).
//
// Where a round counts as flown, a pilot without a place in it (a late entry,
// or a withdrawn pilot after a redraw) and a withdrawn pilot without a
// result score 0; a pilot on the roster with a place but no result is
// missing. In a round not yet flown nobody has a score but those with a
// result.
class RoundScores {
public:
    // Preliminary round `round` (1-based) of the contest.
    static std::vector<ScoreCell> preliminary(const ScoredContest& contest, int round, bool flown);
    // Fly-off round `round` (1-based); pilots outside the fly-off have no
    // score in it.
    static std::vector<ScoreCell> flyOff(const ScoredContest& contest, int round, bool flown);

    // The heats of a round of a matrix: pilot indices in slot order.
    static QList<QList<int>> heatsOf(const ContestMatrix& matrix, int round);

private:
    static std::vector<ScoreCell> of(const ScoredContest& contest, const ContestMatrix& matrix,
                                     const ResultTable& results, int round, bool flown,
                                     bool absentScoreZero);
};

} // namespace rostrix
