#include "mainwindow/PaperCommands.h"

#include "contest/DrawFairness.h"
#include "core/TextFile.h"
#include "paper/PageFrame.h"
#include "paper/PaperSetupStore.h"
#include "paper/RoundGridLayout.h"
#include "paper/TimedRoundGrid.h"
#include "publish/MeetingsExport.h"
#include "storage/IniFile.h"

#include <QDate>
#include <QDir>

namespace rostrix {

namespace {

const QString exportProcedure = QStringLiteral("ExportPdf");

// The second header line, or today's date when it holds nothing.
QString subtitleOrToday(const QString& subtitle) {
    return subtitle.trimmed().isEmpty()
               ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
               : subtitle;
}

// A file name from the contest's name and the printout's title, without
// characters a file name cannot hold.
QString proposedPdfName(const ContestInfo& info, const QString& title) {
    QString name =
        info.name.trimmed().isEmpty() ? title : info.name.trimmed() + QLatin1Char('-') + title;
    for (const QChar bad : QStringLiteral("\\/:*?\"<>|"))
        name.replace(bad, QLatin1Char('_'));
    return name + QStringLiteral(".pdf");
}

} // namespace

PaperCommands::PaperCommands(MainFormState& state, const ContestDocument& document,
                             const FormServices& services, QString configurationPath)
    : m_state(state), m_document(document), m_services(services),
      m_configurationPath(std::move(configurationPath)) {}

PageSetup PaperCommands::pageSetup() const {
    return PaperSetupStore::read(IniFile(m_configurationPath));
}

PaperSource PaperCommands::source() const {
    PaperSource source;
    source.contest = &m_document.drawn();
    source.info = m_document.texts();
    source.subtitle = subtitleOrToday(PageFrame::subtitleFor(source.info));
    m_grids = PaperCatalog::roundGrids(m_document.drawn());
    source.grids = &m_grids;
    source.selectedRound = m_state.tbsMain.selected;
    m_standings = m_standingsSource ? m_standingsSource() : std::nullopt;
    if (m_standings)
        source.standings = &*m_standings;
    if (m_document.drawn().hasMatrix()) {
        // The same figures as the window's report: the pilots still on the
        // roster, the shared frequencies and the zone mode in force, and the
        // rules report of the rules the contest was drawn with.
        const Contest& contest = m_document.contest();
        const DrawFairness fairness(m_document.drawn(), m_withdrawn ? m_withdrawn() : QList<bool>{},
                                    m_document.sharedFrequencies(), m_state.settings.zoneMode,
                                    contest.rules,
                                    contest.channelListOr(m_state.settings.frequencies),
                                    contest.steps);
        source.report =
            FixedPitchText::fromText(PaperCatalog::reportTitle(), fairness.fullReportText());
        const MeetingsTable meetings = fairness.meetings();
        m_meetings = MeetingsExport::tables(meetings);
        source.meetings = &m_meetings;
        source.meetingsTitle = MeetingsExport::pageTitle(meetings);
        if (m_fingerprint)
            source.fingerprint = m_fingerprint();
        if (const std::optional<QString> day = m_pilotDay ? m_pilotDay() : std::nullopt)
            // Its pages are headed by the day's own first line, his name in it.
            source.pilotDay = FixedPitchText::fromText(day->section(QLatin1Char('\n'), 0, 0), *day);
    }
    return source;
}

QList<PaperKind> PaperCommands::offered() const {
    QList<PaperKind> kinds;
    const PaperSource now = source();
    for (PaperKind kind : PaperCatalog::kinds())
        if (PaperCatalog::available(kind, now))
            kinds.append(kind);
    return kinds;
}

MessageRequest PaperCommands::nothingToPrintMessage() {
    MessageRequest request;
    request.text = QStringLiteral("There is nothing to print yet: generate the matrix first.");
    request.icon = MessageIcon::Information;
    return request;
}

QString PaperCommands::pdfSavedStatus(const QString& file, int pages) {
    return QStringLiteral("PDF saved as ") + QDir::toNativeSeparators(file) +
           (pages == 1 ? QStringLiteral(" (1 page).") : QStringLiteral(" (%1 pages).").arg(pages));
}

QString PaperCommands::pdfFailedStatus() {
    return QStringLiteral("The PDF could not be made.");
}

FileDialogRequest PaperCommands::pdfSaveRequest(const MainFormState& state,
                                                const ContestInfo& texts, const QString& title) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Export PDF");
    request.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    request.defaultExtension = QStringLiteral("*.pdf");
    request.proposedName = proposedPdfName(texts, title);
    request.initialFolder = state.contestStartFolder(state.txtFileIO[0].text);
    request.overwritePrompt = true;
    return request;
}

std::optional<PaperKind> PaperCommands::choose(const QString& dialogTitle) {
    const QList<PaperKind> kinds = offered();
    if (kinds.isEmpty()) {
        m_services.messageBoxes.show(nothingToPrintMessage());
        return std::nullopt;
    }
    if (m_service == nullptr)
        return std::nullopt;
    // The pilot's day the window shows is what the user means to print.
    const bool dayInFront =
        kinds.contains(PaperKind::PilotDay) && m_pilotDayShowing && m_pilotDayShowing();
    const std::optional<PaperKind> chosen = m_service->choosePrintout(
        dialogTitle, kinds, dayInFront ? PaperKind::PilotDay : kinds.first());
    if (!chosen || !kinds.contains(*chosen))
        return std::nullopt;
    return chosen;
}

std::optional<PrintedDocument> PaperCommands::build(PaperKind kind, const PageSetup& setup) {
    auto built = PaperCatalog::build(kind, source(), setup, m_service->renderer().metrics());
    if (const QString* problem = std::get_if<QString>(&built)) {
        m_state.setStatus(*problem);
        return std::nullopt;
    }
    return std::get<PrintedDocument>(std::move(built));
}

std::optional<PrintedDocument> PaperCommands::chooseAndBuild(const QString& dialogTitle) {
    const std::optional<PaperKind> kind = choose(dialogTitle);
    if (!kind)
        return std::nullopt;
    return build(*kind, pageSetup());
}

void PaperCommands::printPreviewClicked() {
    const std::optional<PaperKind> kind = choose(QStringLiteral("Print Preview"));
    if (!kind)
        return;
    const std::optional<PrintedDocument> document = build(*kind, pageSetup());
    if (!document)
        return;
    // The preview's own paper buttons lay the same printout out again.
    m_service->showPreview(
        *document, [this, kind](const PageSetup& setup) { return build(*kind, setup); },
        [this](const PrintedDocument& shown) { exportDocument(shown); });
}

void PaperCommands::exportPdfClicked() {
    if (const std::optional<PrintedDocument> document =
            chooseAndBuild(QStringLiteral("Export PDF")))
        exportDocument(*document);
}

void PaperCommands::exportDocument(const PrintedDocument& document) {
    const std::optional<QString> file =
        m_services.chooseFile(pdfSaveRequest(m_state, m_document.texts(), document.title));
    if (!file)
        return;
    const std::optional<QByteArray> bytes = m_service->renderer().render(document);
    if (!bytes) {
        m_state.setStatus(pdfFailedStatus());
        return;
    }
    if (const std::optional<FileError> error = TextFile::writeBytesAtomically(*file, *bytes)) {
        m_state.setStatus(error->textFor(exportProcedure));
        return;
    }
    m_state.setStatus(pdfSavedStatus(*file, document.pageCount()));
}

void PaperCommands::pageSetupClicked() {
    if (m_service == nullptr)
        return;
    const std::optional<PageSetup> edited = m_service->editPageSetup(pageSetup());
    if (!edited)
        return;
    if (const std::optional<FileError> error =
            PaperSetupStore::write(IniFile(m_configurationPath), *edited))
        m_state.setStatus(error->textFor(QStringLiteral("PageSetup")));
}

std::optional<PrintedDocument> PaperCommands::printJobDocument(const PrintJob& job,
                                                               const TextMetrics& metrics) const {
    const RoundGrid* grid = m_state.tbsMain.grid(job.round);
    if (grid == nullptr)
        return std::nullopt;
    const PageSetup setup = pageSetup();
    // The round as shown, with each pilot's timekeeper under him.
    const RoundGrid timed = TimedRoundGrid::of(*grid, m_document.drawn(), job.round);
    PrintedDocument document = RoundGridLayout(metrics, setup).layout({{job.title, &timed}});
    document.title = job.title;
    PageFrame(metrics, setup).decorate(document, subtitleOrToday(job.subtitle));
    return document;
}

} // namespace rostrix
