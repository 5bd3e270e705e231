#pragma once

#include "cli/Command.h"
#include "contest/Contest.h"

#include <optional>

namespace rostrix {

struct DrawCsvImport;

struct ImportOptions {
    QString csvPath;
    std::optional<QString> configPath;
    std::optional<QStringList> sharedFrequencies;
    // The contest's texts (the CSV holds only the draw).
    ContestInfo info;
    std::optional<QString> saveContestPath;
    std::optional<QString> pdfPath;
    std::optional<QStringList> printouts;
    std::optional<QString> htmlPath;
};

// "rostrix-cli import DRAW.csv": a draw made or changed elsewhere, read from
// the CSV this program writes (round, heat, place, pilot, frequency, ...),
// checked against the rules with every break listed, and made into a
// contest file, printouts and a contest page like a draw made here. Rows
// that cannot be used are named by line and nothing is written; a draw
// that breaks the rules is still taken (the director decides).
class ImportSubcommand : public TypedCommand<ImportOptions> {
public:
    QString name() const override { return QStringLiteral("import"); }
    QString summary() const override;
    QString synopsis() const override { return QStringLiteral("DRAW.csv [options]"); }
    QString description() const override;
    QList<QCommandLineOption> options() const override;

    std::variant<ImportOptions, QString> read(CommandLine& line) const override;
    int run(const ImportOptions& options, CommandContext& context) const override;

    // The contest an imported draw makes: the roster its pilots, nothing
    // flown, a history that says it was imported.
    static Contest contestOf(const DrawCsvImport& imported, const ImportOptions& options);

private:
    static std::optional<QString> fileClash(const ImportOptions& options);
};

} // namespace rostrix
