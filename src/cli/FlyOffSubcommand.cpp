#include "cli/FlyOffSubcommand.h"

#include "cli/FlyOffCommand.h"

namespace rostrix {

QString FlyOffSubcommand::summary() const {
    return QStringLiteral("draws the fly-off of the best pilots of a scored contest");
}

QString FlyOffSubcommand::description() const {
    return QStringLiteral(
        "Takes the top N places of the preliminary standings (every pilot tied at the\n"
        "cut goes through) and draws M fly-off rounds for them: one heat, or as few as\n"
        "the frequencies allow. Fly-off scores start from zero and rank the finalists\n"
        "above the rest. --out keeps the fly-off in the contest file.");
}

QList<QCommandLineOption> FlyOffSubcommand::options() const {
    return FlyOffOptions::commandLineOptions();
}

std::variant<FlyOffOptions, QString> FlyOffSubcommand::read(CommandLine& line) const {
    return FlyOffOptions::read(line);
}

int FlyOffSubcommand::run(const FlyOffOptions& options, CommandContext& context) const {
    return FlyOffCommand(context.out, context.err).run(options);
}

} // namespace rostrix
