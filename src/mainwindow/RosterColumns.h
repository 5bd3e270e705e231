#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace rostrix {

// The pilot list shows its entries in three columns that line up,
// "[A01] -", "{North} -" and "Ann Lee", while each entry's text stays
// "[A01] - {North} - Ann Lee" (what is saved, read aloud and searched).
class RosterColumns {
public:
    static constexpr int Count = 3;

    // The three column texts; nothing for an entry not in the built form,
    // which the list then shows as it stands.
    static QStringList of(const QString& entry);

    // The left edge of each column for the entries, with `gap` between
    // columns: column 0 at 0, the next after the widest text of the one
    // before. `measure` gives a text's width.
    static QList<int> starts(const QStringList& entries,
                             const std::function<int(const QString&)>& measure, int gap);
};

} // namespace rostrix
