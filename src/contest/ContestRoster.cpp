#include "contest/ContestRoster.h"

#include "core/PilotEntry.h"

namespace rostrix {

PilotRecord ContestRoster::recordOf(const QString& entry) {
    return {PilotEntry::firstName(entry) + QLatin1Char(' ') + PilotEntry::lastName(entry),
            PilotEntry::frequency(entry), PilotEntry::zone(entry)};
}

QList<PilotRecord> ContestRoster::recordsOf(const QStringList& entries) {
    QList<PilotRecord> records;
    records.reserve(entries.size());
    for (const QString& entry : entries)
        records.append(recordOf(entry));
    return records;
}

ContestRoster::ContestRoster(const QList<PilotRecord>& pilots, const QStringList& roster)
    : m_pilots(pilots), m_withdrawn(pilots.size(), true) {
    for (const QString& entry : roster) {
        const PilotRecord record = recordOf(entry);
        bool matched = false;
        for (qsizetype i = 0; i < pilots.size() && !matched; ++i)
            if (m_withdrawn[i] && pilots[i] == record) {
                m_withdrawn[i] = false;
                matched = true;
            }
        if (!matched) {
            m_pilots.append(record);
            m_withdrawn.append(false);
            ++m_added;
        }
    }
}

} // namespace rostrix
