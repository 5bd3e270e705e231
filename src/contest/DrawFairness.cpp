/*
 * Measures fairness and checks rules on the draw of the pilots still on the roster, so every view
 * shows the same figures. The constructor builds the CurrentDraw first and then the balancer from
 * that draw's contest; this order relies on m_current being declared before m_balancer. The
 * report, meetings and figures methods all ask the balancer. ruleBreaks() maps the balancer's
 * current pilot numbers back to record numbers.
 */
#include "contest/DrawFairness.h"

#include "draw/DrawLayout.h"
#include "draw/FairnessReportText.h"
#include "draw/RulesReportText.h"

#include <algorithm>
#include <set>

namespace rostrix {

DrawFairness::DrawFairness(const GeneratedContest& contest, const QList<bool>& withdrawn,
                           const QStringList& sharedFrequencies, ZoneMode zoneMode,
                           const DrawRules& rules, const QStringList& frequencyList,
                           const QList<DrawStep>& steps)
    : m_current(CurrentDraw::of(contest, withdrawn)),
      m_balancer(m_current.contest(), sharedFrequencies, zoneMode, rules, frequencyList) {
    // Tells the balancer which rounds, 0-based, had their last heat timed beside a heat that a
    // later step drew again.
    m_balancer.setTimedBeforeRedraw(roundsTimedBeforeRedraw(steps));
}

std::vector<int> DrawFairness::roundsTimedBeforeRedraw(const QList<DrawStep>& steps) {
    // A std::set keeps the rounds sorted and unique, and lets drawnFrom cut off every round at or
    // after a given one.
    std::set<int> rounds;
    // A step that draws rounds from `first` (0-based) on again times them
    // afresh: a kept heat among them is no longer the one timed before.
    const auto drawnFrom = [&rounds](int first) {
        // Every mark at or after first is dropped, and round first-1, the last kept round, is
        // marked. Example: Redraw fromRound 4 gives first 3, so the set becomes {2}. A later
        // Balance with fixedRounds 1 erases 2 and inserts 0, giving {0}.
        rounds.erase(rounds.lower_bound(first), rounds.end());
        // When first is 0, no round is kept, so nothing is marked.
        if (first > 0)
            rounds.insert(first - 1);
    };
    for (const DrawStep& step : steps)
        switch (step.kind) {
        case DrawStep::Kind::Generate:
        case DrawStep::Kind::Import:
            // A new generation or import replaces the whole draw, so all earlier marks go.
            rounds.clear();
            break;
        case DrawStep::Kind::Balance:
            // A Balance keeps its first fixedRounds rounds, so the 0-based round fixedRounds is
            // the first one drawn again. A negative value counts as 0.
            drawnFrom(std::max(0, step.fixedRounds));
            break;
        case DrawStep::Kind::Redraw:
            // fromRound is 1-based; subtracting 1 gives the 0-based first redrawn round.
            drawnFrom(std::max(0, step.fromRound - 1));
            break;
        case DrawStep::Kind::Swap:
            // A swap redraws no round, so the marks stand.
            break;
        }
    return {rounds.begin(), rounds.end()};
}

std::vector<RuleBreak> DrawFairness::ruleBreaks() const {
    std::vector<RuleBreak> breaks = m_balancer.checkRules();
    for (RuleBreak& ruleBreak : breaks)
        ruleBreak.pilot = m_current.recordOf(ruleBreak.pilot);
    return breaks;
}

QString DrawFairness::fullReportText() const {
    const std::vector<RuleBreak> breaks = m_balancer.checkRules();
    // With no rule on and nothing broken, the fairness report is returned alone.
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
    // Meetings use the current draw's matrix and the balancer's roster, so withdrawn pilots and
    // their places do not appear.
    return MeetingsTable::of(DrawLayout::fromMatrix(m_current.contest().matrix),
                             m_balancer.roster());
}

QString DrawFairness::figuresText() const {
    // The draw is measured once, and all four figures come from that single report.
    const FairnessReport report = measure();
    return QStringLiteral("   SD %1, meetings %2-%3, never met %4.")
        .arg(QString::number(report.sd, 'f', 2))
        .arg(report.min)
        .arg(report.max)
        .arg(report.neverMet);
}

} // namespace rostrix
