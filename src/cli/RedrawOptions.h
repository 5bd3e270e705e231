#pragma once

#include "draw/DrawRules.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace rostrix {

class CommandLine;

// The command line of "rostrix-cli redraw CONTEST.rxc --from-round N ...".
struct RedrawOptions {
    QString contestPath;
    int fromRound = 0;
    std::optional<QString> rosterPath;
    bool balanced = false;
    std::optional<quint64> seed;
    std::optional<long long> budget;
    std::optional<QString> zoneMode;              // none, loose or strict
    std::optional<QStringList> sharedFrequencies; // replaces the configured shared list
    // The rules of the field; with any on and no --balanced the redrawn
    // rounds are repaired by the balanced search from seed 0.
    std::optional<DrawRules> rules;
    std::optional<int> maxIterations;             // replaces the contest's iteration limit
    std::optional<QString> configPath;            // the configuration file to read
    std::optional<QString> outPath;
    // The redrawn contest's printouts, contest page and draw CSV.
    std::optional<QString> pdfPath;
    std::optional<QStringList> printouts;
    std::optional<QString> htmlPath;
    std::optional<QString> csvPath;
    bool json = false;
    bool helpWanted = false;

    // Reads the arguments that follow "redraw"; flags take their value as
    // the next argument or after "=". The options or what is wrong.
    static std::variant<RedrawOptions, QString> parse(const QStringList& arguments);
    // The options of "redraw" (without -h/--help), and the options of a
    // command line parsed against them.
    static QList<QCommandLineOption> commandLineOptions();
    static std::variant<RedrawOptions, QString> read(CommandLine& line);

    static QString usage();
};

} // namespace rostrix
