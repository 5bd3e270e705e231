#pragma once

#include <QString>

namespace rostrix {

// The program's version number, in three parts.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    // The version the program was built as (the project's version).
    static ProgramVersion current();
    // "major.minor.revision" in decimal.
    QString text() const;

    bool operator==(const ProgramVersion&) const = default;
};

} // namespace rostrix
