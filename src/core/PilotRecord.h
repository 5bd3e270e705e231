#pragma once

#include <QString>

namespace rostrix {

// One pilot as he stood in the visible list when the matrix was generated.
struct PilotRecord {
    QString name;      // first name, one blank, last name
    QString frequency; // three-character frequency text
    QString zone;      // any text, possibly empty

    // "[A01] " as grids, cards and sheets put it before a name.
    QString frequencyPrefix() const { return QLatin1Char('[') + frequency + QStringLiteral("] "); }
    // "[A01] Ann Lee".
    QString nameWithFrequency() const { return frequencyPrefix() + name; }

    bool operator==(const PilotRecord&) const = default;
};

} // namespace rostrix
