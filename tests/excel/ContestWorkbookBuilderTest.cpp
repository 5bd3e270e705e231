#include "excel/ContestWorkbookBuilder.h"

#include "excel/ExcelTestSupport.h"
#include "excel/ExportFailure.h"
#include "excel/FormulaEvaluator.h"
#include "excel/PrintEstimate.h"
#include "excel/TextWidthMeasure.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

Workbook built(const GeneratedContest& contest, const ExportChoices& choices = {},
               const ContestInfo& info = springCup()) {
    Workbook workbook = shippedTemplate();
    ContestWorkbookBuilder(contest, info, choices).build(workbook);
    return workbook;
}

QStringList hiddenSheets(const Workbook& workbook) {
    QStringList hidden;
    for (int i = 0; i < workbook.sheetCount(); ++i)
        if (workbook.sheet(i).isHidden())
            hidden.append(workbook.sheet(i).name());
    return hidden;
}

ExportChoices only(bool rounds, bool allRounds, bool scores, bool heats) {
    ExportChoices choices;
    choices.roundSheets = rounds;
    choices.allRoundsSheet = allRounds;
    choices.scoreSheet = scores;
    choices.heatSheet = heats;
    return choices;
}

QString text(const Worksheet& sheet, int row, int column) {
    return sheet.cell(row, column).displayText();
}

} // namespace

TEST(ContestWorkbookBuilderTest, SheetOrderFollowsTheChoicesWithTemplateSheetsHiddenLast) {
    struct Case {
        ExportChoices choices;
        QStringList madeSheets;
    };
    const QList<Case> cases = {
        {only(true, true, true, true),
         {"ROUND 1", "ROUND 2", "ROUND 3", "ROUND_CARD", "SCORES", "HEAT_SHEET"}},
        {only(true, false, false, false), {"ROUND 1", "ROUND 2", "ROUND 3"}},
        {only(false, true, false, false), {"ROUND_CARD"}},
        {only(false, false, true, false), {"SCORES"}},
        {only(false, false, false, true), {"HEAT_SHEET"}},
        {only(false, true, false, true), {"ROUND_CARD", "HEAT_SHEET"}},
    };
    const QStringList templateSheets = {"MASTER_ROUND", "MASTER_SCORE", "MASTER_HEAT"};
    for (const Case& c : cases) {
        const Workbook workbook = built(rotatingContest(6, 3, 2, 3), c.choices);
        EXPECT_EQ(workbook.sheetNames(), c.madeSheets + templateSheets);
        EXPECT_EQ(hiddenSheets(workbook), templateSheets);
    }
}

TEST(ContestWorkbookBuilderTest, RoundSheetHasOneColumnPerHeatAndContestCells) {
    GeneratedContest contest;
    contest.pilots = {{"Ann Lee", "A01", ""}, {"Bob Ray", "B02", ""}, {"Cid Moe", "C03", ""}};
    contest.matrix = ContestMatrix(1, 2, 2);
    contest.matrix.set(1, 1, 1, 2);
    contest.matrix.set(1, 1, 2, 0);
    contest.matrix.set(1, 2, 1, 1); // slot (1, 2, 2) stays empty
    const Workbook workbook = built(contest, only(true, false, false, false));
    const Worksheet& sheet = *workbook.find(QStringLiteral("ROUND 1"));

    EXPECT_EQ(text(sheet, 5, 2), "Heat No. 1");
    EXPECT_EQ(text(sheet, 5, 3), "Heat No. 2");
    EXPECT_EQ(text(sheet, 6, 2), "[C03] Cid Moe");
    EXPECT_EQ(text(sheet, 7, 2), "[A01] Ann Lee");
    EXPECT_EQ(text(sheet, 6, 3), "[B02] Bob Ray");
    EXPECT_EQ(sheet.cell(7, 3).kind, Cell::Kind::Empty);
    // The surplus duplicate column is gone.
    EXPECT_TRUE(sheet.cell(5, 4).isBlank());
    EXPECT_EQ(sheet.columnCount(), 3);
    // Header formats follow the duplicated heat column.
    EXPECT_EQ(sheet.cell(5, 3).format, sheet.cell(5, 2).format);
    EXPECT_TRUE(sheet.cell(5, 2).format.bold);

    EXPECT_EQ(text(sheet, 1, 2), "Spring Cup");
    EXPECT_EQ(text(sheet, 2, 2), "F3K");
    EXPECT_EQ(sheet.cell(3, 2).kind, Cell::Kind::Number);
    EXPECT_EQ(sheet.cell(3, 2).number, 1);
    EXPECT_EQ(text(sheet, 4, 1), "Round card");
    // Fitted to the longest pilot text, measured with the workbook font.
    EXPECT_GE(sheet.columnWidth(2), TextWidthMeasure::standard().columnWidthFor(
                                        QStringLiteral("[C03] Cid Moe"), CellFormat()));
}

TEST(ContestWorkbookBuilderTest, FrequencyPrefixOnlyOnRoundSheetsAndOnlyWhenChosen) {
    GeneratedContest contest;
    contest.pilots = {{"John Smith", "A05", ""}, {"Ann Lee", "B07", ""}};
    contest.matrix = ContestMatrix(1, 1, 2);
    contest.matrix.set(1, 1, 1, 0);
    contest.matrix.set(1, 1, 2, 1);
    for (const bool frequency : {true, false}) {
        ExportChoices choices;
        choices.frequencyInNames = frequency;
        const Workbook workbook = built(contest, choices);
        const QString expected =
            frequency ? QStringLiteral("[A05] John Smith") : QStringLiteral("John Smith");
        EXPECT_EQ(text(*workbook.find("ROUND 1"), 6, 2), expected);
        EXPECT_EQ(text(*workbook.find("ROUND_CARD"), 6, 2), expected);
        EXPECT_EQ(text(*workbook.find("SCORES"), 5, 1), "John Smith");
        EXPECT_EQ(text(*workbook.find("HEAT_SHEET"), 3, 2), "John Smith");
        EXPECT_EQ(text(*workbook.find("HEAT_SHEET"), 3, 8), "Ann Lee");
    }
}

TEST(ContestWorkbookBuilderTest, AllRoundsSheetStacksRoundBlocks) {
    // Three rounds, two heats of two: blocks of one header, two pilot rows
    // and two empty rows.
    const GeneratedContest contest = rotatingContest(4, 3, 2, 2);
    ExportChoices choices = only(false, true, false, false);
    choices.frequencyInNames = false;
    const Workbook workbook = built(contest, choices);
    const Worksheet& sheet = *workbook.find(QStringLiteral("ROUND_CARD"));

    EXPECT_TRUE(sheet.cell(4, 1).isBlank());
    for (int round = 1; round <= 3; ++round) {
        const int header = 5 + (round - 1) * 5;
        EXPECT_EQ(text(sheet, header, 1), QStringLiteral("Round No. %1").arg(round));
        EXPECT_EQ(text(sheet, header, 2), "Heat No. 1");
        EXPECT_EQ(text(sheet, header, 3), "Heat No. 2");
        EXPECT_TRUE(sheet.cell(header, 2).format.bold) << "header row format copied";
        for (int heat = 1; heat <= 2; ++heat)
            for (int slot = 1; slot <= 2; ++slot)
                EXPECT_EQ(text(sheet, header + slot, heat + 1),
                          contest.pilots[contest.matrix.at(round, heat, slot)].name);
        EXPECT_TRUE(sheet.cell(header + 3, 2).isBlank());
        EXPECT_TRUE(sheet.cell(header + 4, 2).isBlank());
    }
    // No header copy after the last round and no surplus heat column.
    EXPECT_TRUE(sheet.cell(20, 1).isBlank());
    EXPECT_TRUE(sheet.cell(20, 2).isBlank());
    EXPECT_TRUE(sheet.cell(5, 4).isBlank());
    EXPECT_TRUE(sheet.cell(15, 4).isBlank());
}

namespace {

// Three pilots in 2 rounds of 2 heats of 2, each with a timekeeper. Round
// 1: heat 1 Ann and Bob (timed by Cid), heat 2 Cid (timed by Bob) and an
// empty place; round 2 the other way round.
GeneratedContest threePilotsTimed() {
    GeneratedContest contest;
    contest.pilots = {{"Ann Lee", "A01", ""}, {"Bob Ray", "B02", ""}, {"Cid Moe", "C03", ""}};
    contest.matrix = ContestMatrix(2, 2, 2);
    contest.timekeepers = ContestMatrix(2, 2, 2);
    const int flyers[2][2][2] = {{{0, 1}, {2, -1}}, {{2, -1}, {0, 1}}};
    const int timers[2][2][2] = {{{2, 2}, {1, -1}}, {{1, -1}, {2, 2}}};
    for (int r = 0; r < 2; ++r)
        for (int h = 0; h < 2; ++h)
            for (int s = 0; s < 2; ++s) {
                contest.matrix.set(r + 1, h + 1, s + 1, static_cast<qint16>(flyers[r][h][s]));
                contest.timekeepers.set(r + 1, h + 1, s + 1, static_cast<qint16>(timers[r][h][s]));
            }
    return contest;
}

} // namespace

// With timekeepers every place takes two rows on the round sheets: the
// pilot and under him "Timer: ..."; an empty place has neither.
TEST(ContestWorkbookBuilderTest, RoundSheetsNameEachPilotsTimekeeperUnderHim) {
    const GeneratedContest contest = threePilotsTimed();
    ExportChoices choices = only(true, true, false, false);
    choices.frequencyInNames = false;
    const Workbook workbook = built(contest, choices);
    const Worksheet& round1 = *workbook.find(QStringLiteral("ROUND 1"));
    EXPECT_EQ(text(round1, 6, 2), "Ann Lee");
    EXPECT_EQ(text(round1, 7, 2), "Timer: Cid Moe");
    EXPECT_EQ(text(round1, 8, 2), "Bob Ray");
    EXPECT_EQ(text(round1, 9, 2), "Timer: Cid Moe");
    EXPECT_EQ(text(round1, 6, 3), "Cid Moe");
    EXPECT_EQ(text(round1, 7, 3), "Timer: Bob Ray");
    EXPECT_TRUE(round1.cell(8, 3).isBlank());
    EXPECT_TRUE(round1.cell(9, 3).isBlank());
    // Blocks of a heading row, two rows per place and two empty rows.
    const Worksheet& allRounds = *workbook.find(QStringLiteral("ROUND_CARD"));
    EXPECT_EQ(text(allRounds, 5, 2), "Heat No. 1");
    EXPECT_EQ(text(allRounds, 7, 3), "Timer: Bob Ray");
    EXPECT_EQ(text(allRounds, 12, 1), "Round No. 2");
    EXPECT_EQ(text(allRounds, 13, 2), "Cid Moe");
    EXPECT_EQ(text(allRounds, 14, 2), "Timer: Bob Ray");
    EXPECT_EQ(text(allRounds, 15, 3), "Bob Ray");
    EXPECT_EQ(text(allRounds, 16, 3), "Timer: Cid Moe");
}

// With timekeepers each heat card names, under the card, the pilot's
// timekeeper in each of his flights and the pilots he times; the cards then
// stand eleven rows apart instead of nine.
TEST(ContestWorkbookBuilderTest, HeatCardsNameTheTimekeepersAndTheDuties) {
    const GeneratedContest contest = threePilotsTimed();
    ExportChoices choices = only(false, false, false, true);
    choices.frequencyInNames = false;
    const Workbook workbook = built(contest, choices);
    const Worksheet& sheet = *workbook.find(QStringLiteral("HEAT_SHEET"));
    EXPECT_EQ(text(sheet, 3, 2), "Ann Lee");
    EXPECT_EQ(text(sheet, 6, 2), "R:1 | R:2 | ");
    EXPECT_EQ(text(sheet, 9, 2), "Timer: Cid Moe | Cid Moe | ");
    EXPECT_EQ(text(sheet, 10, 2), "Times: -");
    EXPECT_EQ(text(sheet, 9, 8), "Timer: Cid Moe | Cid Moe | ");
    EXPECT_EQ(text(sheet, 13, 2), "HEAT CARD");
    EXPECT_EQ(text(sheet, 14, 2), "Cid Moe");
    EXPECT_EQ(text(sheet, 17, 2), "R:1 | R:2 | ");
    EXPECT_EQ(text(sheet, 18, 2), "H:2 | H:1 | ");
    EXPECT_EQ(text(sheet, 20, 2), "Timer: Bob Ray | Bob Ray | ");
    EXPECT_EQ(text(sheet, 21, 2),
              "Times: R:1 H:1 Ann Lee | R:1 H:1 Bob Ray | R:2 H:2 Ann Lee | R:2 H:2 Bob Ray");
}

TEST(ContestWorkbookBuilderTest, ScoreSheetFormulasForThreeRoundsAndTenPilots) {
    const Workbook workbook = built(rotatingContest(10, 3, 2, 5), only(false, false, true, false));
    const Worksheet& sheet = *workbook.find(QStringLiteral("SCORES"));

    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(sheet.cell(4, round + 1).kind, Cell::Kind::Number);
        EXPECT_EQ(sheet.cell(4, round + 1).number, round);
    }
    EXPECT_EQ(text(sheet, 4, 5), "Total");
    EXPECT_EQ(text(sheet, 4, 6), "Average");
    EXPECT_EQ(text(sheet, 5, 5), "=Sum(R5C2:R5C4)");
    EXPECT_EQ(text(sheet, 5, 6), "=(R5C5/R3C2)");
    EXPECT_EQ(text(sheet, 14, 5), "=Sum(R14C2:R14C4)");
    EXPECT_EQ(text(sheet, 14, 6), "=(R14C5/R3C2)");
    for (int pilot = 0; pilot < 10; ++pilot)
        EXPECT_EQ(text(sheet, pilot + 5, 1), QStringLiteral("First%1 Last%1").arg(pilot));
    EXPECT_EQ(text(sheet, 15, 1), "Totals");
    EXPECT_EQ(text(sheet, 15, 5), "=Sum(R5C5:R14C5)");
    EXPECT_EQ(text(sheet, 15, 6), "=R15C5/MAX(1,COUNTIF(R5C6:R14C6,\">0\"))");
    EXPECT_EQ(sheet.rowCount(), 15) << "template pilot row deleted";
    // Pilot rows carry the template pilot row's formats in every round column.
    EXPECT_EQ(sheet.cell(9, 3).format, sheet.cell(9, 2).format);
    EXPECT_EQ(sheet.cell(9, 2).format.border, CellFormat::Border::Thin);
    EXPECT_EQ(sheet.cell(3, 2).number, 3);

    // A blank score sheet prints no error values.
    FormulaEvaluator blank(sheet);
    for (int row = 5; row <= 15; ++row)
        for (int column = 5; column <= 6; ++column) {
            EXPECT_FALSE(blank.valueAt(row, column).isError()) << row << "," << column;
            EXPECT_DOUBLE_EQ(blank.valueAt(row, column).value, 0);
        }

    // The formulas compute what the score sheet promises.
    Worksheet scored = sheet;
    scored.setNumber(5, 2, 10);
    scored.setNumber(5, 3, 20);
    scored.setNumber(5, 4, 30);
    scored.setNumber(6, 2, 6);
    FormulaEvaluator evaluator(scored);
    EXPECT_DOUBLE_EQ(evaluator.valueAt(5, 5).value, 60);
    EXPECT_DOUBLE_EQ(evaluator.valueAt(5, 6).value, 20);
    EXPECT_DOUBLE_EQ(evaluator.valueAt(15, 5).value, 66);
    EXPECT_DOUBLE_EQ(evaluator.valueAt(15, 6).value, 33);
}

TEST(ContestWorkbookBuilderTest, ScoreSheetWithOneRound) {
    const Workbook workbook = built(rotatingContest(3, 1, 1, 3), only(false, false, true, false));
    const Worksheet& sheet = *workbook.find(QStringLiteral("SCORES"));
    EXPECT_EQ(sheet.cell(4, 2).number, 1);
    EXPECT_EQ(text(sheet, 4, 3), "Total");
    EXPECT_EQ(text(sheet, 4, 4), "Average");
    EXPECT_EQ(text(sheet, 5, 3), "=Sum(R5C2:R5C2)");
    EXPECT_EQ(text(sheet, 5, 4), "=(R5C3/R3C2)");
    EXPECT_EQ(sheet.cell(3, 2).kind, Cell::Kind::Number);
    EXPECT_EQ(sheet.cell(3, 2).number, 1);
    EXPECT_EQ(text(sheet, 8, 3), "=Sum(R5C3:R7C3)");
    EXPECT_EQ(text(sheet, 8, 4), "=R8C3/MAX(1,COUNTIF(R5C4:R7C4,\">0\"))");
}

TEST(ContestWorkbookBuilderTest, HeatCardsPairPilotsAndListRoundsAndHeats) {
    GeneratedContest contest;
    contest.pilots = numberedPilots(3);
    contest.matrix = ContestMatrix(3, 3, 2);
    // Pilot 0 flies heat 2, then heat 1, then heat 3; pilot 1 flies heats 1
    // and 3 of round 1 (listed twice) and nothing in round 2; pilot 2 in
    // heat 1 of round 3 only.
    contest.matrix.set(1, 2, 1, 0);
    contest.matrix.set(2, 1, 1, 0);
    contest.matrix.set(3, 3, 1, 0);
    contest.matrix.set(1, 1, 1, 1);
    contest.matrix.set(1, 3, 1, 1);
    contest.matrix.set(3, 1, 2, 1);
    contest.matrix.set(3, 1, 1, 2);
    const Workbook workbook = built(contest, only(false, false, false, true));
    const Worksheet& sheet = *workbook.find(QStringLiteral("HEAT_SHEET"));

    struct Card {
        int top;
        int column;
        QString name;
        QString rounds;
        QString heats;
    };
    const QList<Card> cards = {
        {2, 2, "First0 Last0", "R:1 | R:2 | R:3 | ", "H:2 | H:1 | H:3 | "},
        {2, 8, "First1 Last1", "R:1 | R:1 | R:3 | ", "H:1 | H:3 | H:1 | "},
        {11, 2, "First2 Last2", "R:3 | ", "H:1 | "},
    };
    for (const Card& card : cards) {
        EXPECT_EQ(text(sheet, card.top, card.column), "HEAT CARD");
        EXPECT_EQ(text(sheet, card.top + 1, card.column), card.name);
        EXPECT_EQ(text(sheet, card.top + 2, card.column), "Spring Cup");
        EXPECT_EQ(text(sheet, card.top + 3, card.column), "2026-05-01 \u00b7 F3K");
        EXPECT_TRUE(text(sheet, card.top + 3, card.column + 2).isEmpty());
        EXPECT_EQ(text(sheet, card.top + 4, card.column), card.rounds);
        EXPECT_EQ(text(sheet, card.top + 5, card.column), card.heats);
    }
    // Odd N: the last block's right card is only the template's card.
    EXPECT_EQ(text(sheet, 11, 8), "HEAT CARD");
    EXPECT_TRUE(text(sheet, 12, 8).isEmpty());
    EXPECT_TRUE(text(sheet, 14, 8).isEmpty());
    // The template rows are gone: row 1 is the empty row above the first block.
    EXPECT_TRUE(text(sheet, 1, 2).isEmpty());
    EXPECT_EQ(sheet.rowCount(), 17);
}

TEST(ContestWorkbookBuilderTest, HeatSheetBreaksEveryFortyFiveRows) {
    struct Case {
        int pilots;
        std::vector<int> breaks;
    };
    const QList<Case> cases = {
        {5, {}},
        {8, {45}},      // the loop runs to (pair + 1) * 9 = 45
        {21, {45, 90}}, // odd: last block half filled, loop to 99
        {20, {45, 90}},
    };
    for (const Case& c : cases) {
        const Workbook workbook =
            built(rotatingContest(c.pilots, 2, 4, 6), only(false, false, false, true));
        const Worksheet& sheet = *workbook.find(QStringLiteral("HEAT_SHEET"));
        EXPECT_EQ(sheet.pageBreaks(), c.breaks) << c.pilots << " pilots";
        const int lastTop = 2 + (c.pilots - 1) / 2 * 9;
        EXPECT_EQ(text(sheet, lastTop + 1, 2),
                  QStringLiteral("First%1 Last%1").arg((c.pilots - 1) / 2 * 2));
        EXPECT_EQ(text(sheet, lastTop + 1, 8).isEmpty(), c.pilots % 2 == 1) << c.pilots;
    }
}

TEST(ContestWorkbookBuilderTest, SheetsKeepTheTemplatesPrintSettingsAndFitOnePageWide) {
    // 40 pilots, 6 rounds of 8 heats of 5, with long names.
    GeneratedContest contest = rotatingContest(40, 6, 8, 5);
    for (int i = 0; i < 40; ++i)
        contest.pilots[i].name = QStringLiteral("Wilhelmina%1 Schwarzenegger").arg(i);
    contest.pilots[0].name = QStringLiteral("MMMMMMMM WWWWWWWWWW");
    const Workbook workbook = built(contest);
    const Worksheet& round = *workbook.find(QStringLiteral("ROUND 1"));
    const Worksheet& allRounds = *workbook.find(QStringLiteral("ROUND_CARD"));
    const Worksheet& scores = *workbook.find(QStringLiteral("SCORES"));
    const Worksheet& heats = *workbook.find(QStringLiteral("HEAT_SHEET"));
    for (const Worksheet* sheet : {&round, &allRounds, &scores, &heats}) {
        EXPECT_TRUE(sheet->printSetup().fitToPages) << sheet->name().toStdString();
        EXPECT_EQ(sheet->printSetup().pagesWide, 1) << sheet->name().toStdString();
    }
    // Heading rows: the heat row of a round, the round numbers of the
    // scores; the all-rounds sheet repeats none, each block has its own.
    EXPECT_EQ(round.printSetup().repeatFirstRow, 5);
    EXPECT_EQ(round.printSetup().repeatLastRow, 5);
    EXPECT_FALSE(allRounds.printSetup().hasRepeatRows());
    EXPECT_EQ(scores.printSetup().repeatFirstRow, 4);
    // A round of 8 heats prints larger across; the scores and the cards upright.
    EXPECT_TRUE(PrintEstimate::printsLandscape(round));
    EXPECT_EQ(PrintEstimate::estimate(round, true).count, 1);
    EXPECT_FALSE(PrintEstimate::printsLandscape(scores));
    EXPECT_EQ(PrintEstimate::estimate(scores, false).count, 1);
    EXPECT_FALSE(PrintEstimate::printsLandscape(heats));
    EXPECT_EQ(PrintEstimate::estimate(heats, false).count, 4) << "ten cards a page";

    // No text is wider than its column: the names on the round sheet and
    // on the cards, whose column widens for the long name in bold.
    const TextWidthMeasure& measure = TextWidthMeasure::standard();
    const auto fits = [&](const Worksheet& sheet, int row, int column) {
        const Cell& cell = sheet.cell(row, column);
        return measure.columnWidthFor(cell.displayText(), cell.format) <= sheet.columnWidth(column);
    };
    for (int heat = 1; heat <= 8; ++heat)
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_TRUE(fits(round, slot + 5, heat + 1))
                << text(round, slot + 5, heat + 1).toStdString();
    EXPECT_EQ(text(heats, 3, 2), "MMMMMMMM WWWWWWWWWW");
    EXPECT_TRUE(fits(heats, 3, 2));
    EXPECT_TRUE(fits(scores, 5, 1));
}

TEST(ContestWorkbookBuilderTest, ProgressPassesTheCheckpointsAndFillsEachBar) {
    const GeneratedContest contest = rotatingContest(7, 2, 3, 3);
    Workbook workbook = shippedTemplate();
    // The builder keeps references: its arguments must outlive it.
    const ContestInfo info = springCup();
    const ExportChoices choices;
    ContestWorkbookBuilder builder(contest, info, choices);
    QList<int> overall;
    QList<int> maximums;
    ExportProgress last{-1, -1, -1, -1};
    builder.setProgressCallback([&](const ExportProgress& progress) {
        if (overall.isEmpty() || overall.last() != progress.overallPercent)
            overall.append(progress.overallPercent);
        // A bar starts again when its value drops to 0 or its maximum changes.
        if (progress.currentValue == 0 &&
            (last.currentValue != 0 || last.currentMaximum != progress.currentMaximum))
            maximums.append(progress.currentMaximum);
        EXPECT_LE(progress.currentValue, progress.currentMaximum);
        last = progress;
    });
    builder.build(workbook);
    EXPECT_EQ(overall, (QList<int>{0, 10, 0, 25, 35, 55, 65, 85, 95}));
    // Round sheets and all rounds: R*H*C; scores: R then N; heats: N then
    // (pairs + 1) * 9.
    EXPECT_EQ(maximums, (QList<int>{18, 18, 2, 7, 7, 36}));
    EXPECT_EQ(last.currentValue, 36);
}

TEST(ContestWorkbookBuilderTest, ReadsTheMatrixWithinItsOwnBounds) {
    // A pilot index that points past the records is left blank rather than
    // read out of range.
    GeneratedContest contest;
    contest.pilots = numberedPilots(1);
    contest.matrix = ContestMatrix(1, 1, 2);
    contest.matrix.set(1, 1, 1, 0);
    contest.matrix.set(1, 1, 2, 5);
    const Workbook workbook = built(contest, only(true, false, false, false));
    const Worksheet& sheet = *workbook.find(QStringLiteral("ROUND 1"));
    EXPECT_EQ(text(sheet, 6, 2), "[A00] First0 Last0");
    EXPECT_TRUE(text(sheet, 7, 2).isEmpty());
}

TEST(ContestWorkbookBuilderTest, ContestTooLargeForASheetFailsBeforeBuilding) {
    GeneratedContest contest;
    contest.pilots = numberedPilots(2);
    contest.matrix = ContestMatrix(1, 16383, 1);
    Workbook workbook = shippedTemplate();
    const QStringList before = workbook.sheetNames();
    try {
        ContestWorkbookBuilder(contest, springCup(), only(true, false, false, false))
            .build(workbook);
        FAIL() << "expected a failure";
    } catch (const ExportFailure& failure) {
        EXPECT_EQ(failure.error().number, 1004);
        EXPECT_EQ(failure.error().description, "The contest is too large for a worksheet.");
    }
    EXPECT_EQ(workbook.sheetNames(), before);
}
