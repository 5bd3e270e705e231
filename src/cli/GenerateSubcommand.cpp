/*
 * Plugs the generate command into the subcommand set: the summary and description feed the help,
 * options and reading are left to GenerateOptions, and run hands the context's streams, program
 * folder and PDF renderer to a GenerateCommand.
 */
#include "cli/GenerateSubcommand.h"

#include "cli/GenerateCommand.h"

namespace rostrix {

QString GenerateSubcommand::summary() const {
    return QStringLiteral("draws the contest matrix of a roster and makes its paperwork");
}

QString GenerateSubcommand::description() const {
    return QStringLiteral(
        "Generates the contest matrix of a roster (.rx2 or older-format .txt file) and prints\n"
        "it; the paperwork asked for is made only when every round was placed.");
}

QList<QCommandLineOption> GenerateSubcommand::options() const {
    return GenerateOptions::commandLineOptions();
}

std::variant<GenerateOptions, QString> GenerateSubcommand::read(CommandLine& line) const {
    return GenerateOptions::read(line);
}

// A new GenerateCommand is built for each run, so the fairness, seed and pilot texts it keeps
// never carry over from one run to the next.
int GenerateSubcommand::run(const GenerateOptions& options, CommandContext& context) const {
    return GenerateCommand(context.out, context.err, context.programFolder, context.pdf)
        .run(options);
}

} // namespace rostrix
