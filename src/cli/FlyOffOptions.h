#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace rostrix {

class CommandLine;

// The command line of "rostrix-cli fly-off CONTEST.rxc --pilots N --rounds M".
struct FlyOffOptions {
    QString contestPath;
    int places = 0; // the top places that go through
    int rounds = 0;
    std::optional<QStringList> sharedFrequencies; // default: the contest's
    std::optional<quint64> seed;
    std::optional<QString> outPath;
    std::optional<QString> configPath; // the shared frequencies when the contest has none
    bool replace = false;              // draw again over a fly-off that has results
    bool json = false;

    static QList<QCommandLineOption> commandLineOptions();
    static std::variant<FlyOffOptions, QString> read(CommandLine& line);
};

} // namespace rostrix
