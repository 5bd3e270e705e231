#pragma once

#include "cli/RedrawOptions.h"
#include "contest/ContestRedraw.h"
#include "core/FileStamp.h"
#include "core/StatusSink.h"
#include "document/ContestDocument.h"

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace rostrix {

class PdfRenderer;

// "rostrix-cli redraw": reads a contest file, draws its later rounds again
// for the current roster, prints the contest (readably or as JSON) and
// writes it where asked. The exit status is that of "generate".
class RedrawCommand {
public:
    // progress, when given, receives the redraw's status lines as it works.
    RedrawCommand(QTextStream& out, QTextStream& err, StatusSink* progress = nullptr)
        : m_out(out), m_err(err), m_progress(progress) {}

    int run(const RedrawOptions& options);
    // The PDF maker for --pdf (without it --pdf is refused).
    void setPdfRenderer(const PdfRenderer* pdf) { m_pdf = pdf; }

    // The contest as "generate --json" prints a run: every pilot of the
    // contest, those no longer on the roster marked "withdrawn": true.
    static QJsonObject json(const RedrawResult& result, int fromRound);

private:
    static std::optional<QString> fileClash(const RedrawOptions& options);
    std::optional<QStringList> readRoster(const QString& path);
    // Saves the document's contest to --out.
    int writeContest(const RedrawOptions& options, ContestDocument& document,
                     const FileStamp& readStamp);
    int fail(const QString& message);
    // The printouts, contest page and CSV asked for; the exit status.
    int writePublished(const RedrawOptions& options, const Contest& contest,
                       const QStringList& sharedFrequencies, const DrawRules& rules);

    QTextStream& m_out;
    QTextStream& m_err;
    StatusSink* m_progress = nullptr;
    const PdfRenderer* m_pdf = nullptr;
};

} // namespace rostrix
