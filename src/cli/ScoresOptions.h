#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace rostrix {

class CommandLine;

// The command line of "rostrix-cli scores CONTEST.rxc ...".
struct ScoresOptions {
    QString contestPath;
    std::optional<QString> importPath;  // results to take in (CSV)
    std::optional<QString> className;   // a preset's name
    std::optional<int> discards;
    std::optional<int> teams;           // pilots per team; 0 turns teams off
    std::optional<bool> normalise;
    std::optional<QString> outPath;     // the contest with the scores
    std::optional<QString> pdfPath;
    QStringList printouts;              // standings, rounds, teams
    std::optional<QString> exportPath;  // the results as CSV, as --import reads them
    std::optional<QString> htmlPath;    // the contest page with the standings
    std::optional<QString> csvPath;     // the draw with the results as CSV
    std::optional<QString> xlsxPath;    // the workbook, its score sheet filled
    std::optional<QString> configPath;  // the page set-up of the PDF
    bool json = false;

    static QStringList printoutNames();
    static QString defaultPrintout() { return QStringLiteral("standings"); }

    static QList<QCommandLineOption> commandLineOptions();
    static std::variant<ScoresOptions, QString> read(CommandLine& line);
};

} // namespace rostrix
