#include "cli/RedrawCommand.h"

#include "cli/BatchMessages.h"
#include "cli/CommandSettings.h"
#include "cli/ContestOutputs.h"
#include "cli/ExitCode.h"
#include "cli/MatrixReport.h"
#include "cli/RulesJson.h"
#include "cli/RunFiles.h"
#include "contest/DrawFairness.h"
#include "contest/ContestRoster.h"
#include "contest/DrawReplay.h"
#include "draw/ContestBalancer.h"
#include "draw/FairnessReportText.h"
#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "core/RosterInUse.h"
#include "core/WriteErrors.h"
#include "document/ContestDocumentFile.h"
#include "document/ContestEdits.h"
#include "generation/ContestSizing.h"
#include "generation/GenerationDriver.h"
#include "publish/ContestPublication.h"
#include "storage/ConfigurationLoader.h"
#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"
#include "storage/PilotListFile.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rostrix {

namespace {

PilotLists listsOf(const QStringList& entries) {
    PilotLists lists;
    lists.addToMaster(entries);
    lists.rebuild();
    return lists;
}

} // namespace

int RedrawCommand::fail(const QString& message) {
    m_err << QStringLiteral("rostrix-cli: ") << message << Qt::endl;
    return ExitCode::BadInput;
}

std::optional<QStringList> RedrawCommand::readRoster(const QString& path) {
    BatchMessages messages;
    MessageLog log;
    const PilotListLoadResult loaded = PilotListFile::load(path, messages, log);
    if (!loaded.loaded) {
        fail(QStringLiteral("cannot read \"%1\": %2")
                 .arg(path, !messages.shown().isEmpty() ? messages.takeTexts() : log.status()));
        return std::nullopt;
    }
    return listsOf(loaded.document.entries).visible();
}

QJsonObject RedrawCommand::json(const RedrawResult& result, int fromRound) {
    const Contest& contest = result.contest;
    GenerationResult run;
    run.outcome = result.outcome == RedrawResult::Outcome::Completed ? GenerationOutcome::Completed
                                                                     : GenerationOutcome::OverLimit;
    run.roundIterations = result.roundIterations;
    run.largestIterations = result.largestIterations;
    run.minimumHeats = ContestSizing::minimumHeats(PilotEntry::records(contest.roster));
    run.rounds = contest.rounds();
    run.heats = contest.heats();
    run.contestants = contest.contestants();
    run.iterationLimit = contest.iterationLimit;
    QJsonObject object = MatrixReport::json(
        contest.drawn, run, listsOf(contest.roster).conflictBoundary(), result.message);
    QJsonArray pilots = object.value(QStringLiteral("pilots")).toArray();
    for (qsizetype i = 0; i < pilots.size(); ++i)
        if (contest.isWithdrawn(static_cast<int>(i))) {
            QJsonObject pilot = pilots[i].toObject();
            pilot.insert(QStringLiteral("withdrawn"), true);
            pilots[i] = pilot;
        }
    object.insert(QStringLiteral("pilots"), pilots);
    object.insert(QStringLiteral("fromRound"), fromRound);
    object.insert(QStringLiteral("flownRounds"), contest.flownRounds);
    return object;
}

std::optional<QString> RedrawCommand::fileClash(const RedrawOptions& options) {
    RunFiles files;
    // The contest may be written back over itself by --out (and only by
    // it): that write is guarded by what the file held when it was read.
    files.addInput(options.contestPath, RunFiles::contestRead(), QStringLiteral("--out"));
    files.addInput(options.rosterPath.value_or(QString()), RunFiles::rosterInUse());
    files.addInput(CommandSettings::pathFor(options.configPath), RunFiles::settingsRead());
    files.addOutput(options.outPath.value_or(QString()), QStringLiteral("--out"));
    files.addOutput(options.pdfPath.value_or(QString()), QStringLiteral("--pdf"));
    files.addOutput(options.htmlPath.value_or(QString()), QStringLiteral("--html"));
    files.addOutput(options.csvPath.value_or(QString()), QStringLiteral("--csv"));
    return files.clash();
}

int RedrawCommand::writeContest(const RedrawOptions& options, ContestDocument& document,
                                const FileStamp& readStamp) {
    // Written back over the contest it read: only when nobody changed that
    // file meanwhile (another redraw, a hand edit).
    const bool overItself = RunFiles::sameFile(*options.outPath, options.contestPath);
    const std::optional<QString> error = ContestDocumentFile::save(
        document, *options.outPath,
        overItself ? std::optional<FileStamp>(readStamp) : std::nullopt);
    if (overItself && error == WriteErrors::changedSinceRead().description) {
        m_err << QStringLiteral("rostrix-cli: cannot write \"%1\": the file changed after this "
                                "run read it (%2), so the redrawn contest was not written over "
                                "it. Write it to another file with --out FILE, or run the redraw "
                                "again on the file as it is now.")
                     .arg(*options.outPath,
                          FileStamp::changeText(FileStamp::ofFile(options.contestPath)))
              << Qt::endl;
        return ExitCode::FileChanged;
    }
    if (error)
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(*options.outPath, *error));
    (options.json ? m_err : m_out) << QStringLiteral("Contest saved to %1.").arg(*options.outPath)
                                   << Qt::endl;
    return ExitCode::Success;
}

int RedrawCommand::run(const RedrawOptions& options) {
    if (const std::optional<QString> clash = fileClash(options))
        return fail(*clash);
    // The roster read is the pilot file in use: no writer may replace it.
    const RosterInUse::Scope rosterInUse(options.rosterPath.value_or(QString()));
    FileStamp readStamp;
    ContestDocument document;
    if (const std::optional<QString> problem =
            ContestDocumentFile::open(document, options.contestPath, &readStamp))
        return fail(QStringLiteral("cannot open the contest \"%1\": %2")
                        .arg(options.contestPath, *problem));
    // The contest as it was opened; the redraw is made on the document.
    const Contest contest = document.contest();
    if (const QString flown = ContestRedraw::flownRoundProblem(contest, options.fromRound);
        !flown.isEmpty())
        return fail(flown);

    RedrawRequest request;
    request.fromRound = options.fromRound;
    request.balanced = options.balanced;
    request.seed = options.seed.value_or(1);
    request.iterationLimit = options.maxIterations;
    if (options.rosterPath) {
        const std::optional<QStringList> roster = readRoster(*options.rosterPath);
        if (!roster)
            return ExitCode::BadInput;
        request.roster = *roster;
    } else {
        request.roster = contest.roster;
    }
    // The configuration gives what the command line leaves open.
    const std::optional<Settings> settings = CommandSettings::read(options.configPath, m_err);
    if (!settings)
        return ExitCode::BadInput;
    // The list the contest was drawn with, else the configuration's.
    request.sharedFrequencies = options.sharedFrequencies ? *options.sharedFrequencies
                                : !contest.sharedFrequencies.isEmpty()
                                    ? contest.sharedFrequencies
                                    : settings->sharedFrequencies;
    // The rules the contest was drawn with, unless the command line sets them.
    request.rules = options.rules.value_or(contest.rules);
    request.frequencyList = !contest.channelList.isEmpty() && !options.rules
                                ? contest.channelList
                                : settings->frequencies;
    if (options.balanced || request.rules.anyOn()) {
        request.budget = options.budget.value_or(BalanceSettings::DefaultBudget);
        request.zoneMode =
            options.zoneMode ? ZoneModeText::fromOption(*options.zoneMode).value_or(ZoneMode::None)
                             : settings->zoneMode;
    }

    MessageLog log;
    const RedrawResult result =
        ContestEdits::redraw(document, request, m_progress ? *m_progress : log);
    if (result.outcome == RedrawResult::Outcome::Refused)
        return fail(result.message);
    if (options.json) {
        QJsonObject object = json(result, options.fromRound);
        const DrawFairness fairness(result.contest.drawn, result.contest.withdrawn,
                                    request.sharedFrequencies, request.zoneMode, request.rules,
                                    request.frequencyList, result.contest.steps);
        object.insert(QStringLiteral("rules"), RulesJson::rules(request.rules));
        object.insert(QStringLiteral("timekeepers"), RulesJson::timekeepers(result.contest.drawn));
        object.insert(QStringLiteral("ruleBreaks"), RulesJson::breaks(fairness.ruleBreaks()));
        m_out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    else
        m_out << MatrixReport::text(result.contest.drawn, result.message);
    m_out.flush();
    if (result.outcome == RedrawResult::Outcome::OverLimit) {
        m_err << QStringLiteral("rostrix-cli: ") << result.message << Qt::endl;
        if (!result.limitHint.isEmpty())
            m_err << QStringLiteral("rostrix-cli: ") << result.limitHint << Qt::endl;
        if (options.outPath || options.pdfPath || options.htmlPath || options.csvPath)
            m_err << QStringLiteral("rostrix-cli: the matrix is incomplete; no contest file "
                                    "or paperwork written.")
                  << Qt::endl;
        return ExitCode::OverLimit;
    }
    if (options.outPath)
        if (const int written = writeContest(options, document, readStamp);
            written != ExitCode::Success)
            return written;
    return writePublished(options, result.contest, request.sharedFrequencies, request.rules);
}

int RedrawCommand::writePublished(const RedrawOptions& options, const Contest& contest,
                                  const QStringList& sharedFrequencies, const DrawRules& rules) {
    ContestOutputSource source;
    source.drawn = &contest.drawn;
    source.info = contest.info;
    source.seed = DrawReplay::seedOf(contest);
    source.sharedFrequencies = sharedFrequencies;
    source.rules = rules;
    // Results entered before the redraw stay with the contest.
    const std::optional<Standings> standings = ContestPublication::standingsOf(
        {contest.drawn, contest.withdrawn, contest.flownRounds, contest.scores});
    source.standings = standings ? &*standings : nullptr;
    // The fairness is measured only for the outputs that show it (the
    // printed report, the contest page): its work grows with the square of
    // the pilots.
    const bool printsReport = options.pdfPath && options.printouts &&
                              options.printouts->contains(QStringLiteral("report"));
    if (printsReport || options.htmlPath) {
        const ContestBalancer balancer(contest.drawn, sharedFrequencies, ZoneMode::None);
        source.fairness = balancer.measure();
        source.fairnessText =
            FairnessReportText::build(*source.fairness, balancer.roster().names);
    }
    QTextStream& notes = options.json ? m_err : m_out;
    if (options.pdfPath) {
        int pages = 0;
        if (const auto problem = ContestOutputs::writePdf(
                *options.pdfPath, options.printouts.value_or(QStringList{QStringLiteral("rounds")}),
                source, m_pdf, options.configPath.value_or(QString()), pages))
            return fail(*problem);
        notes << ContestOutputs::pdfSavedNote(*options.pdfPath, pages) << Qt::endl;
    }
    if (options.htmlPath) {
        if (const auto problem = ContestOutputs::writeHtml(*options.htmlPath, source))
            return fail(*problem);
        notes << QStringLiteral("Contest page saved to %1.").arg(*options.htmlPath) << Qt::endl;
    }
    if (options.csvPath) {
        if (const auto problem = ContestOutputs::writeCsv(*options.csvPath, source))
            return fail(*problem);
        notes << QStringLiteral("Draw saved as CSV to %1.").arg(*options.csvPath) << Qt::endl;
    }
    return ExitCode::Success;
}

} // namespace rostrix
