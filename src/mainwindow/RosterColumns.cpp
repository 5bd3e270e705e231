/*
 * Splits a roster entry into its frequency, zone and name columns and lays those columns out by
 * measured width. of takes the entry apart with PilotEntry and keeps the parts only when building
 * them again gives back the same text. starts measures every entry's columns and places each
 * column after the widest text of the one before it.
 */
#include "mainwindow/RosterColumns.h"

#include "core/PilotEntry.h"

#include <algorithm>

namespace rostrix {

QStringList RosterColumns::of(const QString& entry) {
    const QString frequency = PilotEntry::frequency(entry);
    const QString zone = PilotEntry::zone(entry);
    const QString firstName = PilotEntry::firstName(entry);
    const QString lastName = PilotEntry::lastName(entry);
    // Only an entry that reads back as it was built splits into columns.
    if (PilotEntry::build(frequency, zone, firstName, lastName) != entry)
        return {};
    return {QLatin1Char('[') + frequency + QStringLiteral("] -"),
            QLatin1Char('{') + zone + QStringLiteral("} -"), PilotEntry::namePart(entry)};
}

QList<int> RosterColumns::starts(const QStringList& entries,
                                 const std::function<int(const QString&)>& measure, int gap) {
    QList<int> widest(Count, 0);
    for (const QString& entry : entries) {
        const QStringList columns = of(entry);
        for (qsizetype i = 0; i < columns.size(); ++i)
            widest[i] = std::max(widest[i], measure(columns[i]));
    }
    // Only the widths of columns 0 and 1 move later columns. With widths 40 and 70 and a gap of 8,
    // the starts are 0, 48 and 126. Entries not in the built form add nothing to the widths.
    QList<int> result{0};
    for (int i = 1; i < Count; ++i)
        result.append(result.back() + widest[i - 1] + gap);
    return result;
}

} // namespace rostrix
