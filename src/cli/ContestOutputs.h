#pragma once

#include "draw/MeetingsTable.h"
#include "publish/ContestOutputSource.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

class PdfRenderer;

// The files every command that makes or changes a draw can write beside
// its own: the printouts as one PDF (--pdf, --print), the contest page
// (--html) and the draw as CSV (--csv), each written whole or not at all.
// Each call gives nothing on success, else the message to print.
class ContestOutputs {
public:
    // pages receives the page count of a written PDF.
    static std::optional<QString> writePdf(const QString& path, const QStringList& printouts,
                                           const ContestOutputSource& source,
                                           const PdfRenderer* renderer, const QString& configPath,
                                           int& pages);
    static std::optional<QString> writeHtml(const QString& path, const ContestOutputSource& source);
    static std::optional<QString> writeCsv(const QString& path, const ContestOutputSource& source);
    // The Meetings tab's table as CSV (--meetings-csv).
    static std::optional<QString> writeMeetingsCsv(const QString& path,
                                                   const ContestOutputSource& source);
    // How often each pair of the draw's pilots meets, as the Meetings tab
    // counts it.
    static MeetingsTable meetingsOf(const ContestOutputSource& source);

    // "PDF saved to FILE (3 pages)."
    static QString pdfSavedNote(const QString& path, int pages);

    // The printouts --print knows, in the order they are listed.
    static QStringList printoutNames();
};

} // namespace rostrix
