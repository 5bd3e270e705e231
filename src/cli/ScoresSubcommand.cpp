/*
 * Binds the "scores" command to the command-line framework: its help texts, the options and the
 * reading of ScoresOptions, and a run that hands the options to a fresh ScoresCommand.
 */
#include "cli/ScoresSubcommand.h"

#include "cli/ScoresCommand.h"

namespace rostrix {

QString ScoresSubcommand::summary() const {
    return QStringLiteral("enters the results of a saved contest and prints the standings");
}

QString ScoresSubcommand::description() const {
    return QStringLiteral(
        "Takes results from a CSV file (round,pilot,raw,penalty per line), scores each\n"
        "round per heat, drops each pilot's worst rounds, deducts penalties and prints\n"
        "the standings (provisional while results of the flown rounds are missing).\n"
        "--out keeps the results and the scoring settings in the contest file.");
}

QList<QCommandLineOption> ScoresSubcommand::options() const {
    return ScoresOptions::commandLineOptions();
}

std::variant<ScoresOptions, QString> ScoresSubcommand::read(CommandLine& line) const {
    return ScoresOptions::read(line);
}

// A new ScoresCommand for each run, writing to the context's streams and taking the context's
// program folder and PDF renderer.
int ScoresSubcommand::run(const ScoresOptions& options, CommandContext& context) const {
    return ScoresCommand(context.out, context.err, context.programFolder, context.pdf)
        .run(options);
}

} // namespace rostrix
