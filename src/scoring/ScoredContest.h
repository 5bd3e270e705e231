#pragma once

#include "core/GeneratedContest.h"
#include "scoring/ContestScores.h"

#include <QList>

namespace rostrix {

// What scores are worked out from: the draw (pilot records and matrix),
// who has withdrawn, how many rounds the director marked as flown, and the
// scoring settings and results. It only refers to them; they must outlive it.
struct ScoredContest {
    const GeneratedContest& drawn;
    const QList<bool>& withdrawn;
    int flownRounds = 0;
    const ContestScores& scores;

    int pilotCount() const { return drawn.pilotCount(); }
    int preliminaryRounds() const { return drawn.matrix.rounds(); }
    int flyOffRounds() const { return scores.flyOff.rounds(); }
    int allRounds() const { return preliminaryRounds() + flyOffRounds(); }
    bool isWithdrawn(int pilot) const {
        return pilot >= 0 && pilot < withdrawn.size() && withdrawn[pilot];
    }
    const ScoringSettings& settings() const { return scores.settings; }
};

} // namespace rostrix
