#pragma once

#include "cli/ScoresOptions.h"
#include "contest/Contest.h"
#include "document/ContestDocument.h"
#include "scoring/ScoredContest.h"
#include "scoring/Standings.h"

#include <QTextStream>
#include <optional>
#include <utility>

namespace rostrix {

class PdfRenderer;

// "rostrix-cli scores": reads a contest file, takes the scoring settings
// and the results given (a CSV file of results), prints the standings
// (readably or as JSON), and writes the results as CSV, the results
// printouts as PDF, the contest page and the draw with its results as CSV
// (as the window and the other commands write them), the workbook with its
// score sheet filled (by the window's workbook export) and the contest with
// its scores where asked. Nothing is written when a row of the results
// cannot be used.
class ScoresCommand {
public:
    ScoresCommand(QTextStream& out, QTextStream& err, QString programFolder,
                  const PdfRenderer* pdf)
        : m_out(out), m_err(err), m_programFolder(std::move(programFolder)), m_pdf(pdf) {}

    int run(const ScoresOptions& options);

    // The contest's scoring settings with those the command line gives.
    static ScoringSettings settingsFor(const ScoresOptions& options, const ScoringSettings& saved);
    static ScoredContest view(const Contest& contest) {
        return {contest.drawn, contest.withdrawn, contest.flownRounds, contest.scores};
    }

private:
    std::optional<QString> fileClash(const ScoresOptions& options) const;
    // Takes the results of the file into the document's scores.
    bool importResults(const QString& path, ContestDocument& document);
    void printStandings(const ScoresOptions& options, const Standings& standings,
                        const Contest& contest);
    bool writeExport(const ScoresOptions& options, const Contest& contest);
    bool writePdf(const ScoresOptions& options, const Standings& standings,
                  const Contest& contest);
    bool writePublished(const ScoresOptions& options, const Contest& contest);
    bool writeWorkbook(const ScoresOptions& options, const Standings& standings,
                       const Contest& contest);
    void note(const ScoresOptions& options, const QString& text);
    int fail(const QString& message);

    QTextStream& m_out;
    QTextStream& m_err;
    QString m_programFolder; // where the workbook template is
    const PdfRenderer* m_pdf = nullptr;
};

} // namespace rostrix
