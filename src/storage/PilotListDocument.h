#pragma once

#include "core/ContestInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// One pilot of an older-format ("txt") roster, in the parts the window's
// AddPilot takes, so the zone is registered like a typed-in one.
struct ImportedPilot {
    QString frequency; // "C" followed by the channel field
    QString firstName;
    QString lastName;
    QString zone; // always "None" for the older format

    bool operator==(const ImportedPilot&) const = default;
};

// The contents of a pilot list file. A file read from disk may end early:
// headerFieldsRead tells how many of the seven leading fields (four contest
// boxes, then rounds, heats, contestants) it held, so the window fills only
// those boxes. A document handed to the writer has all seven.
struct PilotListDocument {
    static constexpr int HeaderFieldCount = 7;
    // The most pilots a contest takes; a file with more is refused while
    // it is read, before the rest of it is taken apart.
    static constexpr int MaxPilots = 32767;

    ContestInfo contest;
    QString rounds;
    QString heats;
    QString contestants;
    int headerFieldsRead = 0;

    // Pilot list entries in file order ("[C01] - {None} - John Smith"). For an
    // older-format file they are built from importedPilots.
    QStringList entries;
    // Older-format files only: the same pilots, taken apart.
    QList<ImportedPilot> importedPilots;
    bool isV1 = false;
    // The file held more than MaxPilots entries (older format: records),
    // usable or not; reading stopped there.
    bool tooManyPilots = false;
    // What the reader left out or read in its own way, one text per cause,
    // each naming its line ("Line 9: ...").
    QStringList problems;

    // Header field i (0 .. 6, file order) and whether the file held it.
    QString headerField(int index) const;
    void setHeaderField(int index, const QString& value);
    bool hasHeaderField(int index) const { return index >= 0 && index < headerFieldsRead; }

    bool operator==(const PilotListDocument&) const = default;
};

} // namespace rostrix
