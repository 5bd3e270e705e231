#pragma once

#include "draw/DrawRules.h"
#include "draw/RuleCheck.h"

#include <QString>
#include <vector>

namespace rostrix {

// The rules report as fixed-pitch text, lines ended by "\n", printed beside
// the fairness report: the rules the draw keeps, then every break of any
// rule (the frequency rule and the zone caps always, the rules of the field
// when on), one line each with its round and heat, or that every rule holds.
class RulesReportText {
public:
    static QString build(const DrawRules& rules, const std::vector<RuleBreak>& breaks);
};

} // namespace rostrix
