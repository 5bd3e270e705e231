/*
 * Matches a roster against a contest's pilot records. Both constructors start every record as
 * withdrawn, and match() walks the roster in order: each entry claims the first untaken record it
 * matches, and an entry with no match is appended as a new record. identify() reuses this matching
 * on copies whose identities are cleared, so texts decide.
 */
#include "contest/ContestRoster.h"

#include "core/PilotEntry.h"

namespace rostrix {

bool ContestRoster::isRecordOf(const PilotRecord& record, const PilotRecord& rosterPilot) {
    // An id of 0 means no identity, so the ids decide only when both records have one.
    if (record.id != 0 && rosterPilot.id != 0)
        return record.id == rosterPilot.id;
    return record == rosterPilot;
}

ContestRoster::ContestRoster(const QList<PilotRecord>& pilots, const QStringList& roster)
    : m_pilots(pilots), m_withdrawn(pilots.size(), true) {
    match(PilotEntry::records(roster));
}

ContestRoster::ContestRoster(const QList<PilotRecord>& pilots, const QList<RosterPilot>& roster)
    : m_pilots(pilots), m_withdrawn(pilots.size(), true) {
    QList<PilotRecord> records;
    records.reserve(roster.size());
    for (const RosterPilot& pilot : roster)
        records.append(pilot.record());
    match(records);
}

void ContestRoster::identify(QList<PilotRecord>& records, const QList<RosterPilot>& roster,
                             const std::function<RosterPilot::Id()>& issueId) {
    // Cleared so that isRecordOf compares texts.
    for (PilotRecord& record : records)
        record.id = 0;
    const ContestRoster matched(records, roster);
    for (qsizetype pilot = 0; pilot < roster.size(); ++pilot)
        if (const qsizetype record = matched.m_recordOfPilot[pilot]; record < records.size())
            records[record].id = roster[pilot].id();
    for (PilotRecord& record : records)
        if (record.id == 0)
            record.id = issueId();
}

void ContestRoster::match(const QList<PilotRecord>& roster) {
    const qsizetype drawn = m_withdrawn.size();
    for (const PilotRecord& record : roster) {
        qsizetype matched = -1;
        // Only taken-free original records are searched, so two identical entries claim two
        // different records.
        for (qsizetype i = 0; i < drawn && matched < 0; ++i)
            if (m_withdrawn[i] && isRecordOf(m_pilots[i], record)) {
                m_withdrawn[i] = false;
                matched = i;
            }
        if (matched < 0) {
            matched = m_pilots.size();
            m_pilots.append(record);
            m_withdrawn.append(false);
            ++m_added;
        }
        m_recordOfPilot.append(matched);
    }
}

} // namespace rostrix
