/*
 * Writes the contest page, the draw CSV and the Meetings CSV to a file the user picks. Each click
 * handler first refuses with the nothing-to-print message when there is nothing to export. It then
 * builds a save-dialog request, renders the bytes and hands both to exportFile. exportFile asks
 * for the file, writes it atomically and reports success or the file error on the status line. The
 * page and the draw CSV share sourceOf, which gathers the drawn matrix, texts, replay seed, shared
 * frequencies, rules and optional standings. The Meetings CSV instead comes from the callback
 * given to setMeetingsSource.
 */
#include "mainwindow/PublishCommands.h"

#include "contest/DrawFairness.h"
#include "contest/DrawReplay.h"
#include "core/DrawFingerprint.h"
#include "core/TextFile.h"
#include "mainwindow/PaperCommands.h"
#include "publish/ContestPublication.h"
#include "publish/MeetingsExport.h"

#include <QDir>

namespace rostrix {

namespace {

// A file name from the contest's name, without characters a file name
// cannot hold.
QString proposedName(const ContestInfo& info, const QString& fallback, const QString& extension) {
    // A blank or all-space contest name falls back to the given name. Otherwise the trimmed name
    // is used, so "  Spring Cup " proposes "Spring Cup.html".
    QString name = info.name.trimmed().isEmpty() ? fallback : info.name.trimmed();
    // Each of the nine listed characters becomes an underscore, so "A/B: Final" gives "A_B_
    // Final".
    for (const QChar bad : QStringLiteral("\\/:*?\"<>|"))
        name.replace(bad, QLatin1Char('_'));
    return name + extension;
}

// The common shape of the three export dialogs: a Save dialog that asks before overwriting and is
// filtered to one extension. It proposes a name built from the contest and opens in the contest
// start folder derived from the first txtFileIO field's text.
FileDialogRequest saveRequest(const MainFormState& state, const ContestInfo& texts,
                              const QString& title,
                              const QString& filter, const QString& extension,
                              const QString& fallbackName) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = title;
    request.filter = filter;
    // The default extension is given as a pattern, so ".csv" becomes "*.csv".
    request.defaultExtension = QLatin1Char('*') + extension;
    request.proposedName = proposedName(texts, fallbackName, extension);
    request.initialFolder = state.contestStartFolder(state.txtFileIO[0].text);
    request.overwritePrompt = true;
    return request;
}

} // namespace

PublishCommands::PublishCommands(MainFormState& state, const ContestDocument& document,
                                 const FormServices& services)
    : m_state(state), m_document(document), m_services(services) {}

FileDialogRequest PublishCommands::pageSaveRequest(const MainFormState& state,
                                                  const ContestInfo& texts) {
    return saveRequest(state, texts, QStringLiteral("Export Contest Page"),
                       QStringLiteral("Web pages (*.html)|*.html"), QStringLiteral(".html"),
                       QStringLiteral("Contest"));
}

FileDialogRequest PublishCommands::csvSaveRequest(const MainFormState& state,
                                                 const ContestInfo& texts) {
    return saveRequest(state, texts, QStringLiteral("Export CSV"),
                       QStringLiteral("CSV files (*.csv)|*.csv"), QStringLiteral(".csv"),
                       QStringLiteral("Draw"));
}

// Uses the same dialog as csvSaveRequest, with " Meetings" inserted before the last four
// characters, which here are always ".csv". For example, "Spring Cup.csv" becomes "Spring Cup
// Meetings.csv".
FileDialogRequest PublishCommands::meetingsCsvSaveRequest(const MainFormState& state,
                                                         const ContestInfo& texts) {
    FileDialogRequest request =
        saveRequest(state, texts, QStringLiteral("Export Meetings CSV"),
                    QStringLiteral("CSV files (*.csv)|*.csv"), QStringLiteral(".csv"),
                    QStringLiteral("Draw"));
    // Beside the draw's CSV of the same contest, not over it.
    request.proposedName.insert(request.proposedName.size() - 4, QStringLiteral(" Meetings"));
    return request;
}

// The path is shown with the platform's native separators.
QString PublishCommands::savedStatus(const QString& what, const QString& file) {
    return QStringLiteral("%1 saved as %2.").arg(what, QDir::toNativeSeparators(file));
}

// Combines the drawn matrix with the seed DrawReplay recovers from the contest. The seed is
// optional and is passed on as it is, empty or not.
QString PublishCommands::fingerprint() const {
    const std::optional<quint64> seed =
        DrawReplay::seedOf(m_document.contest());
    return DrawFingerprint::of(m_document.drawn(), seed).text();
}

// Only the page gets fairness figures. They are measured here and added to the shared source,
// which csvBytes leaves without them.
QByteArray PublishCommands::pageBytes() const {
    const Contest& contest = m_document.contest();
    // Kept in this frame because the source holds only a pointer into it, so it must live until
    // the page is rendered.
    const std::optional<Standings> standings = standingsOf(contest);
    ContestOutputSource source = sourceOf(contest, standings);
    // The figures the window shows: the pilots still on the roster.
    source.fairness = DrawFairness(m_document.drawn(), contest.withdrawn, source.sharedFrequencies,
                                   m_state.settings.zoneMode)
                          .measure();
    return ContestPublication::page(source);
}

QByteArray PublishCommands::csvBytes() const {
    const Contest& contest = m_document.contest();
    const std::optional<Standings> standings = standingsOf(contest);
    return ContestPublication::csv(sourceOf(contest, standings));
}

// Without a Meetings source, an empty MeetingsTable is written out.
QByteArray PublishCommands::meetingsCsvBytes() const {
    return MeetingsExport::csv(m_meetings ? m_meetings() : MeetingsTable());
}

// The scoring view of the contest: its drawn matrix, withdrawn pilots, flown rounds and scores. An
// empty result leaves the source's standings pointer null.
std::optional<Standings> PublishCommands::standingsOf(const Contest& contest) const {
    return ContestPublication::standingsOf(
        ScoredContest{contest.drawn, contest.withdrawn, contest.flownRounds, contest.scores});
}

ContestOutputSource PublishCommands::sourceOf(const Contest& contest,
                                              const std::optional<Standings>& standings) const {
    ContestOutputSource source;
    source.drawn = &m_document.drawn();
    source.info = m_document.texts();
    source.seed = DrawReplay::seedOf(contest);
    source.sharedFrequencies = m_document.sharedFrequencies();
    source.rules = contest.rules;
    // Null stands for no standings. Otherwise the pointer points into the caller's optional, which
    // must outlive the returned source.
    source.standings = standings ? &*standings : nullptr;
    return source;
}

// Without a drawn matrix the paper commands' nothing-to-print message is shown, and no dialog
// opens.
void PublishCommands::exportPageClicked() {
    if (!m_document.drawn().hasMatrix()) {
        m_services.messageBoxes.show(PaperCommands::nothingToPrintMessage());
        return;
    }
    exportFile(pageSaveRequest(m_state, m_document.texts()), pageBytes(), QStringLiteral("Contest page"));
}

void PublishCommands::exportCsvClicked() {
    if (!m_document.drawn().hasMatrix()) {
        m_services.messageBoxes.show(PaperCommands::nothingToPrintMessage());
        return;
    }
    exportFile(csvSaveRequest(m_state, m_document.texts()), csvBytes(), QStringLiteral("Draw CSV"));
}

void PublishCommands::exportMeetingsCsvClicked() {
    if (!m_document.hasMatrix() || !m_meetings) {
        m_services.messageBoxes.show(PaperCommands::nothingToPrintMessage());
        return;
    }
    exportFile(meetingsCsvSaveRequest(m_state, m_document.texts()), meetingsCsvBytes(),
               QStringLiteral("Meetings CSV"));
}

// The bytes are rendered before the dialog opens, so they are built even when the user cancels. A
// cancelled dialog ends quietly. A failed write puts the error, worded for "Export", on the status
// line instead of the saved line.
void PublishCommands::exportFile(const FileDialogRequest& request, const QByteArray& bytes,
                                 const QString& what) {
    const std::optional<QString> file = m_services.chooseFile(request);
    if (!file)
        return;
    if (const std::optional<FileError> error = TextFile::writeBytesAtomically(*file, bytes)) {
        m_state.setStatus(error->textFor(QStringLiteral("Export")));
        return;
    }
    m_state.setStatus(savedStatus(what, *file));
}

} // namespace rostrix
