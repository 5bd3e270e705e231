#pragma once

#include <QString>
#include <QtGlobal>

namespace rostrix {

// One pilot as he stood in the visible list when the matrix was generated.
struct PilotRecord {
    QString name;      // first name, one blank, last name
    QString frequency; // three-character frequency text
    QString zone;      // any text, possibly empty
    // The roster pilot this record is (RosterPilot::id), so a rename or a
    // removal reaches the record of that very pilot even where two pilots
    // read alike; 0 for a record that has not met the roster (read from a
    // file, drawn on the command line): such a record is matched by its texts.
    quint32 id = 0;

    // "[A01] " as grids, cards and sheets put it before a name.
    QString frequencyPrefix() const { return QLatin1Char('[') + frequency + QStringLiteral("] "); }
    // "[A01] Ann Lee".
    QString nameWithFrequency() const { return frequencyPrefix() + name; }

    // Records are equal when they say the same of a pilot: the same name,
    // frequency and zone. The identity is left out, as a contest file does
    // (it keeps none): a draw made again from its file, or the window's
    // draw beside the command line's, is the same draw. Who a record is, is
    // compared by id where it matters (ContestRoster).
    bool operator==(const PilotRecord& other) const {
        return name == other.name && frequency == other.frequency && zone == other.zone;
    }
};

} // namespace rostrix
