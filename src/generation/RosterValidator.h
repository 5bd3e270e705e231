#pragma once

#include "core/PilotLists.h"
#include "core/StatusSink.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace rostrix {

// Removes from the roster every pilot whose frequency is not usable and
// reports each removal in the info log and the status line. Frequencies are
// compared in upper case. An empty list of usable frequencies removes nobody.
class RosterValidator {
public:
    // Runs after each removal (the window refreshes its roster-size label,
    // Generate command and contestants field there).
    using AfterRemoval = std::function<void()>;

    // Checks the visible list against the usable frequencies and removes the
    // flagged pilots, the one listed last first. Returns the removed entry
    // texts in the order they were removed.
    static QStringList check(PilotLists& lists, const QStringList& usableFrequencies,
                             StatusSink& sink, const AfterRemoval& afterRemoval = {});

    // The report appended to the info log for one removed entry.
    static QString removalReport(const QString& entry);

    // The status-line text after a removal.
    static QString removalStatus();
};

} // namespace rostrix
