#pragma once

#include "core/PilotRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// How a contest's pilot records meet a roster: each roster entry finds the
// first record not yet taken that it would have made; entries without one
// are new pilots, records without an entry have withdrawn.
class ContestRoster {
public:
    // The record a pilot list entry makes, as the generation builds it.
    static PilotRecord recordOf(const QString& entry);
    static QList<PilotRecord> recordsOf(const QStringList& entries);

    ContestRoster(const QList<PilotRecord>& pilots, const QStringList& roster);

    // The records followed by one record per new pilot, in roster order.
    const QList<PilotRecord>& pilots() const { return m_pilots; }
    // Per record of pilots(): not on the roster.
    const QList<bool>& withdrawn() const { return m_withdrawn; }
    int added() const { return m_added; }
    int withdrawnCount() const { return static_cast<int>(m_withdrawn.count(true)); }
    // True when the roster holds exactly the pilots of the records.
    bool unchanged() const { return m_added == 0 && withdrawnCount() == 0; }

private:
    QList<PilotRecord> m_pilots;
    QList<bool> m_withdrawn;
    int m_added = 0;
};

} // namespace rostrix
