/*
 * Swaps a contest's scoring settings while keeping what was entered.
 */
#include "scoring/ContestScores.h"

namespace rostrix {

namespace {

void keepRawScores(ResultTable& results, const ScoringClass& old) {
    for (auto& [key, result] : results)
        if (!result.flights.isEmpty()) {
            result.raw = old.rawScore(result);
            result.flights.clear();
        }
}

} // namespace

ContestScores ContestScores::withSettings(const ScoringSettings& next) const {
    ContestScores changed = *this;
    changed.settings = next;
    // Only a move to an untimed class turns flights into raw scores, made by the old class before
    // the flights are cleared, in the preliminary and fly-off results alike.
    if (!next.scoringClass.isTimed()) {
        keepRawScores(changed.results, settings.scoringClass);
        keepRawScores(changed.flyOff.results, settings.scoringClass);
    }
    return changed;
}

} // namespace rostrix
