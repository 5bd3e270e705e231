/*
 * Writes a drawn contest out as PDF printouts, an HTML page, a CSV or a meetings CSV, each through
 * one atomic file write, and returns an error text or nothing. writePdf gathers a PaperSource from
 * the ContestOutputSource, builds each named printout with the page setup read from the
 * configuration, appends them into one document and renders it. meetingsOf computes the meetings
 * table through DrawFairness for both the PDF and the meetings CSV.
 */
#include "cli/ContestOutputs.h"

#include "contest/DrawFairness.h"
#include "core/TextFile.h"
#include "paper/PageFrame.h"
#include "paper/PaperCatalog.h"
#include "paper/PaperSetupStore.h"
#include "paper/PdfRenderer.h"
#include "publish/ContestPublication.h"
#include "publish/MeetingsExport.h"
#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"

#include <QDate>

namespace rostrix {

namespace {

// Turns a failed write into a message that names the path; success gives nothing.
std::optional<QString> written(const QString& path, const QByteArray& bytes) {
    if (const auto error = TextFile::writeBytesAtomically(path, bytes))
        return QStringLiteral("cannot write \"%1\": %2").arg(path, error->description);
    return std::nullopt;
}

} // namespace

// writePdf refuses a name here that PaperCatalog::fromName does not know.
QStringList ContestOutputs::printoutNames() {
    return {QStringLiteral("rounds"), QStringLiteral("cards"),   QStringLiteral("heatcards"),
            QStringLiteral("report"), QStringLiteral("pilots"),  QStringLiteral("numbers"),
            QStringLiteral("callup"), QStringLiteral("timekeepers"), QStringLiteral("meetings"),
            QStringLiteral("pilot")};
}

MeetingsTable ContestOutputs::meetingsOf(const ContestOutputSource& source) {
    const DrawFairness fairness(*source.drawn, {}, source.sharedFrequencies, source.zoneMode,
                                source.rules);
    return fairness.meetings();
}

// One page gets the singular: pdfSavedNote("a.pdf", 3) gives "PDF saved to a.pdf (3 pages)." while
// 1 gives "(1 page)".
QString ContestOutputs::pdfSavedNote(const QString& path, int pages) {
    return pages == 1 ? QStringLiteral("PDF saved to %1 (1 page).").arg(path)
                      : QStringLiteral("PDF saved to %1 (%2 pages).").arg(path).arg(pages);
}

std::optional<QString> ContestOutputs::writePdf(const QString& path, const QStringList& printouts,
                                                const ContestOutputSource& source,
                                                const PdfRenderer* renderer,
                                                const QString& configPath, int& pages) {
    // Without a renderer the request is refused before any printout is built.
    if (renderer == nullptr)
        return QStringLiteral("this program was built without PDF output.");
    const GeneratedContest& drawn = *source.drawn;
    // paper keeps pointers to drawn, these grids and the meetings tables, so they must stay alive
    // until the document is rendered, which happens in this function.
    const std::vector<RoundGrid> grids = PaperCatalog::roundGrids(drawn);
    PaperSource paper;
    paper.contest = &drawn;
    paper.info = source.info;
    paper.subtitle = PageFrame::subtitleFor(source.info);
    // A blank subtitle falls back to today's date as day.month.year.
    if (paper.subtitle.trimmed().isEmpty())
        paper.subtitle = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    paper.grids = &grids;
    paper.report = FixedPitchText::fromText(PaperCatalog::reportTitle(), source.fairnessText);
    // The first line of the pilot's day text serves as its title.
    if (!source.pilotDayText.isEmpty())
        paper.pilotDay = FixedPitchText::fromText(source.pilotDayText.section(QLatin1Char('\n'), 0, 0),
                                                  source.pilotDayText);
    paper.standings = source.standings;
    paper.fingerprint = source.fingerprint();
    // Measured only when printed: its work grows with the square of the pilots.
    std::vector<ScoreTable> meetings;
    if (printouts.contains(PaperCatalog::name(PaperKind::Meetings))) {
        const MeetingsTable table = meetingsOf(source);
        meetings = MeetingsExport::tables(table);
        paper.meetings = &meetings;
        paper.meetingsTitle = MeetingsExport::pageTitle(table);
    }
    // Follows the same path rule as CommandSettings::pathFor, with an empty path standing for the
    // user's own configuration file.
    const PageSetup setup = PaperSetupStore::read(
        IniFile(configPath.isEmpty() ? ConfigurationLocation::filePath() : configPath));
    PrintedDocument document;
    // Printouts are appended in the order given; the first unknown or failing one stops the call
    // before any file is written.
    for (const QString& name : printouts) {
        const std::optional<PaperKind> kind = PaperCatalog::fromName(name);
        if (!kind)
            return QStringLiteral("cannot print %1: there is no such printout.").arg(name);
        const auto built = PaperCatalog::build(*kind, paper, setup, renderer->metrics());
        if (const QString* problem = std::get_if<QString>(&built))
            return QStringLiteral("cannot print %1: %2").arg(name, *problem);
        document.append(std::get<PrintedDocument>(built));
    }
    const std::optional<QByteArray> bytes = renderer->render(document);
    if (!bytes)
        return QStringLiteral("cannot make the PDF of \"%1\".").arg(path);
    // pages is set before the write, so it holds the count even when writing the file fails.
    pages = document.pageCount();
    return written(path, *bytes);
}

std::optional<QString> ContestOutputs::writeHtml(const QString& path,
                                                 const ContestOutputSource& source) {
    // The HTML page and the CSV both come from ContestPublication and go through the same atomic
    // write.
    return written(path, ContestPublication::page(source));
}

std::optional<QString> ContestOutputs::writeMeetingsCsv(const QString& path,
                                                        const ContestOutputSource& source) {
    return written(path, MeetingsExport::csv(meetingsOf(source)));
}

std::optional<QString> ContestOutputs::writeCsv(const QString& path,
                                                const ContestOutputSource& source) {
    return written(path, ContestPublication::csv(source));
}

} // namespace rostrix
