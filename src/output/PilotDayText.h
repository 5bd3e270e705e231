#pragma once

#include "core/ContestSchedule.h"
#include "core/FrequencyRule.h"

#include <QList>
#include <QString>

namespace rostrix {

// One pilot's day as plain text, for the window's pilot schedule and the
// command line's --pilot: each round's heat and place with the call in
// flying order and whom he flies with, his timing duties, and how often he
// meets each other pilot, most often first, those he never meets named
// (apart from the pilots on his frequency, who never share his heat).
// Lines end in "\n".
class PilotDayText {
public:
    static QString build(const ContestSchedule& schedule, int pilot, const FrequencyRule& rule);

    // The pilots a text names: a start number ("12") or a name compared
    // without case and surplus blanks; every pilot of that name.
    static QList<int> find(const GeneratedContest& contest, const QString& nameOrNumber);
    static QString title() { return QStringLiteral("Pilot Schedule"); }
};

} // namespace rostrix
