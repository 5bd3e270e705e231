/*
 * Runs "scores" on a saved contest: it opens the contest, applies scoring settings from the
 * command line, may import results from CSV, prints the standings, writes the outputs asked for
 * and may save the contest back. Clashes between files are checked before anything is opened. Each
 * step that fails ends the run with BadInput, so files already written stay and later ones are not
 * written. Every change goes into the in-memory document through ContestEdits. The contest file
 * itself changes only through --out, guarded by the stamp taken when the file was read. With
 * --json, standard output carries only the standings JSON and every note goes to standard error.
 */
#include "cli/ScoresCommand.h"

#include "cli/BatchMessages.h"
#include "cli/CommandSettings.h"
#include "cli/ContestOutputs.h"
#include "cli/ContestWriteBack.h"
#include "cli/ExitCode.h"
#include "cli/RunFiles.h"
#include "cli/ScoreTablesText.h"
#include "contest/DrawFairness.h"
#include "contest/DrawReplay.h"
#include "core/DrawFingerprint.h"
#include "core/MessageLog.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"
#include "document/ContestDocumentFile.h"
#include "document/ContestEdits.h"
#include "excel/ExcelExporter.h"
#include "paper/PageFrame.h"
#include "paper/PaperCatalog.h"
#include "paper/PaperSetupStore.h"
#include "paper/PdfRenderer.h"
#include "publish/ContestPublication.h"
#include "scoring/ClassPresets.h"
#include "scoring/ScoresCsv.h"
#include "scoring/StandingsJson.h"
#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"

#include <QDate>
#include <QJsonDocument>

namespace rostrix {

namespace {

// The command line's printout names and the printouts they are.
PaperKind paperKindOf(const QString& name) {
    if (name == QStringLiteral("rounds"))
        return PaperKind::RoundScores;
    if (name == QStringLiteral("teams"))
        return PaperKind::TeamStandings;
    // Any name other than "rounds" and "teams" gives the standings printout.
    return PaperKind::Standings;
}

} // namespace

int ScoresCommand::fail(const QString& message) {
    // Every failure returns BadInput. Methods that return bool call this for its message and drop
    // the value.
    m_err << QStringLiteral("rostrix-cli: ") << message << Qt::endl;
    return ExitCode::BadInput;
}

void ScoresCommand::note(const ScoresOptions& options, const QString& text) {
    // With --json, standard output holds the JSON alone.
    (options.json ? m_err : m_out) << text << Qt::endl;
}

ScoringSettings ScoresCommand::settingsFor(const ScoresOptions& options,
                                           const ScoringSettings& saved) {
    // The run starts from the contest's saved settings, and each option given replaces only its
    // own part.
    ScoringSettings settings = saved;
    if (options.className)
        if (const std::optional<ScoringClass> preset = ClassPresets::named(*options.className))
            settings.scoringClass = *preset;
    settings.discards = options.discards.value_or(settings.discards);
    if (options.teams) {
        // A team count of 0 or below turns teams off and keeps the saved team size; --teams 3
        // turns teams on with teams of 3.
        settings.teams = *options.teams > 0;
        if (settings.teams)
            settings.teamSize = *options.teams;
    }
    settings.normalise = options.normalise.value_or(settings.normalise);
    return settings;
}

std::optional<QString> ScoresCommand::fileClash(const ScoresOptions& options) const {
    RunFiles files;
    // The contest may be written back over itself: that write is guarded by
    // what the file held when it was read.
    files.addInput(options.contestPath, RunFiles::contestRead(), QStringLiteral("--out"));
    // Options that were not given come in as empty strings, which RunFiles drops.
    files.addInput(options.importPath.value_or(QString()),
                   QStringLiteral("the results file this run reads"));
    files.addInput(CommandSettings::pathFor(options.configPath), RunFiles::settingsRead());
    files.addOutput(options.outPath.value_or(QString()), QStringLiteral("--out"));
    files.addOutput(options.pdfPath.value_or(QString()), QStringLiteral("--pdf"));
    files.addOutput(options.exportPath.value_or(QString()), QStringLiteral("--export"));
    files.addOutput(options.htmlPath.value_or(QString()), QStringLiteral("--html"));
    files.addOutput(options.csvPath.value_or(QString()), QStringLiteral("--csv"));
    // The workbook template counts as an input only when a workbook is being written.
    if (options.xlsxPath)
        files.addInput(ExcelExporter::templatePath(m_programFolder), RunFiles::templateRead());
    files.addOutput(options.xlsxPath.value_or(QString()), QStringLiteral("--xlsx"));
    return files.clash();
}

bool ScoresCommand::importResults(const QString& path, ContestDocument& document) {
    const Contest& contest = document.contest();
    // A row is one pilot's result in one round: a file with more rows than
    // the contest has results is refused at the first row too many.
    const qint64 results =
        static_cast<qint64>(contest.drawn.pilotCount()) * view(contest).allRounds();
    const TextFile::LineLimit rows{
        results + 1,
        {FileError::applicationDefined().number,
         QStringLiteral("the file has more rows than the contest has results (%1), so it was "
                        "not read to the end.")
             .arg(results)}};
    const TextFile::ReadResult bytes = TextFile::readBytes(path, nullptr, -1, rows);
    if (const FileError* error = std::get_if<FileError>(&bytes)) {
        fail(QStringLiteral("cannot read \"%1\": %2").arg(path, error->description));
        return false;
    }
    const ScoresCsv::Import import =
        ScoresCsv::read(TextCodec::decode(std::get<QByteArray>(bytes)), view(contest));
    // Every problem is printed with its line number, and nothing from the file is applied: the
    // import is all or nothing.
    if (!import.ok()) {
        for (const ScoresCsv::Problem& problem : import.problems)
            m_err << QStringLiteral("rostrix-cli: %1, line %2: %3")
                         .arg(path, QString::number(problem.line), problem.reason)
                  << Qt::endl;
        m_err << QStringLiteral("rostrix-cli: no result of \"%1\" was taken and nothing was "
                                "written.")
                     .arg(path)
              << Qt::endl;
        return false;
    }
    // applied merges the imported results into the current scores, and the change is recorded as
    // one edit named "Import Results".
    ContestEdits::changeScores(document, QStringLiteral("Import Results"),
                               ScoresCsv::applied(contest.scores, import));
    return true;
}

void ScoresCommand::printStandings(const ScoresOptions& options, const Standings& standings,
                                   const Contest& contest) {
    if (options.json) {
        // The whole standings are one compact JSON line, which is all standard output holds with
        // --json.
        m_out << QString::fromUtf8(QJsonDocument(StandingsJson::write(standings, contest.drawn))
                                       .toJson(QJsonDocument::Compact))
              << Qt::endl;
        return;
    }
    std::vector<ScoreTable> tables = ScorePrintouts::standings(standings, contest.drawn);
    // The settings read here are the ones already changed by the options, so --teams alone is
    // enough to add the team tables.
    if (contest.scores.settings.teams)
        for (ScoreTable& table : ScorePrintouts::teams(standings, contest.drawn))
            tables.push_back(std::move(table));
    m_out << ScoreTablesText::text(tables);
    m_out.flush();
}

bool ScoresCommand::writeExport(const ScoresOptions& options, const Contest& contest) {
    if (const auto error =
            TextFile::writeTextAtomically(*options.exportPath, ScoresCsv::write(view(contest)))) {
        fail(
            QStringLiteral("cannot write \"%1\": %2").arg(*options.exportPath, error->description));
        return false;
    }
    note(options, QStringLiteral("Results saved to %1.").arg(*options.exportPath));
    return true;
}

bool ScoresCommand::writePdf(const ScoresOptions& options, const Standings& standings,
                             const Contest& contest) {
    // m_pdf is null when the program was built without PDF output.
    if (m_pdf == nullptr) {
        fail(QStringLiteral("this program was built without PDF output."));
        return false;
    }
    const std::vector<RoundGrid> grids = PaperCatalog::roundGrids(contest.drawn);
    PaperSource source;
    source.contest = &contest.drawn;
    source.info = contest.info;
    source.subtitle = PageFrame::subtitleFor(contest.info);
    // A blank or whitespace-only subtitle is replaced by today's date as day.month.year with two
    // digits each for day and month.
    if (source.subtitle.trimmed().isEmpty())
        source.subtitle = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // source only points at grids and standings, which live until this method returns, so every
    // printout is built before then.
    source.grids = &grids;
    source.standings = &standings;
    source.fingerprint = DrawFingerprint::of(contest.drawn, DrawReplay::seedOf(contest)).text();
    // The page setup comes from the --config file, or from the default configuration location when
    // none is given.
    const PageSetup setup = PaperSetupStore::read(
        IniFile(options.configPath.value_or(ConfigurationLocation::filePath())));
    PrintedDocument document;
    // Printouts are appended in the order given on the command line. The first one that cannot be
    // built stops the run before any PDF is written.
    for (const QString& name : options.printouts) {
        const auto built = PaperCatalog::build(paperKindOf(name), source, setup, m_pdf->metrics());
        if (const QString* problem = std::get_if<QString>(&built)) {
            fail(QStringLiteral("cannot print %1: %2").arg(name, *problem));
            return false;
        }
        document.append(std::get<PrintedDocument>(built));
    }
    // Rendering starts only after every printout has been built, and a failed render writes no
    // file.
    const std::optional<QByteArray> bytes = m_pdf->render(document);
    if (!bytes) {
        fail(QStringLiteral("cannot make the PDF of \"%1\".").arg(*options.pdfPath));
        return false;
    }
    if (const auto error = TextFile::writeBytesAtomically(*options.pdfPath, *bytes)) {
        fail(QStringLiteral("cannot write \"%1\": %2").arg(*options.pdfPath, error->description));
        return false;
    }
    note(options, QStringLiteral("PDF saved to %1 (%2 pages).")
                      .arg(*options.pdfPath)
                      .arg(document.pageCount()));
    return true;
}

bool ScoresCommand::writePublished(const ScoresOptions& options, const Contest& contest) {
    // Before the first result the page and the CSV are those of the draw.
    const std::optional<Standings> standings = ContestPublication::standingsOf(view(contest));
    ContestOutputSource source;
    source.drawn = &contest.drawn;
    source.info = contest.info;
    source.seed = DrawReplay::seedOf(contest);
    source.sharedFrequencies = contest.sharedFrequencies;
    source.rules = contest.rules;
    source.standings = standings ? &*standings : nullptr;
    if (options.htmlPath) {
        // The figures the window's page shows: the pilots still on the
        // roster.
        source.fairness = DrawFairness(contest.drawn, contest.withdrawn,
                                       contest.sharedFrequencies, ZoneMode::None)
                              .measure();
        if (const auto problem = ContestOutputs::writeHtml(*options.htmlPath, source)) {
            fail(*problem);
            return false;
        }
        note(options, QStringLiteral("Contest page saved to %1.").arg(*options.htmlPath));
    }
    // If --html fails, the CSV is not attempted.
    if (options.csvPath) {
        if (const auto problem = ContestOutputs::writeCsv(*options.csvPath, source)) {
            fail(*problem);
            return false;
        }
        note(options, QStringLiteral("Draw saved as CSV to %1.").arg(*options.csvPath));
    }
    return true;
}

bool ScoresCommand::writeWorkbook(const ScoresOptions& options, const Standings& standings,
                                  const Contest& contest) {
    // read is handed m_err for its own messages; on failure this returns false without calling
    // fail.
    const std::optional<Settings> settings = CommandSettings::read(options.configPath, m_err);
    if (!settings)
        return false;
    // The sheets the configuration chooses, the score sheet always: it is
    // what this workbook is written for.
    ExportChoices choices = settings->exportChoices;
    choices.scoreSheet = true;
    choices.showWorkbook = false; // a batch run never opens a window
    BatchMessages messages;
    MessageLog log;
    ExcelExporter exporter(messages, log);
    exporter.setStandings(&standings);
    const ExportResult exported = exporter.exportWorkbook(contest.drawn, contest.info, choices,
                                                          m_programFolder, *options.xlsxPath);
    if (exported.outcome != ExportResult::Outcome::Saved) {
        // Messages the exporter showed are preferred, and the log's status is used only when it
        // showed none.
        fail(!messages.shown().isEmpty() ? messages.takeTexts() : log.status());
        return false;
    }
    note(options, QStringLiteral("Workbook saved to %1.").arg(exported.fileName));
    return true;
}

int ScoresCommand::run(const ScoresOptions& options) {
    // Clashes are checked before the contest is opened, so a clash leaves every file untouched.
    if (const std::optional<QString> clash = fileClash(options))
        return fail(*clash);
    FileStamp readStamp;
    ContestDocument document;
    // readStamp records the contest as it was read, and the write-back below compares against it.
    if (const std::optional<QString> problem =
            ContestDocumentFile::open(document, options.contestPath, &readStamp))
        return fail(QStringLiteral("cannot open the contest \"%1\": %2")
                        .arg(options.contestPath, *problem));
    const ContestScores& scores = document.contest().scores;
    // This edit is made even when no scoring option was given, in which case settingsFor returns
    // the saved settings unchanged. It comes before the import so that the standings use the new
    // settings.
    ContestEdits::changeScores(document, QStringLiteral("Scoring Settings"),
                               scores.withSettings(settingsFor(options, scores.settings)));
    // importResults has already printed its messages, so this only returns.
    if (options.importPath && !importResults(*options.importPath, document))
        return ExitCode::BadInput;
    // The reference is taken after the import, so everything below sees the imported scores.
    const Contest& contest = document.contest();

    // The standings are computed once and shared by the printout, the PDF and the workbook.
    const Standings standings = Standings::of(view(contest));
    printStandings(options, standings, contest);
    if (options.exportPath && !writeExport(options, contest))
        return ExitCode::BadInput;
    if (options.pdfPath && !writePdf(options, standings, contest))
        return ExitCode::BadInput;
    // writePublished is called every time; it writes nothing when neither --html nor --csv was
    // given.
    if (!writePublished(options, contest))
        return ExitCode::BadInput;
    if (options.xlsxPath && !writeWorkbook(options, standings, contest))
        return ExitCode::BadInput;
    // The contest is saved last, only after every other output has succeeded; with --json its
    // notes go to standard error.
    if (options.outPath)
        return ContestWriteBack::save(
            {*options.outPath, options.contestPath, readStamp, QStringLiteral("the scores")},
            document, options.json ? m_err : m_out, m_err);
    return ExitCode::Success;
}

} // namespace rostrix
