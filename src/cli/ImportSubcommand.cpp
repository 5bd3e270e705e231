#include "cli/ImportSubcommand.h"

#include "cli/CommandSettings.h"
#include "cli/ContestOutputs.h"
#include "cli/RunFiles.h"
#include "core/PilotEntry.h"
#include "core/TextFile.h"
#include "document/ContestDocumentFile.h"
#include "draw/ContestBalancer.h"
#include "draw/FairnessReportText.h"
#include "generation/GenerationDriver.h"
#include "publish/DrawCsv.h"

#include <QSet>

namespace rostrix {

namespace {

// A CSV larger than this is no draw a contest could hold.
constexpr qint64 LargestCsvBytes = 256 * 1024 * 1024;

QCommandLineOption textOption(const char* name, const char* valueName, const char* help) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help),
                              QString::fromLatin1(valueName));
}

// A contest file holds every pilot at most once a round; the first round
// that has one twice, else nothing.
std::optional<int> roundWithAPilotTwice(const ContestMatrix& matrix) {
    for (int round = 1; round <= matrix.rounds(); ++round) {
        QSet<qint16> seen;
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const qint16 pilot = matrix.at(round, heat, slot);
                if (pilot == EmptySlot)
                    continue;
                if (seen.contains(pilot))
                    return round;
                seen.insert(pilot);
            }
    }
    return std::nullopt;
}

// "1 round", "3 rounds".
QString counted(int count, const char* noun) {
    return QStringLiteral("%1 %2%3").arg(count).arg(QString::fromLatin1(noun),
                                                    count == 1 ? QString() : QStringLiteral("s"));
}

int failed(CommandContext& context, const QString& message) {
    context.err << QStringLiteral("rostrix-cli: ") << message << Qt::endl;
    return ExitCode::BadInput;
}

} // namespace

QString ImportSubcommand::summary() const {
    return QStringLiteral("reads a draw from CSV, lists its rule breaks and makes its contest "
                          "file and paperwork");
}

QString ImportSubcommand::description() const {
    return QStringLiteral(
        "Reads a draw made or changed elsewhere from a CSV file with the columns round,\n"
        "heat, place, pilot and frequency (number, zone and timekeeper when present), as\n"
        "--csv writes it. Rows that cannot be used are named by line and nothing is\n"
        "written. The draw is checked against the rules (frequencies in a heat, every\n"
        "pilot once a round, timekeepers not flying) and every break is listed; the\n"
        "draw is still taken.");
}

QList<QCommandLineOption> ImportSubcommand::options() const {
    return {
        CommonOptions::config(),
        CommonOptions::sharedFrequencies(),
        textOption("contest", "T", "contest name for the paperwork"),
        textOption("class", "T", "contest class for the paperwork"),
        textOption("director", "T", "contest director for the paperwork"),
        textOption("date", "T", "contest date for the paperwork"),
        textOption("save-contest", "FILE", "write the contest file (.rxc) to carry on later"),
        textOption("pdf", "FILE", "write printouts as PDF (page setup: configuration)"),
        QCommandLineOption(QStringLiteral("print"),
                           QStringLiteral("printouts in the PDF (default: rounds)"),
                           ContestOutputs::printoutNames().join(QLatin1Char(','))),
        textOption("html", "FILE", "write the contest page: one HTML file for phones and the web"),
    };
}

std::variant<ImportOptions, QString> ImportSubcommand::read(CommandLine& line) const {
    const QStringList files = line.positionals();
    if (files.isEmpty())
        return QStringLiteral("name the CSV file to import.");
    if (files.size() > 1)
        return QStringLiteral("import takes one CSV file (\"%1\" is one too many).").arg(files[1]);
    ImportOptions options;
    options.csvPath = files.first();
    options.configPath = line.configPath();
    options.sharedFrequencies = line.sharedFrequencies();
    options.info.name = line.value(QStringLiteral("contest")).value_or(QString());
    options.info.contestClass = line.value(QStringLiteral("class")).value_or(QString());
    options.info.director = line.value(QStringLiteral("director")).value_or(QString());
    options.info.date = line.value(QStringLiteral("date")).value_or(QString());
    options.saveContestPath = line.value(QStringLiteral("save-contest"));
    options.pdfPath = line.value(QStringLiteral("pdf"));
    options.htmlPath = line.value(QStringLiteral("html"));
    if (const auto printouts = line.value(QStringLiteral("print"))) {
        options.printouts = CommandLine::commaList(*printouts);
        for (const QString& printout : *options.printouts)
            if (!ContestOutputs::printoutNames().contains(printout))
                return QStringLiteral("--print: unknown printout \"%1\" (known: %2).")
                    .arg(printout, ContestOutputs::printoutNames().join(QLatin1Char(',')));
        if (options.printouts->isEmpty())
            return QStringLiteral("--print: name at least one of %1.")
                .arg(ContestOutputs::printoutNames().join(QLatin1Char(',')));
        if (!options.pdfPath)
            return QStringLiteral("--print needs --pdf FILE to print into.");
    }
    if (line.problem())
        return *line.problem();
    return options;
}

std::optional<QString> ImportSubcommand::fileClash(const ImportOptions& options) {
    RunFiles files;
    files.addInput(options.csvPath, QStringLiteral("the CSV file this run reads"));
    files.addInput(CommandSettings::pathFor(options.configPath), RunFiles::settingsRead());
    files.addOutput(options.saveContestPath.value_or(QString()), QStringLiteral("--save-contest"));
    files.addOutput(options.pdfPath.value_or(QString()), QStringLiteral("--pdf"));
    files.addOutput(options.htmlPath.value_or(QString()), QStringLiteral("--html"));
    return files.clash();
}

Contest ImportSubcommand::contestOf(const DrawCsvImport& imported, const ImportOptions& options) {
    Contest contest;
    contest.info = options.info;
    contest.drawn = imported.drawn;
    for (const PilotRecord& pilot : imported.drawn.pilots)
        contest.roster.append(PilotEntry::build(pilot.frequency, pilot.zone,
                                                pilot.name.section(QLatin1Char(' '), 0, 0),
                                                pilot.name.section(QLatin1Char(' '), 1)));
    contest.withdrawn = QList<bool>(imported.drawn.pilots.size(), false);
    contest.sharedFrequencies = options.sharedFrequencies.value_or(QStringList());
    DrawStep step;
    step.kind = DrawStep::Kind::Import;
    contest.steps.append(step);
    return contest;
}

int ImportSubcommand::run(const ImportOptions& options, CommandContext& context) const {
    if (const std::optional<QString> clash = fileClash(options))
        return failed(context, *clash);
    const std::optional<Settings> settings = CommandSettings::read(options.configPath, context.err);
    if (!settings)
        return ExitCode::BadInput;
    const QStringList shared = options.sharedFrequencies.value_or(settings->sharedFrequencies);
    // A row is a place: a file with more rows than a contest has places is
    // refused at the first row too many.
    const TextFile::LineLimit rows{
        GenerationDriver::LargestMatrixCells + 1,
        {FileError::applicationDefined().number,
         QStringLiteral("the file has more rows than a contest has places (%1), so it was not "
                        "read to the end.")
             .arg(GenerationDriver::LargestMatrixCells)}};
    const TextFile::ReadResult bytes =
        TextFile::readBytes(options.csvPath, nullptr, LargestCsvBytes, rows);
    if (const FileError* error = std::get_if<FileError>(&bytes))
        return failed(
            context,
            QStringLiteral("cannot read \"%1\": %2").arg(options.csvPath, error->description));
    const DrawCsvImport imported =
        DrawCsv::read(std::get<QByteArray>(bytes), FrequencyRule(shared));
    if (!imported.ok()) {
        context.err << QStringLiteral("rostrix-cli: cannot import \"%1\"; nothing was written:")
                           .arg(options.csvPath)
                    << Qt::endl;
        for (const QString& problem : imported.problems)
            context.err << QStringLiteral("  ") << problem << Qt::endl;
        return ExitCode::BadInput;
    }
    const ContestMatrix& matrix = imported.drawn.matrix;
    context.out << QStringLiteral("Imported %1: %2 of %3 of %4, %5.")
                       .arg(counted(imported.rows, "place"), counted(matrix.rounds(), "round"),
                            counted(matrix.heats(), "heat"),
                            counted(matrix.slotsPerHeat(), "place"),
                            counted(imported.drawn.pilotCount(), "pilot"))
                << Qt::endl;
    if (imported.breaks.isEmpty()) {
        context.out << QStringLiteral("The draw keeps the rules.") << Qt::endl;
    } else {
        context.out << QStringLiteral("The draw breaks the rules in %1:")
                           .arg(counted(static_cast<int>(imported.breaks.size()), "place"))
                    << Qt::endl;
        for (const QString& rule : imported.breaks)
            context.out << QStringLiteral("  ") << rule << Qt::endl;
    }

    // An imported draw starts a contest afresh: nothing before it to undo.
    ContestDocument document;
    document.reset(contestOf(imported, options));
    const Contest& contest = document.contest();
    if (options.saveContestPath) {
        if (const std::optional<int> round = roundWithAPilotTwice(contest.drawn.matrix))
            return failed(context, QStringLiteral("cannot write \"%1\": a contest file holds a "
                                                  "pilot once a round, and round %2 has one "
                                                  "twice. Mend the CSV and import it again.")
                                       .arg(*options.saveContestPath)
                                       .arg(*round));
        if (const std::optional<QString> error =
                ContestDocumentFile::save(document, *options.saveContestPath))
            return failed(
                context,
                QStringLiteral("cannot write \"%1\": %2").arg(*options.saveContestPath, *error));
        context.out << QStringLiteral("Contest saved to %1.").arg(*options.saveContestPath)
                    << Qt::endl;
    }
    ContestOutputSource source;
    source.drawn = &contest.drawn;
    source.info = contest.info;
    source.sharedFrequencies = shared;
    const ContestBalancer balancer(contest.drawn, shared, ZoneMode::None);
    source.fairness = balancer.measure();
    source.fairnessText = FairnessReportText::build(*source.fairness, balancer.roster().names);
    if (options.pdfPath) {
        int pages = 0;
        if (const auto problem = ContestOutputs::writePdf(
                *options.pdfPath, options.printouts.value_or(QStringList{QStringLiteral("rounds")}),
                source, context.pdf, options.configPath.value_or(QString()), pages))
            return failed(context, *problem);
        context.out << ContestOutputs::pdfSavedNote(*options.pdfPath, pages) << Qt::endl;
    }
    if (options.htmlPath) {
        if (const auto problem = ContestOutputs::writeHtml(*options.htmlPath, source))
            return failed(context, *problem);
        context.out << QStringLiteral("Contest page saved to %1.").arg(*options.htmlPath)
                    << Qt::endl;
    }
    return ExitCode::Success;
}

} // namespace rostrix
