#pragma once

#include "ui/ProgramVersion.h"

#include <QString>

namespace rostrix {

// What the About box shows: its caption, the application title, the
// version line and a one-line credit.
struct AboutBoxTexts {
    QString caption;
    QString title;
    QString version;
    QString description;

    static AboutBoxTexts forVersion(const ProgramVersion& version);
    static AboutBoxTexts current() { return forVersion(ProgramVersion::current()); }
};

} // namespace rostrix
