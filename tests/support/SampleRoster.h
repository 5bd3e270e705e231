#pragma once

#include "core/PilotLists.h"

#include <QString>
#include <QStringList>

namespace rostrix::testing {

// Pilot lists for tests and benchmarks.
class SampleRoster {
public:
    // The index-th three-character frequency: A00, A01, ..., A99, B00, ...
    static QString frequency(int index);

    // Pilots "Pilot0 Flyer", "Pilot1 Flyer", ... in groups of groupSize
    // sharing a frequency, in zones "Team0", "Team1", ... of teamSize pilots
    // (0: every pilot in zone "None!").
    static PilotLists numbered(int pilots, int groupSize, int teamSize = 0);

    // The given entries in the master list, the visible list rebuilt.
    static PilotLists listsOf(const QStringList& entries);
};

} // namespace rostrix::testing
