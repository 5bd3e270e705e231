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

// The command line of "rostrix-cli generate", as given. Values stay texts so
// the generation reads them the way the window reads its fields.
struct GenerateOptions {
    QString rosterPath;
    std::optional<QString> rounds;
    std::optional<QString> heats;
    std::optional<QString> contestants;
    std::optional<QString> maxIterations;
    bool raiseHeats = false;
    std::optional<QStringList> frequencies;
    std::optional<QStringList> sharedFrequencies; // replaces the configured shared list
    bool json = false;

    std::optional<QString> configPath;
    bool roundCards = false;
    bool heatCards = false;
    std::optional<QString> saveMatrixPath;
    std::optional<QString> saveContestPath;
    std::optional<QString> worksheetPath;
    std::optional<QString> contestName;
    std::optional<QString> contestClass;
    std::optional<QString> date;

    std::optional<QString> xlsxPath;
    std::optional<QStringList> sheets; // rounds, all, scores, heats
    std::optional<bool> frequencyInNames;

    std::optional<QString> pdfPath;
    // rounds, cards, heatcards, report, pilots, numbers, callup, timekeepers
    std::optional<QStringList> printouts;
    // The contest page and the draw as CSV.
    std::optional<QString> htmlPath;
    std::optional<QString> csvPath;
    std::optional<QString> meetingsCsvPath;

    // One pilot's day (a name or a start number), printed after the matrix.
    std::optional<QString> pilot;

    // Draw fairness: the report as text, the balanced draw and its search.
    bool fairness = false;
    bool balanced = false;
    std::optional<quint64> seed;
    std::optional<long long> budget;
    std::optional<QString> zoneMode; // none, loose or strict
    // The rules of the field; with any on and no --balanced the draw is
    // repaired by the balanced search from seed 0.
    std::optional<DrawRules> rules;

    bool helpWanted = false;

    // Reads the arguments that follow "generate". Flags take their value as
    // the next argument or after "=". The result is the options or a message
    // saying what is wrong.
    static std::variant<GenerateOptions, QString> parse(const QStringList& arguments);
    // The options of "generate" (without -h/--help), and the options of a
    // command line parsed against them.
    static QList<QCommandLineOption> commandLineOptions();
    static std::variant<GenerateOptions, QString> read(CommandLine& line);

    // The sheet names --sheets knows.
    static QStringList sheetNames();
    // The printouts --print knows, and the one printed when none is named.
    static QStringList printoutNames();
    static QString defaultPrintout() { return QStringLiteral("rounds"); }
};

} // namespace rostrix
