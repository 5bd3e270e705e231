#include "ui/ProgramVersion.h"

// The build passes the project's version in; a build that does not still
// compiles and reports 0.0.0.
#ifndef ROSTRIX_VERSION_MAJOR
#define ROSTRIX_VERSION_MAJOR 0
#endif
#ifndef ROSTRIX_VERSION_MINOR
#define ROSTRIX_VERSION_MINOR 0
#endif
#ifndef ROSTRIX_VERSION_REVISION
#define ROSTRIX_VERSION_REVISION 0
#endif

namespace rostrix {

ProgramVersion ProgramVersion::current() {
    return ProgramVersion{ROSTRIX_VERSION_MAJOR, ROSTRIX_VERSION_MINOR, ROSTRIX_VERSION_REVISION};
}

QString ProgramVersion::text() const {
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
           QString::number(revision);
}

} // namespace rostrix
