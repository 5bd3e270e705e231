#pragma once

#include <QString>

namespace rostrix {

// One pilot as he stood in the visible list when the matrix was generated.
struct PilotRecord {
    QString name;      // first name, one blank, last name
    QString frequency; // three-character frequency text
    QString zone;      // any text, possibly empty

    bool operator==(const PilotRecord&) const = default;
};

} // namespace rostrix
