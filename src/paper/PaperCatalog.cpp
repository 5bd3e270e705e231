#include "paper/PaperCatalog.h"

#include "display/RoundGridsModel.h"
#include "output/RoundCardBuilder.h"
#include "paper/FixedPitchLayout.h"
#include "paper/HeatCardLayout.h"
#include "paper/PageFrame.h"
#include "paper/RoundGridLayout.h"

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
    return {PaperKind::SelectedRound, PaperKind::AllRounds, PaperKind::RoundCards,
            PaperKind::HeatCards, PaperKind::Report};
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
        return generated(source);
    case PaperKind::Report:
        return source.report.has_value() && !source.report->blocks.isEmpty();
    }
    return false;
}

std::variant<PrintedDocument, QString> PaperCatalog::build(PaperKind kind,
                                                           const PaperSource& source,
                                                           const PageSetup& setup,
                                                           const TextMetrics& metrics) {
    if (!available(kind, source))
        return kind == PaperKind::Report
                   ? QStringLiteral("There is no report to print.")
                   : QStringLiteral("There is nothing to print yet: generate the matrix first.");
    PrintedDocument document;
    switch (kind) {
    case PaperKind::SelectedRound:
    case PaperKind::AllRounds: {
        const QList<RoundPrint> rounds = roundsToPrint(kind, source);
        document = RoundGridLayout(metrics, setup).layout(rounds);
        document.title = rounds.size() == 1 ? rounds.first().title : QStringLiteral("Rounds");
        break;
    }
    case PaperKind::RoundCards: {
        const RoundCardBuilder::Result text =
            RoundCardBuilder::build(*source.contest, source.info, RoundCardBuilder::ScreenGap);
        if (const FileError* error = std::get_if<FileError>(&text))
            return error->textFor(RoundCardBuilder::procedureName());
        document = FixedPitchLayout(metrics, setup)
                       .layout(FixedPitchText::fromText(roundCardsTitle(), std::get<QString>(text)));
        break;
    }
    case PaperKind::HeatCards:
        document = HeatCardLayout(metrics, setup)
                       .layout(HeatCardLayout::cards(*source.contest, source.info),
                               heatCardsTitle());
        break;
    case PaperKind::Report:
        document = FixedPitchLayout(metrics, setup).layout(*source.report);
        break;
    }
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
