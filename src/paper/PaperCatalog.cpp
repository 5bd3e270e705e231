#include "paper/PaperCatalog.h"

#include "core/ContestSchedule.h"
#include "display/RoundGridsModel.h"
#include "paper/CallUpLayout.h"
#include "paper/FixedPitchLayout.h"
#include "paper/HeatCardLayout.h"
#include "paper/PageFrame.h"
#include "paper/PilotSheetLayout.h"
#include "paper/RoundGridLayout.h"
#include "paper/ScorePrintouts.h"
#include "paper/StartNumberLayout.h"
#include "paper/TimedRoundGrid.h"
#include "paper/TimekeeperCardLayout.h"

namespace rostrix {

namespace {

// Column widths of the filled grids are not used on paper: the page layout
// measures in the printed font.
class NoMeasurer : public TextMeasurer {
public:
    int textWidth(const QString& text, const MeasureFont&) const override {
        return static_cast<int>(text.size());
    }
};

bool generated(const PaperSource& source) {
    return source.contest != nullptr && source.contest->hasMatrix();
}

bool timedDraw(const PaperSource& source) {
    return generated(source) && ContestSchedule(*source.contest).hasTimekeepers();
}

// The printouts for the pilots and the field, made from the contest in
// flying order.
PrintedDocument fieldDocument(PaperKind kind, const PaperSource& source, const PageSetup& setup,
                              const TextMetrics& metrics) {
    const ContestSchedule schedule(*source.contest);
    switch (kind) {
    case PaperKind::PilotSheets:
        return PilotSheetLayout(metrics, setup)
            .layout(PilotSheetLayout::sheets(schedule, source.fingerprint), source.info,
                    PaperCatalog::pilotSheetsTitle());
    case PaperKind::StartNumbers:
        return StartNumberLayout(metrics, setup)
            .layout(StartNumberLayout::numbers(schedule), source.info,
                    PaperCatalog::startNumbersTitle());
    case PaperKind::CallUp:
        return CallUpLayout(metrics, setup)
            .layout(CallUpLayout::heats(schedule), PaperCatalog::callUpTitle());
    default:
        return TimekeeperCardLayout(metrics, setup)
            .layout(TimekeeperCardLayout::cards(schedule, source.info),
                    PaperCatalog::timekeeperCardsTitle());
    }
}

bool scored(const PaperSource& source) {
    return generated(source) && source.standings != nullptr &&
           source.standings->cells.size() == static_cast<std::size_t>(source.contest->pilotCount());
}

std::vector<ScoreTable> scoreTables(PaperKind kind, const PaperSource& source) {
    if (!scored(source))
        return {};
    switch (kind) {
    case PaperKind::Standings:
        return ScorePrintouts::standings(*source.standings, *source.contest);
    case PaperKind::RoundScores:
        return ScorePrintouts::rounds(*source.standings, *source.contest);
    case PaperKind::TeamStandings:
        if (source.standings->teams.isEmpty())
            return {};
        return ScorePrintouts::teams(*source.standings, *source.contest);
    default:
        return {};
    }
}

QString scoreDocumentTitle(PaperKind kind) {
    switch (kind) {
    case PaperKind::Standings:
        return QStringLiteral("Standings");
    case PaperKind::RoundScores:
        return QStringLiteral("Round Scores");
    default:
        return ScorePrintouts::teamsTitle();
    }
}

QList<RoundPrint> roundsToPrint(PaperKind kind, const PaperSource& source) {
    QList<RoundPrint> rounds;
    if (source.grids == nullptr)
        return rounds;
    const int count = static_cast<int>(source.grids->size());
    const auto add = [&](int round) {
        rounds.append({RoundGridsModel::roundCaption(round),
                       &(*source.grids)[static_cast<std::size_t>(round - 1)]});
    };
    if (kind == PaperKind::SelectedRound) {
        if (source.selectedRound >= 1 && source.selectedRound <= count)
            add(source.selectedRound);
        return rounds;
    }
    // Only the rounds the generation filled.
    const int filled = generated(source) ? std::min(count, source.contest->matrix.rounds()) : 0;
    for (int round = 1; round <= filled; ++round)
        add(round);
    return rounds;
}

} // namespace

QList<PaperKind> PaperCatalog::kinds() {
    return {PaperKind::SelectedRound, PaperKind::AllRounds,    PaperKind::RoundCards,
            PaperKind::HeatCards,     PaperKind::Report,       PaperKind::Standings,
            PaperKind::RoundScores,   PaperKind::TeamStandings, PaperKind::PilotSheets,
            PaperKind::StartNumbers,  PaperKind::CallUp,       PaperKind::TimekeeperCards,
            PaperKind::Meetings,      PaperKind::PilotDay};
}

QString PaperCatalog::caption(PaperKind kind) {
    switch (kind) {
    case PaperKind::SelectedRound:
        return QStringLiteral("Selected round");
    case PaperKind::AllRounds:
        return QStringLiteral("All rounds");
    case PaperKind::RoundCards:
        return QStringLiteral("Round cards");
    case PaperKind::HeatCards:
        return QStringLiteral("Heat cards (cut-ready)");
    case PaperKind::Report:
        return QStringLiteral("Fairness report");
    case PaperKind::Standings:
        return QStringLiteral("Standings");
    case PaperKind::RoundScores:
        return QStringLiteral("Round scores");
    case PaperKind::TeamStandings:
        return QStringLiteral("Team standings");
    case PaperKind::PilotSheets:
        return QStringLiteral("Pilot sheets");
    case PaperKind::StartNumbers:
        return QStringLiteral("Start numbers");
    case PaperKind::CallUp:
        return QStringLiteral("Call-up list");
    case PaperKind::TimekeeperCards:
        return QStringLiteral("Timekeeper cards (cut-ready)");
    case PaperKind::Meetings:
        return QStringLiteral("Meetings table");
    case PaperKind::PilotDay:
        return QStringLiteral("Pilot's day");
    }
    return {};
}

QString PaperCatalog::name(PaperKind kind) {
    switch (kind) {
    case PaperKind::SelectedRound:
        return QStringLiteral("round");
    case PaperKind::AllRounds:
        return QStringLiteral("rounds");
    case PaperKind::RoundCards:
        return QStringLiteral("cards");
    case PaperKind::HeatCards:
        return QStringLiteral("heatcards");
    case PaperKind::Report:
        return QStringLiteral("report");
    case PaperKind::Standings:
        return QStringLiteral("standings");
    case PaperKind::RoundScores:
        return QStringLiteral("roundscores");
    case PaperKind::TeamStandings:
        return QStringLiteral("teams");
    case PaperKind::PilotSheets:
        return QStringLiteral("pilots");
    case PaperKind::StartNumbers:
        return QStringLiteral("numbers");
    case PaperKind::CallUp:
        return QStringLiteral("callup");
    case PaperKind::TimekeeperCards:
        return QStringLiteral("timekeepers");
    case PaperKind::Meetings:
        return QStringLiteral("meetings");
    case PaperKind::PilotDay:
        return QStringLiteral("pilot");
    }
    return {};
}

std::optional<PaperKind> PaperCatalog::fromName(const QString& name) {
    for (PaperKind kind : kinds())
        if (PaperCatalog::name(kind) == name)
            return kind;
    return std::nullopt;
}

bool PaperCatalog::available(PaperKind kind, const PaperSource& source) {
    switch (kind) {
    case PaperKind::SelectedRound:
        return generated(source) && !roundsToPrint(kind, source).isEmpty();
    case PaperKind::AllRounds:
        return !roundsToPrint(kind, source).isEmpty();
    case PaperKind::RoundCards:
    case PaperKind::HeatCards:
    case PaperKind::PilotSheets:
    case PaperKind::StartNumbers:
    case PaperKind::CallUp:
        return generated(source);
    case PaperKind::TimekeeperCards:
        return timedDraw(source);
    case PaperKind::Meetings:
        return generated(source) && source.meetings != nullptr && !source.meetings->empty();
    case PaperKind::Report:
        return source.report.has_value() && !source.report->blocks.isEmpty();
    case PaperKind::PilotDay:
        return generated(source) && source.pilotDay.has_value() &&
               !source.pilotDay->blocks.isEmpty();
    case PaperKind::Standings:
    case PaperKind::RoundScores:
    case PaperKind::TeamStandings:
        return !scoreTables(kind, source).empty();
    }
    return false;
}

std::variant<PrintedDocument, QString> PaperCatalog::build(PaperKind kind,
                                                           const PaperSource& source,
                                                           const PageSetup& setup,
                                                           const TextMetrics& metrics) {
    if (!available(kind, source)) {
        if (kind == PaperKind::Report)
            return QStringLiteral("There is no report to print.");
        if (kind == PaperKind::PilotDay && generated(source))
            return QStringLiteral("There is no pilot's day to print: pick a pilot first.");
        if (kind == PaperKind::TimekeeperCards && generated(source))
            return QStringLiteral("The draw has no timekeepers.");
        if (kind == PaperKind::TeamStandings && scored(source))
            return QStringLiteral("There are no team standings: teams are off or no zone makes "
                                  "a team.");
        if (kind == PaperKind::Standings || kind == PaperKind::RoundScores ||
            kind == PaperKind::TeamStandings)
            return QStringLiteral("There are no results to print yet.");
        return QStringLiteral("There is nothing to print yet: generate the matrix first.");
    }
    PrintedDocument document;
    switch (kind) {
    case PaperKind::SelectedRound:
    case PaperKind::AllRounds: {
        QList<RoundPrint> rounds = roundsToPrint(kind, source);
        // The timekeepers under their pilots: grids made for the paper,
        // kept while the pages are laid out.
        std::vector<RoundGrid> timed;
        timed.reserve(static_cast<std::size_t>(rounds.size()));
        if (timedDraw(source))
            for (RoundPrint& round : rounds) {
                const int number = static_cast<int>(round.grid - source.grids->data()) + 1;
                timed.push_back(TimedRoundGrid::of(*round.grid, *source.contest, number));
                round.grid = &timed.back();
            }
        document = RoundGridLayout(metrics, setup).layout(rounds);
        document.title = rounds.size() == 1 ? rounds.first().title : QStringLiteral("Rounds");
        break;
    }
    case PaperKind::RoundCards: {
        // Plain tables to cut apart for the flight line, each under its
        // round's caption.
        std::vector<RoundGrid> grids = roundGrids(*source.contest);
        for (std::size_t round = 0; round < grids.size(); ++round)
            grids[round] =
                TimedRoundGrid::of(grids[round], *source.contest, static_cast<int>(round) + 1);
        QList<RoundPrint> rounds;
        for (std::size_t round = 0; round < grids.size(); ++round)
            rounds.append({RoundGridsModel::roundCaption(static_cast<int>(round) + 1), &grids[round]});
        RoundGridStyle style;
        style.colours = false;
        style.captionAlways = true;
        style.cutLines = true;
        style.pageTitle = roundCardsTitle();
        document = RoundGridLayout(metrics, setup, style).layout(rounds);
        document.title = roundCardsTitle();
        break;
    }
    case PaperKind::HeatCards:
        document =
            HeatCardLayout(metrics, setup)
                .layout(HeatCardLayout::cards(*source.contest, source.info), heatCardsTitle());
        break;
    case PaperKind::Report:
        document = FixedPitchLayout(metrics, setup).layout(*source.report);
        break;
    case PaperKind::PilotDay:
        document = FixedPitchLayout(metrics, setup).layout(*source.pilotDay);
        break;
    case PaperKind::Standings:
    case PaperKind::RoundScores:
    case PaperKind::TeamStandings: {
        const std::vector<ScoreTable> tables = scoreTables(kind, source);
        QList<RoundPrint> prints;
        for (const ScoreTable& table : tables)
            prints.append({table.title, &table.grid});
        // Each results table on pages of its own, under its title.
        RoundGridStyle style;
        style.sharePages = false;
        document = RoundGridLayout(metrics, setup, style).layout(prints);
        document.title = scoreDocumentTitle(kind);
        break;
    }
    case PaperKind::PilotSheets:
    case PaperKind::StartNumbers:
    case PaperKind::CallUp:
    case PaperKind::TimekeeperCards:
        document = fieldDocument(kind, source, setup, metrics);
        break;
    case PaperKind::Meetings: {
        QList<RoundPrint> prints;
        for (const ScoreTable& table : *source.meetings)
            prints.append({table.title, &table.grid});
        RoundGridStyle style;
        style.captionAlways = true;
        style.pageTitle = source.meetingsTitle.isEmpty() ? meetingsTitle() : source.meetingsTitle;
        document = RoundGridLayout(metrics, setup, style).layout(prints);
        document.title = meetingsTitle();
        break;
    }
    }
    document.footnote = source.fingerprint;
    PageFrame(metrics, setup).decorate(document, source.subtitle);
    return document;
}

std::vector<RoundGrid> PaperCatalog::roundGrids(const GeneratedContest& contest) {
    RoundTabsState tabs;
    const NoMeasurer measurer;
    RoundGridsModel model(tabs, measurer);
    model.addRoundTabs(contest.matrix.rounds(), contest.matrix.slotsPerHeat() + 1,
                       contest.matrix.heats() + 1);
    model.fillRoundGrids(contest);
    return tabs.grids;
}

} // namespace rostrix
