#pragma once

#include "core/PilotRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// The text of one pilot list entry, "[A01] - {North} - Ann Lee", and the
// parsers that take it apart. The parsers search for "{", "}" and the blank
// from the first character, as the entries are built.
class PilotEntry {
public:
    static QString build(const QString& frequency, const QString& zone, const QString& firstName,
                         const QString& lastName);

    // The three characters after the opening bracket.
    static QString frequency(const QString& entry);
    // The text between the first "{" and the first "}" (empty without them).
    static QString zone(const QString& entry);
    // The text that follows the first "} - ": first name, blank, last name.
    static QString namePart(const QString& entry);
    // The name part before its first blank (all of it when it has none).
    static QString firstName(const QString& entry);
    // The name part after its first blank (empty when it has none).
    static QString lastName(const QString& entry);

    // The pilot an entry names, as a draw takes him: "Ann Lee" (first name,
    // one blank, last name), his frequency and his zone.
    static PilotRecord record(const QString& entry);
    // The pilots of a list of entries, in its order.
    static QList<PilotRecord> records(const QStringList& entries);

    // The first name as Add New and Replace store it: trimmed, with inner
    // blanks turned into "_" so the name splits at its first blank.
    static QString normaliseFirstName(const QString& typed);
    // The last name trimmed, inner blanks kept.
    static QString normaliseLastName(const QString& typed);
};

} // namespace rostrix
