#include "contest/DrawFairness.h"

#include "draw/DrawLayout.h"
#include "draw/FairnessReportText.h"

namespace rostrix {

DrawFairness::DrawFairness(const GeneratedContest& contest, const QList<bool>& withdrawn,
                           const QStringList& sharedFrequencies, ZoneMode zoneMode)
    : m_current(CurrentDraw::of(contest, withdrawn)),
      m_balancer(m_current.contest(), sharedFrequencies, zoneMode) {}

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
