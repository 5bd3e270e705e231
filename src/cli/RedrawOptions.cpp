/*
 * Builds and reads the command line of "redraw". commandLineOptions lists the flags, and parse
 * adds help and runs a CommandLine over the arguments. read then turns the parsed line into a
 * RedrawOptions or the message of what is wrong. Problems with single values are recorded through
 * line.fail while reading goes on, and they are returned together once every option has been read.
 * Only after that come the checks that tie options together: a contest file, --from-round, the
 * balanced-only flags, and --print with --pdf.
 */
#include "cli/RedrawOptions.h"

#include "cli/CommandLine.h"
#include "cli/CommonOptions.h"
#include "cli/ContestOutputs.h"
#include "cli/RedrawSubcommand.h"
#include "generation/GenerationDriver.h"

namespace rostrix {

QString RedrawOptions::usage() {
    // The usage text is the subcommand's help, which is built from the same commandLineOptions
    // list, so the help and the parser cannot list different flags.
    return RedrawSubcommand().helpText();
}

QList<QCommandLineOption> RedrawOptions::commandLineOptions() {
    // This list serves both parse and RedrawSubcommand::options, so a flag added here is both
    // accepted and shown in the help.
    QList<QCommandLineOption> options{
        QCommandLineOption(QStringLiteral("from-round"),
                           QStringLiteral("first round to draw again (rounds before it are kept)"),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("roster"),
                           QStringLiteral("the current roster (default: the contest's own)"),
                           QStringLiteral("ROSTER.rx2")),
        QCommandLineOption(QStringLiteral("balanced"),
                           QStringLiteral("draw the later rounds with the balanced draw")),
        CommonOptions::seed(),
        CommonOptions::budget(),
        CommonOptions::zoneMode(),
        CommonOptions::sharedFrequencies(),
        QCommandLineOption(
            QStringLiteral("max-iterations"),
            QStringLiteral("placement passes a round may take, 1 to 32767 (default: the "
                           "contest's limit)"),
            QStringLiteral("N")),
        CommonOptions::config(),
        QCommandLineOption(QStringLiteral("out"),
                           QStringLiteral("write the redrawn contest (may be CONTEST.rxc itself, "
                                          "unless it changed meanwhile)"),
                           QStringLiteral("FILE.rxc")),
        QCommandLineOption(QStringLiteral("pdf"),
                           QStringLiteral("write printouts of the redrawn contest as PDF"),
                           QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("print"),
                           QStringLiteral("printouts in the PDF (default: rounds)"),
                           ContestOutputs::printoutNames().join(QLatin1Char(','))),
        QCommandLineOption(QStringLiteral("html"),
                           QStringLiteral("write the contest page of the redrawn contest"),
                           QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("csv"),
                           QStringLiteral("write the redrawn draw as CSV"), QStringLiteral("FILE")),
        CommonOptions::json(),
    };
    // The rules options go after every other flag, so they come last in the help.
    options.append(CommonOptions::rules());
    return options;
}

std::variant<RedrawOptions, QString> RedrawOptions::parse(const QStringList& arguments) {
    QList<QCommandLineOption> options = commandLineOptions();
    // Help is added only for this standalone parse; commandLineOptions leaves it out, as the
    // header says.
    options.append(CommonOptions::help());
    CommandLine line(options);
    // A problem found by the parser itself, such as an unknown flag or a flag missing its value,
    // is returned before any value is read.
    if (const std::optional<QString> problem = line.parse(arguments))
        return *problem;
    return read(line);
}

std::variant<RedrawOptions, QString> RedrawOptions::read(CommandLine& line) {
    RedrawOptions options;
    options.helpWanted = line.helpWanted();
    // A request for help returns at once, so "redraw --help" is not refused for lacking a contest
    // file or --from-round.
    if (options.helpWanted)
        return options;
    const QStringList positionals = line.positionals();
    // Only the first two positionals are named in the message: for "redraw a.rxc b.rxc c.rxc" it
    // names a.rxc and b.rxc.
    if (positionals.size() > 1)
        return QStringLiteral("Only one contest file can be given (\"%1\" and \"%2\").")
            .arg(positionals[0], positionals[1]);
    // value(0) gives an empty string when no positional was given; that case is reported as "No
    // contest file given." further down.
    options.contestPath = positionals.value(0);
    if (const auto round = line.value(QStringLiteral("from-round"))) {
        bool ok = false;
        // toInt sets ok to false on text such as "2x" or "1.5". That, or a number below 1 such as
        // 0 or -2, is recorded with line.fail, and reading continues.
        options.fromRound = round->toInt(&ok);
        if (!ok || options.fromRound < 1)
            line.fail(QStringLiteral("--from-round needs a round number from 1 up, not \"%1\".")
                          .arg(*round));
    }
    options.rosterPath = line.value(QStringLiteral("roster"));
    options.balanced = line.isSet(QStringLiteral("balanced"));
    options.seed = line.seed();
    options.budget = line.budget();
    if (line.zoneMode())
        options.zoneMode = line.value(QStringLiteral("zone-mode"))->trimmed().toLower();
    options.sharedFrequencies = line.sharedFrequencies();
    options.rules = line.rules();
    if (const auto limit = line.maxIterations()) {
        // A limit that countOf cannot accept gives an empty optional; the help gives the range as
        // 1 to 32767. countProblem words the message that names the rejected value.
        options.maxIterations = GenerationDriver::countOf(*limit);
        if (!options.maxIterations)
            line.fail(GenerationDriver::countProblem(QStringLiteral("iteration limit"), *limit));
    }
    options.configPath = line.configPath();
    options.outPath = line.value(QStringLiteral("out"));
    options.pdfPath = line.value(QStringLiteral("pdf"));
    if (const auto printouts = line.value(QStringLiteral("print"))) {
        // Every name in the comma list must be one of printoutNames, and a list that comes out
        // empty is refused as well.
        options.printouts = CommandLine::commaList(*printouts);
        for (const QString& printout : *options.printouts)
            if (!ContestOutputs::printoutNames().contains(printout))
                line.fail(QStringLiteral("--print: unknown printout \"%1\" (known: %2).")
                              .arg(printout, ContestOutputs::printoutNames().join(QLatin1Char(','))));
        if (options.printouts->isEmpty())
            line.fail(QStringLiteral("--print: name at least one of %1.")
                          .arg(ContestOutputs::printoutNames().join(QLatin1Char(','))));
    }
    options.htmlPath = line.value(QStringLiteral("html"));
    options.csvPath = line.value(QStringLiteral("csv"));
    options.json = line.json();
    // Problems recorded while reading values are reported before the checks below, so a bad value
    // wins over a missing contest file.
    if (line.problem())
        return *line.problem();
    if (options.contestPath.isEmpty())
        return QStringLiteral("No contest file given.");
    // fromRound is still 0 only when --from-round was not given, because a given value below 1 has
    // already failed above.
    if (options.fromRound == 0)
        return QStringLiteral("--from-round N is needed.");
    // These three flags only steer the balanced draw, so without --balanced they are refused
    // rather than silently dropped.
    if ((options.seed || options.budget || options.zoneMode) && !options.balanced)
        return QStringLiteral("--seed, --budget and --zone-mode go with --balanced.");
    // --print only chooses which pages go into the PDF, so it means nothing without --pdf.
    if (options.printouts && !options.pdfPath)
        return QStringLiteral("--print needs --pdf FILE to print into.");
    return options;
}

} // namespace rostrix
