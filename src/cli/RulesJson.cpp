/*
 * Turns draw rules, their breaks and a contest's timekeepers into the JSON values the batch
 * commands print. Each function maps one input to one JSON value and keeps no state.
 */
#include "cli/RulesJson.h"

#include "contest/ContestJson.h"

namespace rostrix {

QJsonObject RulesJson::rules(const DrawRules& rules) {
    return QJsonObject{
        {QStringLiteral("rest"), rules.rest},
        {QStringLiteral("timekeepers"), rules.wantsTimekeepers()},
        {QStringLiteral("teamTimekeepers"), rules.teamTimekeepers},
        {QStringLiteral("channelSpacing"), rules.channelSpacing},
        {QStringLiteral("fairPlaces"), rules.fairPlaces},
    };
}

QJsonArray RulesJson::breaks(const std::vector<RuleBreak>& breaks) {
    QJsonArray list;
    // Breaks keep the order they are given in; an empty vector gives an empty array.
    for (const RuleBreak& ruleBreak : breaks)
        list.append(QJsonObject{
            {QStringLiteral("rule"), ruleBreak.rule},
            {QStringLiteral("round"), ruleBreak.round},
            {QStringLiteral("heat"), ruleBreak.heat},
            {QStringLiteral("pilot"), ruleBreak.pilot},
            {QStringLiteral("text"), ruleBreak.text},
        });
    return list;
}

QJsonArray RulesJson::timekeepers(const GeneratedContest& contest) {
    const ContestMatrix& matrix = contest.matrix;
    // A matrix of the right shape is EmptySlot everywhere until set.
    return ContestJson::matrixArray(contest.hasTimekeepers() ? contest.timekeepers
                                                             : ContestMatrix(matrix.rounds(),
                                                                             matrix.heats(),
                                                                             matrix.slotsPerHeat()));
}

} // namespace rostrix
