#include "core/RosterPilot.h"

#include "core/PilotEntry.h"

namespace rostrix {

RosterPilot RosterPilot::fromParts(Id id, const QString& frequency, const QString& zone,
                                   const QString& firstName, const QString& lastName) {
    return {id, PilotEntry::build(frequency, zone, firstName, lastName)};
}

QString RosterPilot::frequency() const { return PilotEntry::frequency(m_entry); }

QString RosterPilot::zone() const { return PilotEntry::zone(m_entry); }

QString RosterPilot::firstName() const { return PilotEntry::firstName(m_entry); }

QString RosterPilot::lastName() const { return PilotEntry::lastName(m_entry); }

QString RosterPilot::name() const { return firstName() + QLatin1Char(' ') + lastName(); }

PilotRecord RosterPilot::record() const {
    PilotRecord record = PilotEntry::record(m_entry);
    record.id = m_id;
    return record;
}

} // namespace rostrix
