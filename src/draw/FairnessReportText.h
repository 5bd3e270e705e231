#pragma once

#include "draw/FairnessReport.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// The fairness report as fixed-pitch text, lines ended by "\n": first a few
// sentences a director reads at a glance (how often the pairs meet, the
// pairs that never meet or meet most, the best possible here and how near
// the draw comes), then the figures, how many pairs met how often, the pairs
// met most often and every pilot's spread.
class FairnessReportText {
public:
    static QString build(const FairnessReport& report, const QStringList& names);
    // The sentences at the head of the report, each on lines of its own of
    // at most 78 characters.
    static QString glance(const FairnessReport& report, const QStringList& names);

    // One line of the main figures, for a status line: "SD 0.62 (best 0.50),
    // meetings 0-4, never met 12".
    static QString summary(const FairnessReport& report);
};

} // namespace rostrix
