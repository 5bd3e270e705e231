/*
 * Describes the options of "generate" and turns a parsed command line into a GenerateOptions
 * value. parse lets CommandLine split the arguments against the option list plus help, then read
 * copies each value across as text, checks the names given to --sheets and --print, and applies
 * the rules that tie options together. Problems met while copying are recorded with line.fail and
 * only returned once every value is read; the checks between options come after that and return
 * their message at once.
 */
#include "cli/GenerateOptions.h"

#include "cli/CommandLine.h"
#include "cli/CommonOptions.h"
#include "cli/ContestOutputs.h"

namespace rostrix {

namespace {

// Names and value names are plain ASCII, but the help text is read as UTF-8 so any non-ASCII
// character in it prints as written.
QCommandLineOption valueOption(const char* name, const char* valueName, const char* help) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help),
                              QString::fromLatin1(valueName));
}

// With no value name the option is a flag, read back with isSet rather than value.
QCommandLineOption switchOption(const char* name, const char* help) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help));
}

// Every named item must be one of the known ones.
std::optional<QString> unknownItem(const QStringList& items, const QStringList& known,
                                   const char* option, const char* kind) {
    // Only the first unknown item is reported: with items rounds,foo against
    // rounds,all,scores,heats the message is --sheets: unknown sheet "foo" (known:
    // rounds,all,scores,heats). An empty item list finds nothing and gives nullopt.
    for (const QString& item : items)
        if (!known.contains(item))
            return QStringLiteral("%1: unknown %2 \"%3\" (known: %4).")
                .arg(QString::fromLatin1(option), QString::fromLatin1(kind), item,
                     known.join(QLatin1Char(',')));
    return std::nullopt;
}

} // namespace

// The order here is the order the known list is shown in by the unknown-sheet message.
QStringList GenerateOptions::sheetNames() {
    return {QStringLiteral("rounds"), QStringLiteral("all"), QStringLiteral("scores"),
            QStringLiteral("heats")};
}

QStringList GenerateOptions::printoutNames() {
    return ContestOutputs::printoutNames();
}

// The --print option is built directly rather than through valueOption so that its value name is
// the full comma-joined list of printout names. The help option is left out here; parse adds it.
QList<QCommandLineOption> GenerateOptions::commandLineOptions() {
    QList<QCommandLineOption> options{
        valueOption("rounds", "N", "rounds (default: the roster file's, 2 for .txt)"),
        valueOption("heats", "N", "heats per round (default: the roster file's, 2 for .txt)"),
        valueOption("contestants", "N", "places per heat (default: pilots over heats, rounded up)"),
        CommonOptions::maxIterations(),
        switchOption("raise-heats", "raise too few heats to the minimum instead of stopping"),
        valueOption("frequencies", "A01,B02,...",
                    "usable frequencies; pilots on others are removed (default: the "
                    "configuration's frequency list)"),
        CommonOptions::sharedFrequencies(),
        CommonOptions::config(),
        CommonOptions::json(),
        switchOption("round-cards", "print the round cards"),
        switchOption("heat-cards", "print the heat cards"),
        valueOption("save-matrix", "FILE", "write the matrix text file and the heat-card file"),
        valueOption("save-contest", "FILE", "write the contest file (.rxc) to carry on later"),
        valueOption("worksheet", "FILE", "write the matrix as a BIFF2 worksheet"),
        valueOption("xlsx", "FILE", "write the workbook"),
        valueOption("sheets", "rounds,all,scores,heats",
                    "workbook sheets (default: configuration)"),
        switchOption("freq-ch", "frequencies in the workbook's names"),
        switchOption("no-freq-ch", "no frequencies in the workbook's names"),
        valueOption("contest", "T", "contest name for the paperwork"),
        valueOption("class", "T", "contest class for the paperwork"),
        valueOption("date", "T", "contest date for the paperwork"),
        valueOption("pdf", "FILE", "write printouts as PDF (page setup: configuration)"),
        QCommandLineOption(QStringLiteral("print"),
                           QStringLiteral("printouts in the PDF (default: rounds; with "
                                          "--pilot, that pilot's day)"),
                           printoutNames().join(QLatin1Char(','))),
        valueOption("html", "FILE", "write the contest page: one HTML file for phones and the web"),
        valueOption("csv", "FILE", "write the draw as CSV (round, heat, place, pilot, ...)"),
        valueOption("meetings-csv", "FILE",
                    "write how often each pair of pilots meets as CSV (the Meetings table)"),
        valueOption("pilot", "NAME",
                    "print one pilot's day: his heats and places, with whom he "
                    "flies and how often he meets each other pilot (a name or a start number)"),
        switchOption("fairness", "print the draw fairness report"),
        switchOption("balanced", "balance the draw (meetings spread evenly)"),
        CommonOptions::seed(),
        CommonOptions::budget(),
        CommonOptions::zoneMode(),
    };
    // rules() gives a list of options, so it is appended after the initializer list rather than
    // placed inside it.
    options.append(CommonOptions::rules());
    return options;
}

// A failure of CommandLine's own parsing is returned before any value is read, so read only ever
// sees a line that parsed.
std::variant<GenerateOptions, QString> GenerateOptions::parse(const QStringList& arguments) {
    QList<QCommandLineOption> options = commandLineOptions();
    options.append(CommonOptions::help());
    CommandLine line(options);
    if (const std::optional<QString> problem = line.parse(arguments))
        return *problem;
    return read(line);
}

// Returns the options or the first message that applies, in this order: a second roster file, a
// problem recorded while copying values, then the checks between options.
std::variant<GenerateOptions, QString> GenerateOptions::read(CommandLine& line) {
    GenerateOptions options;
    const QStringList positionals = line.positionals();
    // Two or more positionals are refused, naming the first two; only one roster file is read per
    // run.
    if (positionals.size() > 1)
        return QStringLiteral("Only one roster file can be given (\"%1\" and \"%2\").")
            .arg(positionals[0], positionals[1]);
    // With no positional, value(0) gives an empty string; the missing-roster check below catches
    // it unless help was asked for.
    options.rosterPath = positionals.value(0);
    options.helpWanted = line.helpWanted();
    options.rounds = line.value(QStringLiteral("rounds"));
    options.heats = line.value(QStringLiteral("heats"));
    options.contestants = line.value(QStringLiteral("contestants"));
    options.maxIterations = line.maxIterations();
    options.raiseHeats = line.isSet(QStringLiteral("raise-heats"));
    // Left unset when not given, so the configuration's frequency list applies; an empty optional
    // is not the same as an empty list here.
    if (const auto frequencies = line.value(QStringLiteral("frequencies")))
        options.frequencies = CommandLine::commaList(*frequencies);
    options.sharedFrequencies = line.sharedFrequencies();
    options.configPath = line.configPath();
    options.json = line.json();
    options.roundCards = line.isSet(QStringLiteral("round-cards"));
    options.heatCards = line.isSet(QStringLiteral("heat-cards"));
    options.saveMatrixPath = line.value(QStringLiteral("save-matrix"));
    options.saveContestPath = line.value(QStringLiteral("save-contest"));
    options.worksheetPath = line.value(QStringLiteral("worksheet"));
    options.xlsxPath = line.value(QStringLiteral("xlsx"));
    // An unknown sheet name goes to line.fail rather than being returned, so reading carries on
    // and the message comes back at the line.problem() check.
    if (const auto sheets = line.value(QStringLiteral("sheets"))) {
        options.sheets = CommandLine::commaList(*sheets);
        if (const auto problem = unknownItem(*options.sheets, sheetNames(), "--sheets", "sheet"))
            line.fail(*problem);
    }
    // The later of --freq-ch and --no-freq-ch counts.
    if (const auto last = line.lastSet({QStringLiteral("freq-ch"), QStringLiteral("no-freq-ch")}))
        options.frequencyInNames = *last == QStringLiteral("freq-ch");
    options.contestName = line.value(QStringLiteral("contest"));
    options.contestClass = line.value(QStringLiteral("class"));
    options.date = line.value(QStringLiteral("date"));
    options.pdfPath = line.value(QStringLiteral("pdf"));
    // After splitting, an empty list is refused before any names are checked, so the message asks
    // for at least one printout name instead of reporting an unknown one.
    if (const auto printouts = line.value(QStringLiteral("print"))) {
        options.printouts = CommandLine::commaList(*printouts);
        if (options.printouts->isEmpty())
            line.fail(QStringLiteral("--print: name at least one of %1.")
                          .arg(printoutNames().join(QLatin1Char(','))));
        else if (const auto problem =
                     unknownItem(*options.printouts, printoutNames(), "--print", "printout"))
            line.fail(*problem);
    }
    options.htmlPath = line.value(QStringLiteral("html"));
    options.csvPath = line.value(QStringLiteral("csv"));
    options.meetingsCsvPath = line.value(QStringLiteral("meetings-csv"));
    options.pilot = line.value(QStringLiteral("pilot"));
    options.fairness = line.isSet(QStringLiteral("fairness"));
    options.balanced = line.isSet(QStringLiteral("balanced"));
    options.seed = line.seed();
    options.budget = line.budget();
    // The value is trimmed and lowercased, so " Strict " is stored as "strict".
    if (line.zoneMode())
        options.zoneMode = line.value(QStringLiteral("zone-mode"))->trimmed().toLower();
    options.rules = line.rules();
    // Everything recorded by line.fail, including the --sheets and --print checks above, surfaces
    // here before the checks between options run.
    if (line.problem())
        return *line.problem();

    // Both --seed and --budget only make sense for the balanced draw, so either one without
    // --balanced is refused.
    if (!options.balanced && (options.seed || options.budget))
        return QStringLiteral("--seed and --budget steer the balanced draw: add --balanced.");
    // With help asked for, a missing roster is allowed so the help text can be shown.
    if (options.rosterPath.isEmpty() && !options.helpWanted)
        return QStringLiteral("No roster file given.");
    // Checked before the default printout is filled in below, so only an explicit --print without
    // --pdf is refused; --pilot with no --pdf sets no printouts and passes.
    if (options.printouts && !options.pdfPath)
        return QStringLiteral("--print needs --pdf FILE to print into.");
    if (options.printouts && options.printouts->contains(QStringLiteral("pilot")) && !options.pilot)
        return QStringLiteral("--print pilot needs --pilot NAME: the pilot whose day to print.");
    // With a pilot named, his day is what the PDF holds unless --print says otherwise.
    if (options.pilot && options.pdfPath && !options.printouts)
        options.printouts = QStringList{QStringLiteral("pilot")};
    // By this point a named pilot with --pdf and no --print has been given the pilot printout.
    return options;
}

} // namespace rostrix
