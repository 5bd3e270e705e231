#pragma once

#include "contest/Contest.h"
#include "core/ZoneMode.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// A pilot whose frequency changed on the roster keeps his heats; the first
// heat not flown where he now meets a pilot he may not fly with (one
// frequency, the shared ones excepted, or channels closer than the
// contest's spacing) is named with the redraw that mends it.
class FrequencyClash {
public:
    // The status text for pilot record `pilot` of the contest; empty when
    // no heat not flown holds a clash. channelList: the frequency list the
    // channel spacing counts places in.
    static QString find(const Contest& contest, int pilot, const QStringList& sharedFrequencies,
                        ZoneMode zoneMode, const QStringList& channelList);
    // "Ann Lee now shares frequency A01 with Tom Hardy in round 3, heat 2:
    // redraw from round 3 (Edit, Redraw) to mend it."
    static QString text(const PilotRecord& pilot, const PilotRecord& other, int round, int heat,
                        int channelSpacing);
};

} // namespace rostrix
