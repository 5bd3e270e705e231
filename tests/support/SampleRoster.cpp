#include "support/SampleRoster.h"

#include "core/PilotEntry.h"

namespace rostrix::testing {

QString SampleRoster::frequency(int index) {
    return QString(QLatin1Char(static_cast<char>('A' + index / 100))) +
           QStringLiteral("%1").arg(index % 100, 2, 10, QLatin1Char('0'));
}

PilotLists SampleRoster::numbered(int pilots, int groupSize, int teamSize) {
    QStringList entries;
    for (int i = 0; i < pilots; ++i) {
        const QString zone =
            teamSize > 0 ? QStringLiteral("Team%1").arg(i / teamSize) : QStringLiteral("None!");
        entries.append(PilotEntry::build(frequency(i / groupSize), zone,
                                         QStringLiteral("Pilot%1").arg(i),
                                         QStringLiteral("Flyer")));
    }
    return listsOf(entries);
}

PilotLists SampleRoster::listsOf(const QStringList& entries) {
    PilotLists lists;
    for (const QString& entry : entries)
        lists.addToMaster(entry);
    lists.rebuild();
    return lists;
}

} // namespace rostrix::testing
