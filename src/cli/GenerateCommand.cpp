#include "cli/GenerateCommand.h"

#include "cli/BatchMessages.h"
#include "cli/CommandSettings.h"
#include "cli/ContestOutputs.h"
#include "cli/FairnessJson.h"
#include "cli/MatrixReport.h"
#include "cli/MatrixWorksheet.h"
#include "cli/RulesJson.h"
#include "cli/RunFiles.h"
#include "core/DrawFingerprint.h"
#include "core/FrequencyRule.h"
#include "core/MessageLog.h"
#include "core/NumericText.h"
#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "core/RosterInUse.h"
#include "core/TextFile.h"
#include "document/ContestDocumentFile.h"
#include "document/ContestEdits.h"
#include "draw/ContestBalancer.h"
#include "draw/FairnessReportText.h"
#include "draw/RulesReportText.h"
#include "excel/ExcelExporter.h"
#include "generation/ContestSizing.h"
#include "generation/RosterValidator.h"
#include "output/HeatCardBuilder.h"
#include "output/MatrixFileWriter.h"
#include "output/PilotDayText.h"
#include "output/RoundCardBuilder.h"
#include "paper/PageFrame.h"
#include "paper/PaperCatalog.h"
#include "paper/PaperSetupStore.h"
#include "paper/PdfRenderer.h"
#include "storage/ConfigurationLoader.h"
#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"
#include "storage/PilotListFile.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace rostrix {

namespace {

// Texts made for the window's CR LF lines, printed on a terminal.
QString terminalText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The text without the line ends around it; blanks that belong to it stay.
QString withoutOuterLineEnds(QString text) {
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Why a library call failed: the messages it would have shown, else its
// last status line.
// One line after the per-pilot reports: how many were left out, on which
// frequencies, by which list, and that the roster file stays as it is.
QString leftOutSummary(const QStringList& entries, const QString& usableSource) {
    QStringList frequencies;
    for (const QString& entry : entries) {
        const QString frequency = PilotEntry::frequency(entry);
        if (!frequencies.contains(frequency, Qt::CaseInsensitive))
            frequencies.append(frequency);
    }
    frequencies.sort(Qt::CaseInsensitive);
    return QStringLiteral("rostrix-cli: %1 left out of the draw: their frequencies (%2) are not in "
                          "%3. The roster file is not changed.")
        .arg(entries.size() == 1 ? QStringLiteral("1 pilot")
                                 : QStringLiteral("%1 pilots").arg(entries.size()),
             frequencies.join(QStringLiteral(", ")), usableSource);
}

QString failureText(BatchMessages& messages, const MessageLog& log) {
    return !messages.shown().isEmpty() ? messages.takeTexts() : log.status();
}

QJsonObject balanceJson(const BalanceSettings& settings, const ContestBalancer::Outcome& balance) {
    return QJsonObject{
        {QStringLiteral("seed"), static_cast<qint64>(settings.seed)},
        {QStringLiteral("budget"), static_cast<qint64>(settings.budget)},
        {QStringLiteral("roundsDealtAnew"), balance.roundsDealtAnew},
        {QStringLiteral("before"), FairnessJson::object(balance.before)},
        {QStringLiteral("status"), balance.statusText()},
    };
}

// Field values the window starts with, used for a roster format that has none.
const QString DefaultFieldText = QStringLiteral("2");

// The contestants per heat that spread the pilots over the heats the text
// reads as (a text beyond 16 bits counts as no heats), as the window's
// contestants field follows its heats field.
QString contestantsFor(const QString& heatsText, int pilotCount) {
    const qint16 heats = NumericText::toInt16(heatsText).value_or(0);
    return QString::number(ContestSizing::contestantsPerHeat(pilotCount, heats));
}

} // namespace

GenerateCommand::GenerateCommand(QTextStream& out, QTextStream& err, QString programFolder,
                                 const PdfRenderer* pdf)
    : m_out(out), m_err(err), m_programFolder(std::move(programFolder)), m_pdf(pdf) {}

int GenerateCommand::fail(const QString& message) {
    m_err << QStringLiteral("rostrix-cli: ") << terminalText(message).trimmed() << Qt::endl;
    return BadInput;
}

bool GenerateCommand::failed(const QString& message) {
    fail(message);
    return false;
}

void GenerateCommand::note(const GenerateOptions& options, const QString& message) {
    // Notes stay off standard output when it carries the JSON object.
    (options.json ? m_err : m_out) << message << Qt::endl;
}

bool GenerateCommand::readSettings(const GenerateOptions& options, Settings& settings) {
    const std::optional<Settings> read = CommandSettings::read(options.configPath, m_err);
    if (!read)
        return false;
    settings = *read;
    return true;
}

bool GenerateCommand::readRoster(const GenerateOptions& options, PilotListDocument& document) {
    BatchMessages messages;
    MessageLog log;
    PilotListLoadResult loaded = PilotListFile::load(options.rosterPath, messages, log);
    if (!loaded.loaded) {
        return failed(QStringLiteral("cannot read \"%1\": %2")
                          .arg(options.rosterPath, failureText(messages, log)));
    }
    document = loaded.document;
    for (const QString& problem : document.problems)
        m_err << QStringLiteral("rostrix-cli: warning: ") << options.rosterPath
              << QStringLiteral(": ") << problem << Qt::endl;
    if (!document.isV1 && document.headerFieldsRead < PilotListDocument::HeaderFieldCount) {
        return failed(
            QStringLiteral("\"%1\" is cut short: it ends after %2 of its %3 header lines "
                           "(contest name, class, director, date, rounds, heats, contestants).")
                .arg(options.rosterPath)
                .arg(document.headerFieldsRead)
                .arg(PilotListDocument::HeaderFieldCount));
    }
    return true;
}

ContestInfo GenerateCommand::contestInfo(const GenerateOptions& options,
                                         const PilotListDocument& document) const {
    ContestInfo info = document.contest;
    info.name = options.contestName.value_or(info.name);
    info.contestClass = options.contestClass.value_or(info.contestClass);
    info.date = options.date.value_or(info.date);
    return info;
}

ZoneMode GenerateCommand::zoneMode(const GenerateOptions& options, const Settings& settings) {
    if (options.zoneMode)
        return ZoneModeText::fromOption(*options.zoneMode).value_or(ZoneMode::None);
    return settings.zoneMode;
}

QStringList GenerateCommand::sharedFrequencies(const GenerateOptions& options,
                                               const Settings& settings) {
    return options.sharedFrequencies.value_or(settings.sharedFrequencies);
}

BalanceSettings GenerateCommand::balanceSettings(const GenerateOptions& options) {
    BalanceSettings settings;
    settings.seed = options.seed.value_or(settings.seed);
    settings.budget = options.budget.value_or(settings.budget);
    return settings;
}

std::optional<QString> GenerateCommand::fileClash(const GenerateOptions& options) const {
    RunFiles files;
    files.addInput(options.rosterPath, RunFiles::rosterInUse());
    files.addInput(CommandSettings::pathFor(options.configPath), RunFiles::settingsRead());
    if (options.xlsxPath)
        files.addInput(ExcelExporter::templatePath(m_programFolder), RunFiles::templateRead());
    if (options.saveMatrixPath) {
        files.addOutput(*options.saveMatrixPath, QStringLiteral("--save-matrix"));
        files.addOutput(MatrixFileWriter::heatCardFileName(*options.saveMatrixPath),
                        QStringLiteral("--save-matrix's heat cards"));
    }
    files.addOutput(options.saveContestPath.value_or(QString()), QStringLiteral("--save-contest"));
    files.addOutput(options.worksheetPath.value_or(QString()), QStringLiteral("--worksheet"));
    files.addOutput(options.xlsxPath.value_or(QString()), QStringLiteral("--xlsx"));
    files.addOutput(options.pdfPath.value_or(QString()), QStringLiteral("--pdf"));
    files.addOutput(options.htmlPath.value_or(QString()), QStringLiteral("--html"));
    files.addOutput(options.csvPath.value_or(QString()), QStringLiteral("--csv"));
    files.addOutput(options.meetingsCsvPath.value_or(QString()), QStringLiteral("--meetings-csv"));
    return files.clash();
}

bool GenerateCommand::wantsFairness(const GenerateOptions& options) {
    const bool printsReport = options.pdfPath && options.printouts &&
                              options.printouts->contains(QStringLiteral("report"));
    return options.json || options.fairness || printsReport || options.htmlPath.has_value();
}

int GenerateCommand::run(const GenerateOptions& options) {
    // No output may replace a file the run reads, nor another output.
    if (const std::optional<QString> clash = fileClash(options))
        return fail(*clash);
    // Belt and braces: the writers themselves refuse the roster as well.
    const RosterInUse::Scope rosterInUse(options.rosterPath);
    Settings settings;
    if (!readSettings(options, settings))
        return BadInput;
    PilotListDocument document;
    if (!readRoster(options, document))
        return BadInput;

    const QStringList shared = sharedFrequencies(options, settings);
    PilotLists lists;
    lists.setFrequencyRule(FrequencyRule(shared));
    lists.addToMaster(document.entries);
    lists.rebuild();
    const QStringList usable = options.frequencies.value_or(settings.frequencies);
    if (!usable.isEmpty() && !lists.visible().isEmpty()) {
        MessageLog validation;
        const QStringList leftOut = RosterValidator::check(lists, usable, validation);
        if (!leftOut.isEmpty())
            m_err << withoutOuterLineEnds(terminalText(validation.infoText())) << Qt::endl
                  << Qt::endl
                  << leftOutSummary(leftOut, options.frequencies
                                                 ? QStringLiteral("--frequencies")
                                                 : QStringLiteral("the settings' frequency list"))
                  << Qt::endl;
    }
    const int pilotCount = static_cast<int>(lists.visible().size());
    if (pilotCount == 0)
        return fail(
            QStringLiteral("\"%1\" holds no pilots to place%2.")
                .arg(options.rosterPath, document.problems.isEmpty()
                                             ? QString()
                                             : QStringLiteral(" (see the warnings above)")));

    const QString rounds =
        options.rounds.value_or(document.isV1 ? DefaultFieldText : document.rounds);
    const QString heats = options.heats.value_or(document.isV1 ? DefaultFieldText : document.heats);
    const QString contestants = options.contestants.value_or(contestantsFor(heats, pilotCount));
    BatchMessages questions(options.raiseHeats);
    MessageLog log;
    const GenerationRequest request{
        PilotEntry::records(lists.visible()), lists.conflictBoundary(),
        GenerationCounts::read(
            rounds, heats, contestants,
            options.maxIterations.value_or(QString::number(settings.iterationLimit))),
        shared};
    GeneratedContest generated;
    const GenerationResult result = GenerationDriver(questions, log).run(request, generated);

    switch (result.outcome) {
    case GenerationOutcome::Refused:
        return fail(result.message);
    case GenerationOutcome::Declined:
        return fail(log.status() + QLatin1Char('\n') + result.clashes.join(QLatin1Char('\n')) +
                    QLatin1Char('\n') +
                    GenerationDriver::tooFewHeatsQuestion(result.minimumHeats).text +
                    QStringLiteral("\n(--raise-heats answers Yes.)"));
    case GenerationOutcome::Completed:
    case GenerationOutcome::OverLimit:
        break;
    }

    // The balanced draw replaces the matrix; the fairness is the printed
    // matrix's. With a rule on, the greedy draw is repaired by the balanced
    // search from its fixed seed unless a balanced draw was asked for.
    // The rules the window's Options set, unless the command line gives any.
    const DrawRules rules = options.rules.value_or(settings.rules);
    if (rules.channelSpacing > 1 && usable.isEmpty())
        m_err << QStringLiteral("rostrix-cli: warning: --channel-spacing counts places in the "
                                "frequency list, and there is none (give --frequencies); only "
                                "equal frequencies are kept apart.")
              << Qt::endl;
    // The new draw is the document's from here on: balanced there, read
    // from there by every output and saved from there, as in the window.
    const ContestInfo info = contestInfo(options, document);
    ContestDocument record;
    ContestEdits::generate(record, info, result.iterationLimit, lists.visible(), generated, shared);
    ContestEdits::keepRules(record, rules, usable);
    // The document's draw as it stands: the balancer and every output below
    // read the balanced matrix once the balance is taken.
    const GeneratedContest& contest = record.drawn();
    const ContestBalancer balancer(contest, shared, zoneMode(options, settings), rules, usable);
    const bool repaired = !options.balanced && rules.anyOn();
    const BalanceSettings drawSettings =
        repaired ? ContestBalancer::repairSettings() : balanceSettings(options);
    std::optional<ContestBalancer::Outcome> balance;
    if (options.balanced || repaired) {
        balance = balancer.balance(drawSettings);
        if (!balance->balanced())
            return fail(balance->statusText());
        ContestEdits::balanceNewDraw(record, balance->matrix, balance->timekeepers, drawSettings,
                                     zoneMode(options, settings));
        m_seed = drawSettings.seed;
    }
    const std::vector<RuleBreak> ruleBreaks = balancer.checkRules();
    const QString rulesText = RulesReportText::build(rules, ruleBreaks);
    // The fairness is measured only when something shows it: its work grows
    // with the square of the pilots.
    std::optional<FairnessReport> fairness;
    QString fairnessText;
    if (wantsFairness(options)) {
        fairness = balancer.measure();
        fairnessText = FairnessReportText::build(*fairness, balancer.roster().names);
    }
    // The printed report shows the rules when there is anything to say.
    m_fairnessText = rules.anyOn() || !ruleBreaks.empty()
                         ? fairnessText + QLatin1Char('\n') + rulesText
                         : fairnessText;
    m_fairness = fairness;
    m_shared = shared;
    m_zoneMode = zoneMode(options, settings);
    m_rules = rules;
    const QString balanceStatus = !balance   ? QString()
                                  : repaired ? balance->repairText(rules)
                                             : balance->statusText();

    const bool complete = result.outcome == GenerationOutcome::Completed || balance.has_value();
    QJsonObject report =
        MatrixReport::json(contest, result, lists.conflictBoundary(), log.status());
    if (fairness)
        report.insert(QStringLiteral("fairness"), FairnessJson::object(*fairness));
    report.insert(QStringLiteral("rules"), RulesJson::rules(rules));
    report.insert(QStringLiteral("timekeepers"), RulesJson::timekeepers(contest));
    report.insert(QStringLiteral("ruleBreaks"), RulesJson::breaks(ruleBreaks));
    if (balance) {
        report.insert(QStringLiteral("complete"), complete);
        QJsonObject balanced = balanceJson(drawSettings, *balance);
        balanced.insert(QStringLiteral("status"), balanceStatus);
        balanced.insert(QStringLiteral("repair"), repaired);
        report.insert(QStringLiteral("balance"), balanced);
    }
    QString cards;
    const auto addCards = [&](const std::variant<QString, FileError>& built, const QString& key,
                              const QString& procedure) {
        if (const FileError* error = std::get_if<FileError>(&built))
            return failed(error->textFor(procedure));
        report.insert(key, terminalText(std::get<QString>(built)));
        cards += terminalText(std::get<QString>(built));
        return true;
    };
    if (complete && options.roundCards &&
        !addCards(RoundCardBuilder::build(contest, info, RoundCardBuilder::ScreenGap),
                  QStringLiteral("roundCards"), RoundCardBuilder::procedureName()))
        return BadInput;
    if (complete && options.heatCards &&
        !addCards(HeatCardBuilder::build(contest, info, HeatCardBuilder::DefaultGap),
                  QStringLiteral("heatCards"), HeatCardBuilder::procedureName()))
        return BadInput;

    if (complete && options.pilot) {
        const QList<int> pilots = PilotDayText::find(contest, *options.pilot);
        if (pilots.isEmpty())
            return fail(QStringLiteral("--pilot: no pilot is called \"%1\" and no start number is "
                                       "%1; give a name as the roster has it or a number from 1 "
                                       "to %2.")
                            .arg(*options.pilot)
                            .arg(contest.pilots.size()));
        const ContestSchedule schedule(contest);
        QJsonArray days;
        for (const int pilot : pilots) {
            const QString day =
                terminalText(PilotDayText::build(schedule, pilot, FrequencyRule(shared)));
            days.append(day);
            cards += QLatin1Char('\n') + day;
            // Pilots of one name each start a page block of their own.
            m_pilotDayText += (m_pilotDayText.isEmpty() ? QString() : QStringLiteral("\n\n\n")) + day;
        }
        report.insert(QStringLiteral("pilotSchedules"), days);
    }
    if (options.json)
        m_out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
    else
        m_out << MatrixReport::text(contest, balance
                                                 ? log.status() + QLatin1Char('\n') + balanceStatus
                                                 : log.status())
              << (options.fairness
                      ? QLatin1Char('\n') + fairnessText + QLatin1Char('\n') + rulesText
                      : QString())
              << cards;
    m_out.flush();

    if (!complete) {
        m_err << QStringLiteral("rostrix-cli: ") << log.status() << Qt::endl;
        if (!result.limitHint.isEmpty())
            m_err << QStringLiteral("rostrix-cli: ") << result.limitHint << Qt::endl;
        if (options.roundCards || options.heatCards || options.saveMatrixPath ||
            options.worksheetPath || options.xlsxPath || options.pdfPath || options.htmlPath ||
            options.csvPath || options.meetingsCsvPath || options.saveContestPath)
            m_err << QStringLiteral("rostrix-cli: the matrix is incomplete; no paperwork made.")
                  << Qt::endl;
        return OverLimit;
    }
    if (options.saveContestPath) {
        if (const std::optional<QString> error =
                ContestDocumentFile::save(record, *options.saveContestPath))
            return fail(
                QStringLiteral("cannot write \"%1\": %2").arg(*options.saveContestPath, *error));
        note(options, QStringLiteral("Contest saved to %1.").arg(*options.saveContestPath));
    }
    return writePaperwork(options, settings, contest, info) ? Success : BadInput;
}

bool GenerateCommand::writePaperwork(const GenerateOptions& options, const Settings& settings,
                                     const GeneratedContest& contest, const ContestInfo& info) {
    if (options.saveMatrixPath) {
        MessageLog log;
        const MatrixSaveResult saved =
            MatrixFileWriter::save(contest, info, *options.saveMatrixPath, log);
        if (!saved.succeeded())
            return failed(
                QStringLiteral("cannot save the matrix to \"%1\": %2")
                    .arg(*options.saveMatrixPath, saved.errorText.value_or(log.status())));
        note(options, QStringLiteral("Matrix saved to %1, heat cards to %2.")
                          .arg(*options.saveMatrixPath, saved.heatCardPath));
    }
    if (options.worksheetPath) {
        if (const auto error = MatrixWorksheet::write(contest, *options.worksheetPath))
            return failed(QStringLiteral("cannot write \"%1\": %2")
                              .arg(*options.worksheetPath, error->description));
        note(options, QStringLiteral("Worksheet saved to %1.").arg(*options.worksheetPath));
    }
    if (options.xlsxPath && !exportWorkbook(options, settings, contest, info))
        return false;
    return writePublished(options, contest, info);
}

bool GenerateCommand::writePublished(const GenerateOptions& options,
                                     const GeneratedContest& contest, const ContestInfo& info) {
    ContestOutputSource source;
    source.drawn = &contest;
    source.info = info;
    source.seed = m_seed;
    source.sharedFrequencies = m_shared;
    source.zoneMode = m_zoneMode;
    source.rules = m_rules;
    source.fairness = m_fairness;
    source.fairnessText = m_fairnessText;
    source.pilotDayText = m_pilotDayText;
    if (options.pdfPath) {
        int pages = 0;
        if (const auto problem = ContestOutputs::writePdf(
                *options.pdfPath,
                options.printouts.value_or(QStringList{GenerateOptions::defaultPrintout()}), source,
                m_pdf, options.configPath.value_or(QString()), pages))
            return failed(*problem);
        note(options, ContestOutputs::pdfSavedNote(*options.pdfPath, pages));
    }
    if (options.htmlPath) {
        if (const auto problem = ContestOutputs::writeHtml(*options.htmlPath, source))
            return failed(*problem);
        note(options, QStringLiteral("Contest page saved to %1.").arg(*options.htmlPath));
    }
    if (options.csvPath) {
        if (const auto problem = ContestOutputs::writeCsv(*options.csvPath, source))
            return failed(*problem);
        note(options, QStringLiteral("Draw saved as CSV to %1.").arg(*options.csvPath));
    }
    if (options.meetingsCsvPath) {
        if (const auto problem = ContestOutputs::writeMeetingsCsv(*options.meetingsCsvPath, source))
            return failed(*problem);
        note(options,
             QStringLiteral("Meetings table saved as CSV to %1.").arg(*options.meetingsCsvPath));
    }
    return true;
}

bool GenerateCommand::exportWorkbook(const GenerateOptions& options, const Settings& settings,
                                     const GeneratedContest& contest, const ContestInfo& info) {
    ExportChoices choices = settings.exportChoices;
    if (options.sheets) {
        choices.roundSheets = options.sheets->contains(QStringLiteral("rounds"));
        choices.allRoundsSheet = options.sheets->contains(QStringLiteral("all"));
        choices.scoreSheet = options.sheets->contains(QStringLiteral("scores"));
        choices.heatSheet = options.sheets->contains(QStringLiteral("heats"));
    }
    choices.frequencyInNames = options.frequencyInNames.value_or(choices.frequencyInNames);
    choices.showWorkbook = false; // a batch run never opens a window
    BatchMessages messages;
    MessageLog log;
    const ExportResult exported =
        ExcelExporter(messages, log)
            .exportWorkbook(contest, info, choices, m_programFolder, *options.xlsxPath);
    if (exported.outcome != ExportResult::Outcome::Saved)
        return failed(failureText(messages, log));
    note(options, QStringLiteral("Workbook saved to %1.").arg(exported.fileName));
    return true;
}

} // namespace rostrix
