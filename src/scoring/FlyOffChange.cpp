/*
 * Wraps FlyOffDraw into one change a caller records, refusing to replace a fly-off that has
 * results unless dropping them is allowed.
 */
#include "scoring/FlyOffChange.h"

#include <variant>

namespace rostrix {

bool FlyOffChange::dropsResults(const ContestScores& scores) {
    return !scores.flyOff.results.empty();
}

FlyOffChange FlyOffChange::draw(const ScoredContest& contest, int places, int rounds,
                                const QStringList& sharedFrequencies, quint64 seed,
                                bool dropResults) {
    FlyOffChange change;
    // Checked before any drawing, so a refusal of this kind leaves `scores`, `reason` and
    // `preliminary` empty.
    if (dropsResults(contest.scores) && !dropResults) {
        change.outcome = Outcome::KeepsResults;
        return change;
    }
    std::variant<FlyOff, QString> drawn =
        FlyOffDraw::draw(contest, places, rounds, sharedFrequencies, seed);
    if (const QString* reason = std::get_if<QString>(&drawn)) {
        change.reason = *reason;
        return change;
    }
    change.outcome = Outcome::Drawn;
    change.preliminary = FlyOffDraw::preliminaryStandings(contest);
    // Settings and preliminary results are copied as they are; only the fly-off is replaced, and
    // its results start empty.
    change.scores = contest.scores;
    change.scores.flyOff = std::get<FlyOff>(std::move(drawn));
    return change;
}

} // namespace rostrix
