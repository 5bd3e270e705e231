#include "excel/ContestWorkbookBuilder.h"
#include "excel/ExcelTestSupport.h"
#include "excel/FormulaEvaluator.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

ExportChoices scoreSheetOnly() {
    ExportChoices choices;
    choices.roundSheets = false;
    choices.allRoundsSheet = false;
    choices.scoreSheet = true;
    choices.heatSheet = false;
    return choices;
}

Worksheet scoreSheet(const GeneratedContest& contest, const Standings* standings) {
    Workbook workbook = shippedTemplate();
    const ExportChoices choices = scoreSheetOnly();
    const ContestInfo info = springCup();
    ContestWorkbookBuilder builder(contest, info, choices);
    builder.setStandings(standings);
    builder.build(workbook);
    return *workbook.find(QStringLiteral("SCORES"));
}

} // namespace

TEST(ScoreSheetFill, HoldsTheRoundScoresAndTheTotalsWithDiscardsAndPenalties) {
    // Three pilots in one heat over two rounds, scores as raw points.
    const GeneratedContest contest = rotatingContest(3, 2, 1, 3);
    const QList<bool> withdrawn(3, false);
    ContestScores scores;
    scores.settings.normalise = false;
    scores.settings.discards = 1;
    scores.results[{1, 0}] = RoundResult::points(10.04);
    scores.results[{1, 1}] = RoundResult::points(20);
    scores.results[{1, 2}] = RoundResult::marked(ResultMark::DidNotStart, 5);
    scores.results[{2, 0}] = RoundResult::points(30);
    scores.results[{2, 1}] = RoundResult::marked(ResultMark::NoFlight);
    scores.results[{2, 2}] = RoundResult::points(15);
    const Standings standings = Standings::of(ScoredContest{contest, withdrawn, 0, scores});

    const Worksheet sheet = scoreSheet(contest, &standings);
    // Round columns B and C, the total in D: 30 (10.04 dropped), 20 (0
    // dropped), 15 - 5 (0 dropped, its penalty kept).
    const QList<QList<double>> expected{{10.0, 30, 30}, {20, 0, 20}, {0, 15, 10}};
    for (int pilot = 0; pilot < 3; ++pilot)
        for (int column = 0; column < 3; ++column) {
            const Cell& cell = sheet.cell(pilot + 5, column + 2);
            EXPECT_EQ(cell.kind, Cell::Kind::Number) << pilot << "," << column;
            EXPECT_DOUBLE_EQ(cell.number, expected[pilot][column]) << pilot << "," << column;
            // Shown with one decimal, the total too (the template's is whole).
            EXPECT_EQ(cell.format.numberFormat, QStringLiteral("0.0")) << pilot << "," << column;
        }
    // The average still divides the total by the rounds.
    EXPECT_DOUBLE_EQ(FormulaEvaluator(sheet).valueAt(5, 5).value, 15);
}

TEST(ScoreSheetFill, LeavesTheSheetForTypingWhileNoRoundHasResults) {
    const GeneratedContest contest = rotatingContest(3, 2, 1, 3);
    const QList<bool> withdrawn(3, false);
    const ContestScores scores;
    const Standings standings = Standings::of(ScoredContest{contest, withdrawn, 0, scores});
    const Worksheet sheet = scoreSheet(contest, &standings);
    EXPECT_EQ(sheet.cell(5, 4).displayText(), QStringLiteral("=Sum(R5C2:R5C3)"));
    EXPECT_EQ(sheet.cell(5, 2).kind, Cell::Kind::Empty);
}
