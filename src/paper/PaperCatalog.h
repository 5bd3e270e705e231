#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "display/RoundGrid.h"
#include "paper/FixedPitchText.h"
#include "paper/PrintedDocument.h"
#include "paper/ScorePrintouts.h"
#include "paper/TextMetrics.h"
#include "scoring/Standings.h"

#include <QList>
#include <optional>
#include <variant>
#include <vector>

namespace rostrix {

// The printouts the program makes.
enum class PaperKind {
    SelectedRound,
    AllRounds,
    RoundCards,
    HeatCards,
    Report,
    Standings,
    RoundScores,
    TeamStandings,
    PilotSheets,
    StartNumbers,
    CallUp,
    TimekeeperCards,
    Meetings,
    PilotDay
};

// What the printouts are made of: the last generation, the contest boxes,
// the round grids as shown, the selected round and the report when there is one.
struct PaperSource {
    const GeneratedContest* contest = nullptr;
    ContestInfo info;
    // Second header line of every page.
    QString subtitle;
    const std::vector<RoundGrid>* grids = nullptr;
    int selectedRound = 0; // 0: no round tab selected
    std::optional<FixedPitchText> report;
    // The standings of the contest's results, when it has any.
    const Standings* standings = nullptr;
    // The draw's fingerprint, at the foot of every page and in the pilot
    // sheets' QR codes.
    QString fingerprint;
    // The table of how often each pair meets, as printed tables (see
    // MeetingsExport), when the draw has been measured.
    const std::vector<ScoreTable>* meetings = nullptr;
    // Their pages' title, with the colours' legend.
    QString meetingsTitle;
    // The day of the pilot (or pilots) picked to be looked at, when one is.
    std::optional<FixedPitchText> pilotDay;
};

// Lists the printouts and builds their pages with header lines and page
// numbers, ready for the preview, the printer or a PDF file.
class PaperCatalog {
public:
    static QList<PaperKind> kinds();
    // What the choice offers ("Selected round", "All rounds", ...).
    static QString caption(PaperKind kind);
    // The command line's name ("round", "rounds", "cards", "heatcards", "report",
    // "standings", "roundscores", "teams", "pilots", "numbers", "callup",
    // "timekeepers", "meetings", "pilot").
    static QString name(PaperKind kind);
    static std::optional<PaperKind> fromName(const QString& name);

    static bool available(PaperKind kind, const PaperSource& source);
    // The pages, or why there are none.
    static std::variant<PrintedDocument, QString> build(PaperKind kind, const PaperSource& source,
                                                        const PageSetup& setup,
                                                        const TextMetrics& metrics);

    // The round grids of a generation, filled as the window fills its tabs.
    static std::vector<RoundGrid> roundGrids(const GeneratedContest& contest);
    static QString roundCardsTitle() { return QStringLiteral("Round Cards"); }
    static QString heatCardsTitle() { return QStringLiteral("Heat Cards"); }
    static QString reportTitle() { return QStringLiteral("Fairness Report"); }
    static QString pilotSheetsTitle() { return QStringLiteral("Pilot Sheets"); }
    static QString startNumbersTitle() { return QStringLiteral("Start Numbers"); }
    static QString callUpTitle() { return QStringLiteral("Call-up List"); }
    static QString timekeeperCardsTitle() { return QStringLiteral("Timekeeper Cards"); }
    static QString meetingsTitle() { return QStringLiteral("Meetings"); }
    static QString pilotDayTitle() { return QStringLiteral("Pilot Schedule"); }
};

} // namespace rostrix
