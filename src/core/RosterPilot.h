#pragma once

#include "core/PilotRecord.h"

#include <QString>
#include <QtGlobal>

namespace rostrix {

// One pilot of the roster: who he is for as long as the program runs (his
// identity, which a rename, a new frequency or zone and an Undo leave as it
// is) and his pilot list entry, "[A01] - {North} - Ann Lee". The entry is
// the one text the roster file and the list show; a pilot typed in has it
// made from his parts, a pilot read from a file keeps it as written, so a
// save gives back the very line it read. His parts are read from it.
class RosterPilot {
public:
    // Identities start at 1; 0 is "none yet" (a record from a file, before
    // it has met the roster).
    using Id = quint32;

    RosterPilot() = default;
    RosterPilot(Id id, const QString& entry) : m_id(id), m_entry(entry) {}
    static RosterPilot fromParts(Id id, const QString& frequency, const QString& zone,
                                 const QString& firstName, const QString& lastName);

    Id id() const { return m_id; }
    const QString& entry() const { return m_entry; }
    QString frequency() const;
    QString zone() const;
    QString firstName() const;
    QString lastName() const;
    // First name, one blank, last name, as the grids and cards show it.
    QString name() const;

    // The pilot as a draw records him, with his identity.
    PilotRecord record() const;

    bool operator==(const RosterPilot&) const = default;

private:
    Id m_id = 0;
    QString m_entry;
};

} // namespace rostrix
