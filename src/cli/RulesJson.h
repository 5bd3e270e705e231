#pragma once

#include "core/GeneratedContest.h"
#include "draw/DrawRules.h"
#include "draw/RuleCheck.h"

#include <QJsonArray>
#include <QJsonObject>
#include <vector>

namespace rostrix {

// The rules of a draw and their breaks as the batch commands' JSON carries
// them: "rules" is {rest, timekeepers, teamTimekeepers, channelSpacing,
// fairPlaces}; "ruleBreaks" a list of {rule, round, heat, pilot, text}
// (round and heat 1-based, 0 for a break of the whole draw; pilot an index,
// -1 for none), empty when every rule holds.
class RulesJson {
public:
    static QJsonObject rules(const DrawRules& rules);
    static QJsonArray breaks(const std::vector<RuleBreak>& breaks);
    // "timekeepers": in the shape of "matrix", the pilot index of each
    // place's timekeeper, -1 for an empty place or none (every place when
    // the draw has no timekeepers).
    static QJsonArray timekeepers(const GeneratedContest& contest);
};

} // namespace rostrix
