#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// The roster list's search: an entry matches when every word of the search
// text is found, case ignored, in its frequency, its zone or its name (with
// the first name's "_" read as a blank, as the director typed it). An empty
// search matches every entry.
class RosterSearch {
public:
    static bool matches(const QString& entry, const QString& search);
    // The positions of the matching entries, in list order.
    static QList<int> shownPositions(const QStringList& entries, const QString& search);
};

} // namespace rostrix
