/*
 * Each edit builds the next contest from the document's own and hands it to change, as a new Undo
 * step, or to amend, joined to the last one. generate, balance and redraw first check that the
 * document still holds what they were made from, so a result that comes late is turned away.
 * keepRules and balanceNewDraw amend the step that generate has just recorded, so they are called
 * after it.
 */
#include "document/ContestEdits.h"

namespace rostrix {

bool ContestEdits::generate(ContestDocument& document, const ContestInfo& info,
                            int iterationLimit, const QStringList& roster,
                            const GeneratedContest& drawn, const QStringList& sharedFrequencies) {
    // The same draw returns before the texts are touched.
    if (drawn == document.drawn())
        return false;
    // A draw made for other texts (the command line's) takes them first.
    document.setTexts(info);
    Contest next = Contest::generated(info, iterationLimit, roster, drawn);
    // A limit of 0 or less becomes 200.
    if (next.iterationLimit < 1)
        next.iterationLimit = 200;
    next.sharedFrequencies = sharedFrequencies;
    document.change(QStringLiteral("Generate"), next);
    return true;
}

void ContestEdits::keepRules(ContestDocument& document, const DrawRules& rules,
                             const QStringList& frequencies) {
    // The contest keeps the rules it is drawn with, so Balance, the redraws
    // and the rules report go on by them whatever the settings say later.
    Contest next = document.contest();
    next.rules = rules;
    // A spacing of 0 or 1 keeps no list; a spacing of 2 keeps the frequencies.
    next.channelList = rules.channelSpacing > 1 ? frequencies : QStringList();
    document.amend(next);
}

void ContestEdits::balanceNewDraw(ContestDocument& document, const ContestMatrix& matrix,
                                  const ContestMatrix& timekeepers,
                                  const BalanceSettings& settings, ZoneMode zoneMode) {
    Contest next = document.contest();
    next.drawn.matrix = matrix;
    next.drawn.timekeepers = timekeepers;
    next.steps.append(balanceStep(settings, zoneMode));
    document.amend(next);
}

bool ContestEdits::balance(ContestDocument& document, const GeneratedContest& from,
                           const ContestMatrix& matrix, const ContestMatrix& timekeepers,
                           const BalanceSettings& settings, ZoneMode zoneMode) {
    // The document changed since the balance began: nothing is recorded.
    if (document.drawn() != from)
        return false;
    Contest next = document.contest();
    next.drawn.matrix = matrix;
    next.drawn.timekeepers = timekeepers;
    next.steps.append(balanceStep(settings, zoneMode));
    document.change(QStringLiteral("Balance"), next);
    return true;
}

DrawStep ContestEdits::balanceStep(const BalanceSettings& settings, ZoneMode zoneMode) {
    // Whatever the balanced search was run with besides its seed, or the
    // history would make another draw when it is played again.
    DrawStep step;
    step.kind = DrawStep::Kind::Balance;
    step.seed = settings.seed;
    step.zoneMode = zoneMode;
    // The default budget is left out of the step.
    if (settings.budget != BalanceSettings::DefaultBudget)
        step.budget = settings.budget;
    step.fixedRounds = settings.fixedRounds;
    step.revision = settings.revision;
    return step;
}

RedrawResult ContestEdits::redraw(ContestDocument& document, const RedrawRequest& request,
                                  StatusSink& sink) {
    // An empty text means no flown round stands in the way.
    const QString flown = ContestRedraw::flownRoundProblem(document.contest(), request.fromRound);
    if (!flown.isEmpty()) {
        RedrawResult refused;
        refused.message = flown;
        refused.contest = document.contest();
        return refused;
    }
    // The redraw is made from the document's contest and then checked again in takeRedraw.
    return takeRedraw(document, request.fromRound,
                      ContestRedraw::redraw(document.contest(), request, sink));
}

RedrawResult ContestEdits::takeRedraw(ContestDocument& document, int fromRound,
                                      RedrawResult result) {
    // Rounds may have been marked flown while the redraw ran.
    if (const QString flown = ContestRedraw::flownRoundProblem(document.contest(), fromRound);
        !flown.isEmpty()) {
        // A refused result carries the document's contest, not the redrawn one, and no limit hint.
        result.outcome = RedrawResult::Outcome::Refused;
        result.message = flown;
        result.limitHint.clear();
        result.contest = document.contest();
        return result;
    }
    // Outcomes other than Completed come back without any change recorded.
    if (result.outcome == RedrawResult::Outcome::Completed)
        document.change(QStringLiteral("Redraw"), result.contest);
    return result;
}

bool ContestEdits::changeScores(ContestDocument& document, const QString& what,
                                const ContestScores& scores) {
    // No Undo step is recorded when there is no draw or the scores are unchanged.
    if (!document.hasMatrix() || scores == document.contest().scores)
        return false;
    Contest next = document.contest();
    next.scores = scores;
    document.change(what, next);
    return true;
}

} // namespace rostrix
