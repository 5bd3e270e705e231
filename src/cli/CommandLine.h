#pragma once

#include "core/ZoneMode.h"
#include "draw/DrawRules.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// The arguments of one command, read by Qt's QCommandLineParser against the
// command's options. Values come after the option or after "="; "--" ends
// the options. Every mistake is named in the program's words ("Unknown
// option \"--x\".", "Option --heats needs a value."), and a value that
// starts with "--" is taken for a forgotten value, not as the value.
//
// The options several commands share are read here, once, so each means
// the same everywhere and is checked the same way (see CommonOptions). The
// readers keep the first problem met; problem() gives it.
class CommandLine {
public:
    explicit CommandLine(QList<QCommandLineOption> options);

    // Reads the arguments that follow the command's name. Nothing, or what
    // is wrong with them.
    std::optional<QString> parse(const QStringList& arguments);

    bool isSet(const QString& name) const;
    // The option's value (the last one when given twice); nothing when the
    // option was not given.
    std::optional<QString> value(const QString& name) const;
    QStringList positionals() const;
    // Of the given options, the one given last; nothing when none is given.
    std::optional<QString> lastSet(const QStringList& names) const;
    bool helpWanted() const;

    // The options shared between commands, in their one sense each.
    std::optional<QString> configPath() const { return value(QStringLiteral("config")); }
    bool json() const { return isSet(QStringLiteral("json")); }
    std::optional<quint64> seed();
    std::optional<long long> budget();
    std::optional<ZoneMode> zoneMode();
    std::optional<QStringList> sharedFrequencies();
    // The rules of the field; nothing when no rule option was given.
    std::optional<DrawRules> rules();
    // The iteration limit as given (checked where the other counts are).
    std::optional<QString> maxIterations() const { return value(QStringLiteral("max-iterations")); }

    // A comma list with blanks trimmed and empty items left out.
    static QStringList commaList(const QString& text);

    // The first problem the readers met, and one to keep.
    const std::optional<QString>& problem() const { return m_problem; }
    void fail(const QString& problem);

private:
    // The option of a name as typed ("--x" or "-x"), when the command has it.
    const QCommandLineOption* optionNamed(const QString& typed) const;

    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
    std::optional<QString> m_problem;
};

} // namespace rostrix
