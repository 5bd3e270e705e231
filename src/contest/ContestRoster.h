#pragma once

#include "core/PilotRecord.h"
#include "core/RosterPilot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace rostrix {

// How a contest's pilot records meet a roster: each roster pilot finds his
// own record (the one of his identity) or, where the record or the roster
// has no identities (a contest file, the command line), the first record
// not yet taken that his entry would have made; pilots without one are new
// pilots, records without a pilot have withdrawn.
class ContestRoster {
public:
    ContestRoster(const QList<PilotRecord>& pilots, const QStringList& roster);
    ContestRoster(const QList<PilotRecord>& pilots, const QList<RosterPilot>& roster);

    // Gives the records of a contest read from a file (which keeps no
    // identities) those of the roster pilots they are, matched by their
    // texts, and each withdrawn record an identity of its own from issueId.
    static void identify(QList<PilotRecord>& records, const QList<RosterPilot>& roster,
                         const std::function<RosterPilot::Id()>& issueId);

    // True when the roster pilot's record is this one: the same identity
    // where both have one, the same texts otherwise.
    static bool isRecordOf(const PilotRecord& record, const PilotRecord& rosterPilot);

    // The records followed by one record per new pilot, in roster order.
    const QList<PilotRecord>& pilots() const { return m_pilots; }
    // Per record of pilots(): not on the roster.
    const QList<bool>& withdrawn() const { return m_withdrawn; }
    int added() const { return m_added; }
    int withdrawnCount() const { return static_cast<int>(m_withdrawn.count(true)); }
    // True when the roster holds exactly the pilots of the records.
    bool unchanged() const { return m_added == 0 && withdrawnCount() == 0; }

private:
    // Matches the roster pilots' records, in roster order.
    void match(const QList<PilotRecord>& roster);

    QList<PilotRecord> m_pilots;
    QList<bool> m_withdrawn;
    // Per roster pilot: the position of his record in pilots().
    QList<qsizetype> m_recordOfPilot;
    int m_added = 0;
};

} // namespace rostrix
