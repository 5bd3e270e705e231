/*
 * Reads the command line of the scores command into a ScoresOptions, or into the text of what is
 * wrong with it. Each option is read in turn, and an unusable value is reported through line.fail
 * instead of ending the reading, so every option is checked before read hands back the problem the
 * line reports. Only two cases return a message of their own: a second contest file, which ends
 * the reading at once, and a missing contest file, which is checked last. commandLineOptions
 * builds the help from the same lists that read checks against.
 */
#include "cli/ScoresOptions.h"

#include "cli/CommandLine.h"
#include "cli/CommonOptions.h"
#include "scoring/ClassPresets.h"

namespace rostrix {

namespace {

// A missing option gives nullopt without a failure, so the caller can keep the contest's own
// setting; a value that is no number or lies outside lowest..highest also gives nullopt, but
// records a failure. The text is trimmed first, so " 3 " reads as 3, while --teams 1000 fails with
// "from 0 to 999".
std::optional<int> wholeNumber(CommandLine& line, const QString& option, int lowest, int highest) {
    const std::optional<QString> text = line.value(option);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest) {
        line.fail(QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\".")
                      .arg(option, QString::number(lowest), QString::number(highest), *text));
        return std::nullopt;
    }
    return value;
}

} // namespace

// The names --print accepts, in the order the help and the error texts list them.
QStringList ScoresOptions::printoutNames() {
    return {QStringLiteral("standings"), QStringLiteral("rounds"), QStringLiteral("teams")};
}

// The class names and the printout names in the help come from the same lists read checks, so the
// help cannot name a choice that read refuses.
QList<QCommandLineOption> ScoresOptions::commandLineOptions() {
    return {
        QCommandLineOption(QStringLiteral("import"),
                           QStringLiteral("results to take in: round,pilot,raw,penalty per line "
                                          "(pilot by name or number, raw a score, DNS or NF)"),
                           QStringLiteral("FILE.csv")),
        QCommandLineOption(QStringLiteral("class"),
                           QStringLiteral("score by this class's rules: %1")
                               .arg(ClassPresets::names().join(QStringLiteral(", "))),
                           QStringLiteral("NAME")),
        QCommandLineOption(QStringLiteral("discards"),
                           QStringLiteral("worst round scores each pilot drops (default: the "
                                          "contest's, 0)"),
                           QStringLiteral("D")),
        QCommandLineOption(QStringLiteral("teams"),
                           QStringLiteral("team standings from the best T pilots of each zone; 0 "
                                          "turns them off"),
                           QStringLiteral("T")),
        QCommandLineOption(QStringLiteral("normalise"),
                           QStringLiteral("round scores as 1000 x raw / the heat's best, or the "
                                          "raw score (default: the contest's, on)"),
                           QStringLiteral("on|off")),
        QCommandLineOption(QStringLiteral("out"),
                           QStringLiteral("write the contest with its scores (may be CONTEST.rxc "
                                          "itself, unless it changed meanwhile)"),
                           QStringLiteral("FILE.rxc")),
        CommonOptions::json(),
        QCommandLineOption(QStringLiteral("pdf"), QStringLiteral("write the printouts to a PDF file"),
                           QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("print"),
                           QStringLiteral("printouts in the PDF: %1 (default: %2)")
                               .arg(printoutNames().join(QLatin1Char(',')), defaultPrintout()),
                           QStringLiteral("LIST")),
        QCommandLineOption(QStringLiteral("export"),
                           QStringLiteral("write every result as CSV, as --import reads it"),
                           QStringLiteral("FILE.csv")),
        QCommandLineOption(QStringLiteral("html"),
                           QStringLiteral("write the contest page with the standings and round "
                                          "scores"),
                           QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("csv"),
                           QStringLiteral("write the draw with each place's result as CSV"),
                           QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("xlsx"),
                           QStringLiteral("write the workbook with the score sheet filled with "
                                          "the results and totals (other sheets: configuration)"),
                           QStringLiteral("FILE")),
        CommonOptions::config(),
    };
}

std::variant<ScoresOptions, QString> ScoresOptions::read(CommandLine& line) {
    ScoresOptions options;
    const QStringList positionals = line.positionals();
    // Returns at once, before any option is read, and names only the first two files.
    if (positionals.size() > 1)
        return QStringLiteral("Only one contest file can be given (\"%1\" and \"%2\").")
            .arg(positionals[0], positionals[1]);
    // With no file given this is an empty string; that case is reported only after every option
    // has been checked.
    options.contestPath = positionals.value(0);
    options.importPath = line.value(QStringLiteral("import"));
    // An unknown class is recorded as a failure and still stored, but read then returns the
    // failure instead of the options.
    if (const std::optional<QString> name = line.value(QStringLiteral("class"))) {
        if (!ClassPresets::named(*name))
            line.fail(QStringLiteral("--class: no class is called \"%1\" (known: %2).")
                          .arg(*name, ClassPresets::names().join(QStringLiteral(", "))));
        options.className = name;
    }
    options.discards = wholeNumber(line, QStringLiteral("discards"), 0, 32766);
    options.teams = wholeNumber(line, QStringLiteral("teams"), 0, 999);
    // Trimmed and lowered first, so " ON " turns normalising on; any other word records a failure
    // and leaves the value unset.
    if (const std::optional<QString> normalise = line.value(QStringLiteral("normalise"))) {
        const QString word = normalise->trimmed().toLower();
        if (word == QStringLiteral("on"))
            options.normalise = true;
        else if (word == QStringLiteral("off"))
            options.normalise = false;
        else
            line.fail(QStringLiteral("--normalise takes on or off, not \"%1\".").arg(*normalise));
    }
    options.outPath = line.value(QStringLiteral("out"));
    options.json = line.json();
    options.pdfPath = line.value(QStringLiteral("pdf"));
    // Each unknown name fails on its own, and so does --print without --pdf. For example, "--print
    // rounds,laps" with no --pdf records two failures.
    if (const std::optional<QString> printouts = line.value(QStringLiteral("print"))) {
        options.printouts = CommandLine::commaList(*printouts);
        if (options.printouts.isEmpty())
            line.fail(QStringLiteral("--print: name at least one of %1.")
                          .arg(printoutNames().join(QLatin1Char(','))));
        for (const QString& name : options.printouts)
            if (!printoutNames().contains(name))
                line.fail(QStringLiteral("--print: unknown printout \"%1\" (known: %2).")
                              .arg(name, printoutNames().join(QLatin1Char(','))));
        if (!options.pdfPath)
            line.fail(QStringLiteral("--print goes with --pdf FILE."));
    } else {
        // Without --print the list is just the standings, whether or not a PDF is asked for.
        options.printouts = {defaultPrintout()};
    }
    options.exportPath = line.value(QStringLiteral("export"));
    options.htmlPath = line.value(QStringLiteral("html"));
    options.csvPath = line.value(QStringLiteral("csv"));
    options.xlsxPath = line.value(QStringLiteral("xlsx"));
    options.configPath = line.configPath();
    // Problems with the options come before the missing contest file, so "No contest file given."
    // appears only when every option could be used.
    if (line.problem())
        return *line.problem();
    if (options.contestPath.isEmpty())
        return QStringLiteral("No contest file given.");
    return options;
}

} // namespace rostrix
