#include "cli/FlyOffOptions.h"

#include "cli/CommandLine.h"
#include "cli/CommonOptions.h"
#include "scoring/FlyOffDraw.h"

namespace rostrix {

QList<QCommandLineOption> FlyOffOptions::commandLineOptions() {
    return {
        QCommandLineOption(QStringLiteral("pilots"),
                           QStringLiteral("the top N places of the preliminary standings go "
                                          "through (every pilot tied at the cut too)"),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("rounds"),
                           QStringLiteral("fly-off rounds, 1 to %1").arg(FlyOffDraw::LargestRoundCount),
                           QStringLiteral("M")),
        CommonOptions::sharedFrequencies(),
        QCommandLineOption(QStringLiteral("seed"),
                           QStringLiteral("the fly-off draw's random seed (default 1)"),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("out"),
                           QStringLiteral("write the contest with its fly-off (may be CONTEST.rxc "
                                          "itself, unless it changed meanwhile)"),
                           QStringLiteral("FILE.rxc")),
        QCommandLineOption(QStringLiteral("replace"),
                           QStringLiteral("draw the fly-off again although it has results (they "
                                          "are dropped)")),
        CommonOptions::json(),
        CommonOptions::config(),
    };
}

std::variant<FlyOffOptions, QString> FlyOffOptions::read(CommandLine& line) {
    FlyOffOptions options;
    const QStringList positionals = line.positionals();
    if (positionals.size() > 1)
        return QStringLiteral("Only one contest file can be given (\"%1\" and \"%2\").")
            .arg(positionals[0], positionals[1]);
    options.contestPath = positionals.value(0);
    const auto count = [&](const QString& option, int lowest, int highest) {
        const std::optional<QString> text = line.value(option);
        if (!text) {
            line.fail(QStringLiteral("--%1 is needed.").arg(option));
            return 0;
        }
        bool ok = false;
        const int value = text->trimmed().toInt(&ok);
        if (!ok || value < lowest || value > highest)
            line.fail(QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\".")
                          .arg(option, QString::number(lowest), QString::number(highest), *text));
        return value;
    };
    options.places = count(QStringLiteral("pilots"), 2, 32767);
    options.rounds = count(QStringLiteral("rounds"), 1, FlyOffDraw::LargestRoundCount);
    options.sharedFrequencies = line.sharedFrequencies();
    options.seed = line.seed();
    options.outPath = line.value(QStringLiteral("out"));
    options.configPath = line.configPath();
    options.replace = line.isSet(QStringLiteral("replace"));
    options.json = line.json();
    if (options.contestPath.isEmpty() && !line.problem())
        return QStringLiteral("No contest file given.");
    if (line.problem())
        return *line.problem();
    return options;
}

} // namespace rostrix
