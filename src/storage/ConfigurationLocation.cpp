#include "storage/ConfigurationLocation.h"

#include <QDir>

namespace rostrix {

QString ConfigurationLocation::folder() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The base directory rules ask for an absolute path; a relative one is
    // ignored like an unset variable.
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config"));
}

QString ConfigurationLocation::filePath() {
    return folder() + QLatin1Char('/') + fileName();
}

} // namespace rostrix
