#include "ui/StartupOptions.h"

namespace rostrix {

namespace {

// A variable switches its option off when set to 1, true or yes.
bool switchedOn(const QProcessEnvironment& environment, const QString& name) {
    const QString value = environment.value(name).trimmed().toLower();
    return value == QStringLiteral("1") || value == QStringLiteral("true") ||
           value == QStringLiteral("yes");
}

} // namespace

StartupOptions StartupOptions::fromCommandLine(const QStringList& arguments,
                                               const QProcessEnvironment& environment) {
    // The first argument is the program itself.
    const QStringList options = arguments.mid(1);
    StartupOptions result;
    result.showStartupWindow = !options.contains(QStringLiteral("--no-splash")) &&
                               !switchedOn(environment, QStringLiteral("ROSTRIX_NO_SPLASH"));
    result.showTipWindow = !options.contains(QStringLiteral("--no-tip")) &&
                           !switchedOn(environment, QStringLiteral("ROSTRIX_NO_TIP"));
    for (const QString& argument : options)
        if (!argument.startsWith(QStringLiteral("--"))) {
            result.rosterFile = argument;
            break;
        }
    return result;
}

} // namespace rostrix
