#include "cli/CommonOptions.h"

#include "draw/BalancedDraw.h"

namespace rostrix {

QCommandLineOption CommonOptions::config() {
    return QCommandLineOption(QStringLiteral("config"),
                              QStringLiteral("configuration file to read (never written)"),
                              QStringLiteral("FILE"));
}

QCommandLineOption CommonOptions::seed() {
    return QCommandLineOption(QStringLiteral("seed"),
                              QStringLiteral("the balanced draw's random seed (default 1)"),
                              QStringLiteral("N"));
}

QCommandLineOption CommonOptions::budget() {
    return QCommandLineOption(QStringLiteral("budget"),
                              QStringLiteral("the balanced draw's evaluations, 1 to %1 "
                                             "(default %2)")
                                  .arg(LargestBudget)
                                  .arg(BalanceSettings::DefaultBudget),
                              QStringLiteral("N"));
}

QCommandLineOption CommonOptions::zoneMode() {
    return QCommandLineOption(QStringLiteral("zone-mode"),
                              QStringLiteral("zone rule of the balanced draw (default: the "
                                             "configuration's)"),
                              QStringLiteral("none|loose|strict"));
}

QCommandLineOption CommonOptions::sharedFrequencies() {
    return QCommandLineOption(QStringLiteral("shared-frequencies"),
                              QStringLiteral("frequencies whose pilots may fly together"),
                              QStringLiteral("2.4,..."));
}

QCommandLineOption CommonOptions::maxIterations() {
    return QCommandLineOption(QStringLiteral("max-iterations"),
                              QStringLiteral("placement passes a round may take, 1 to 32767 "
                                             "(default: the configuration's limit, 200)"),
                              QStringLiteral("N"));
}

QCommandLineOption CommonOptions::json() {
    return QCommandLineOption(QStringLiteral("json"),
                              QStringLiteral("print the result as one JSON object"));
}

QCommandLineOption CommonOptions::help() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("this help"));
}

} // namespace rostrix
