#include "mainwindow/RosterSearch.h"

#include "core/PilotEntry.h"

namespace rostrix {

bool RosterSearch::matches(const QString& entry, const QString& search) {
    const QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString frequency = PilotEntry::frequency(entry);
    const QString zone = PilotEntry::zone(entry);
    const QString name = PilotEntry::namePart(entry).replace(QLatin1Char('_'), QLatin1Char(' '));
    const auto found = [&](const QString& word) {
        return frequency.contains(word, Qt::CaseInsensitive) ||
               zone.contains(word, Qt::CaseInsensitive) || name.contains(word, Qt::CaseInsensitive);
    };
    for (const QString& word : words)
        if (!found(word))
            return false;
    return true;
}

QList<int> RosterSearch::shownPositions(const QStringList& entries, const QString& search) {
    QList<int> shown;
    for (int position = 0; position < entries.size(); ++position)
        if (matches(entries[position], search))
            shown.append(position);
    return shown;
}

} // namespace rostrix
