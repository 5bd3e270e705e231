/*
 * Renders the rules in force and every given rule break as plain text lines, each break tagged
 * with its rule name and placed by round and heat when it has them.
 */
#include "draw/RulesReportText.h"

namespace rostrix {

namespace {

// "Round 2, heat 3: " for a break of one heat, nothing for one of the whole draw.
QString placeOf(const RuleBreak& ruleBreak) {
    // Round 0 marks a break of the whole draw, so no place is shown even when heat is set.
    if (ruleBreak.round <= 0)
        return QString();
    if (ruleBreak.heat <= 0)
        return QStringLiteral("Round %1: ").arg(ruleBreak.round);
    return QStringLiteral("Round %1, heat %2: ").arg(ruleBreak.round).arg(ruleBreak.heat);
}

} // namespace

QString RulesReportText::build(const DrawRules& rules, const std::vector<RuleBreak>& breaks) {
    QString text = QStringLiteral("Rules of the field: %1\n")
                       .arg(rules.anyOn() ? rules.summary() : QStringLiteral("none"));
    if (breaks.empty())
        return text + QStringLiteral("Every rule holds.\n");
    text += QStringLiteral("Rule breaks: %1\n").arg(breaks.size());
    for (const RuleBreak& ruleBreak : breaks)
        text += QStringLiteral("  [%1] %2%3\n").arg(ruleBreak.rule, placeOf(ruleBreak), ruleBreak.text);
    return text;
}

} // namespace rostrix
