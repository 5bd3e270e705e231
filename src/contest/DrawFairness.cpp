#include "contest/DrawFairness.h"

#include "draw/DrawLayout.h"
#include "draw/FairnessReportText.h"
#include "draw/RulesReportText.h"

namespace rostrix {

DrawFairness::DrawFairness(const GeneratedContest& contest, const QList<bool>& withdrawn,
                           const QStringList& sharedFrequencies, ZoneMode zoneMode,
                           const DrawRules& rules, const QStringList& frequencyList)
    : m_current(CurrentDraw::of(contest, withdrawn)),
      m_balancer(m_current.contest(), sharedFrequencies, zoneMode, rules, frequencyList) {}

std::vector<RuleBreak> DrawFairness::ruleBreaks() const {
    std::vector<RuleBreak> breaks = m_balancer.checkRules();
    for (RuleBreak& ruleBreak : breaks)
        ruleBreak.pilot = m_current.recordOf(ruleBreak.pilot);
    return breaks;
}

QString DrawFairness::fullReportText() const {
    const std::vector<RuleBreak> breaks = m_balancer.checkRules();
    if (!m_balancer.rules().anyOn() && breaks.empty())
        return reportText();
    return reportText() + QLatin1Char('\n') + RulesReportText::build(m_balancer.rules(), breaks);
}

QString DrawFairness::rulesReportText() const {
    return RulesReportText::build(m_balancer.rules(), m_balancer.checkRules());
}

QString DrawFairness::reportText() const {
    return FairnessReportText::build(measure(), m_balancer.roster().names);
}

MeetingsTable DrawFairness::meetings() const {
    return MeetingsTable::of(DrawLayout::fromMatrix(m_current.contest().matrix),
                             m_balancer.roster());
}

QString DrawFairness::figuresText() const {
    const FairnessReport report = measure();
    return QStringLiteral("   SD %1, meetings %2-%3, never met %4.")
        .arg(QString::number(report.sd, 'f', 2))
        .arg(report.min)
        .arg(report.max)
        .arg(report.neverMet);
}

} // namespace rostrix
