#pragma once

#include "cli/ExitCode.h"
#include "cli/GenerateOptions.h"
#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "draw/BalancedDraw.h"
#include "draw/FairnessReport.h"
#include "core/ZoneMode.h"
#include "generation/GenerationDriver.h"
#include "storage/Settings.h"

#include <QTextStream>

namespace rostrix {

struct PilotListDocument;
class PdfRenderer;

// "rostrix-cli generate": reads a roster, optionally checks it against the
// usable frequencies, generates the matrix and prints it (readably or as
// JSON), then writes the contest paperwork asked for. Messages go to the
// error stream; the exit status says how it went.
class GenerateCommand {
public:
    // The statuses of ExitCode, named as the commands have used them.
    enum ExitStatus {
        Success = ExitCode::Success,
        BadInput = ExitCode::BadInput,
        OverLimit = ExitCode::OverLimit,
        Changed = ExitCode::FileChanged
    };

    // programFolder is where the workbook template lies; pdf makes the
    // printouts of --pdf (without it --pdf is refused).
    GenerateCommand(QTextStream& out, QTextStream& err, QString programFolder,
                    const PdfRenderer* pdf = nullptr);

    int run(const GenerateOptions& options);

private:
    // Whether the output shows the draw's fairness (JSON, --fairness, the
    // PDF's report, the contest page).
    static bool wantsFairness(const GenerateOptions& options);
    // An output that would replace an input or another output, as the message.
    std::optional<QString> fileClash(const GenerateOptions& options) const;
    bool readSettings(const GenerateOptions& options, Settings& settings);
    bool readRoster(const GenerateOptions& options, PilotListDocument& document);
    ContestInfo contestInfo(const GenerateOptions& options,
                            const PilotListDocument& document) const;
    bool writePaperwork(const GenerateOptions& options, const Settings& settings,
                        const GeneratedContest& contest, const ContestInfo& info);
    bool exportWorkbook(const GenerateOptions& options, const Settings& settings,
                        const GeneratedContest& contest, const ContestInfo& info);
    bool writePublished(const GenerateOptions& options, const GeneratedContest& contest,
                        const ContestInfo& info);
    // The zone mode of --zone-mode, else the configuration's.
    static ZoneMode zoneMode(const GenerateOptions& options, const Settings& settings);
    // Frequencies on which pilots never conflict.
    static QStringList sharedFrequencies(const GenerateOptions& options, const Settings& settings);
    static BalanceSettings balanceSettings(const GenerateOptions& options);
    // Print the message; fail gives the exit status, failed false.
    int fail(const QString& message);
    bool failed(const QString& message);
    void note(const GenerateOptions& options, const QString& message);

    QTextStream& m_out;
    QTextStream& m_err;
    QString m_programFolder;
    const PdfRenderer* m_pdf = nullptr;
    // The fairness report of the printed matrix, as --print report prints it.
    QString m_fairnessText;
    // The day of the pilot --pilot names, as --print pilot prints it.
    QString m_pilotDayText;
    // The seed of the balanced draw, for the draw's fingerprint.
    std::optional<quint64> m_seed;
    // The printed matrix's fairness and the frequencies shared in the draw,
    // for the contest page.
    std::optional<FairnessReport> m_fairness;
    QStringList m_shared;
    // The zone mode of the draw, for the meetings table.
    ZoneMode m_zoneMode = ZoneMode::None;
    // The rules the draw keeps, for the contest page.
    DrawRules m_rules;
};

} // namespace rostrix
