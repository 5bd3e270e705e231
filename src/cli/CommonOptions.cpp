/*
 * Builds the QCommandLineOption for each option several commands share, giving it a name, a help
 * line and, when it takes a value, a value name; an option without a value name is a flag. The
 * help lines that quote limits take them from BalanceSettings and DrawRules, the same limits
 * CommandLine checks the values against. Every call builds a fresh option, and commands list the
 * ones they take, with help() added by Command::optionsWithHelp.
 */
#include "cli/CommonOptions.h"

#include "draw/BalancedDraw.h"
#include "draw/DrawRules.h"

namespace rostrix {

QCommandLineOption CommonOptions::config() {
    return QCommandLineOption(QStringLiteral("config"),
                              QStringLiteral("configuration file to read (never written)"),
                              QStringLiteral("FILE"));
}

// The default quoted in this help line is not applied in CommandLine::seed, which gives nothing
// when --seed is absent.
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

// The value name is only the placeholder shown in help; CommandLine splits the value on commas and
// needs each item to be a three-character frequency.
QCommandLineOption CommonOptions::sharedFrequencies() {
    return QCommandLineOption(QStringLiteral("shared-frequencies"),
                              QStringLiteral("frequencies whose pilots may fly together"),
                              QStringLiteral("2.4,..."));
}

// CommandLine hands this value on as text, so the 1 to 32767 range quoted here is checked by
// whoever reads it.
QCommandLineOption CommonOptions::maxIterations() {
    return QCommandLineOption(QStringLiteral("max-iterations"),
                              QStringLiteral("placement passes a round may take, 1 to 32767 "
                                             "(default: the configuration's limit, 200)"),
                              QStringLiteral("N"));
}

// Having no value name makes this a flag, so CommandLine::parse refuses "--json=..." for it.
QCommandLineOption CommonOptions::json() {
    return QCommandLineOption(QStringLiteral("json"),
                              QStringLiteral("print the result as one JSON object"));
}

// Returned as one list so a command takes all five rule options together; CommandLine::rules reads
// the same five names.
QList<QCommandLineOption> CommonOptions::rules() {
    return {
        QCommandLineOption(QStringLiteral("rest"),
                           QStringLiteral("heats a pilot rests between two flights, 0 to %1 "
                                          "(default 0: off; 1: no back-to-back flights)")
                               .arg(DrawRules::LargestRest),
                           QStringLiteral("K")),
        QCommandLineOption(QStringLiteral("timekeepers"),
                           QStringLiteral("give every pilot in the air a timekeeper who is not "
                                          "flying then")),
        QCommandLineOption(QStringLiteral("team-timekeepers"),
                           QStringLiteral("timekeepers from the pilot's own zone where one is "
                                          "free (implies --timekeepers)")),
        QCommandLineOption(QStringLiteral("channel-spacing"),
                           QStringLiteral("frequencies closer than S places in the frequency "
                                          "list may not share a heat, 1 to %1 (default 1: only "
                                          "equal ones)")
                               .arg(DrawRules::LargestSpacing),
                           QStringLiteral("S")),
        QCommandLineOption(QStringLiteral("fair-places"),
                           QStringLiteral("no pilot gets one place of his heat more often than "
                                          "his share")),
    };
}

// With two names, "-h" is typed with one dash and "--help" with two, and CommandLine::helpWanted
// finds either by asking for "help".
QCommandLineOption CommonOptions::help() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("this help"));
}

} // namespace rostrix
