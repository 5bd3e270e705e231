/*
 * Tests RoundCardBuilder, which lays out each round as a text card. A card has the date and
 * contest title, a centred "Round No." title with its underline, a heading per heat, a dash rule,
 * then one row per place with a "[code] name" cell for each heat. The gap argument adds blanks
 * after each cell and rule, while headings keep the cell width without the gap. When timekeepers
 * are present, each row gets a "Timer:" line under it. showIn writes the screen version into a
 * MessageLog, and a missing matrix or missing pilot records fail with error 1.
 */
#include "output/RoundCardBuilder.h"

#include "core/MessageLog.h"
#include "output/CardFixtures.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Reports a FileError as a non-fatal failure and returns an empty text.
QString buildText(const GeneratedContest& contest, const ContestInfo& info, int gap) {
    RoundCardBuilder::Result result = RoundCardBuilder::build(contest, info, gap);
    const auto* text = std::get_if<QString>(&result);
    if (text == nullptr) {
        ADD_FAILURE() << "build failed: " << std::get<FileError>(result).description.toStdString();
        return {};
    }
    return *text;
}

// The ASSERT_LT returns from this helper only, so a short output stops the comparison without an
// out-of-range read. Failures name the 1-based line.
void expectLines(const QStringList& actual, const QStringList& expected, int firstLine) {
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_LT(firstLine + i, actual.size());
        EXPECT_EQ(actual[firstLine + i], expected[i]) << "line " << firstLine + i + 1;
    }
}

} // namespace

TEST(RoundCardBuilderTest, WorkedExampleLineByLine) {
    // With gap 1 each cell is "[C01] " plus the name padded to 9 (Bob Stone) plus one blank, 16
    // wide, so the two heats span 32. The 11-character title gets (32 - 11) / 2 = 10 leading
    // blanks. Headings are centred in 15 without the gap: 2 blanks, "Heat No. 1", then 3 blanks.
    const QStringList lines = linesOf(buildText(springCup(), springCupInfo(), 1));
    const QStringList round1 = {
        QStringLiteral("5/12/2026 Spring Cup Open"),
        QString(),
        QStringLiteral("          Round No. 1"),
        QStringLiteral("          -----------"),
        QStringLiteral("  Heat No. 1     Heat No. 2   "),
        QStringLiteral("--------------- --------------- "),
        QStringLiteral("[C01] Ann Lee   [C03] Cy Young  "),
        QStringLiteral("[C02] Bob Stone [C01] Dee Ray   "),
        QString(),
        QString(),
        QString(),
    };
    expectLines(lines, round1, 0);
    // Each round takes 11 lines, so round 2 starts at element 11.
    const QStringList round2 = {
        QStringLiteral("5/12/2026 Spring Cup Open"),
        QString(),
        QStringLiteral("          Round No. 2"),
        QStringLiteral("          -----------"),
        QStringLiteral("  Heat No. 1     Heat No. 2   "),
        QStringLiteral("--------------- --------------- "),
        QStringLiteral("[C01] Dee Ray   [C01] Ann Lee   "),
        QStringLiteral("[C02] Bob Stone [C03] Cy Young  "),
        QString(),
        QString(),
        QString(),
    };
    expectLines(lines, round2, 11);
    // The text ends with the last round's three line ends.
    EXPECT_EQ(lines.size(), 23);
    EXPECT_TRUE(lines.last().isEmpty());
}

TEST(RoundCardBuilderTest, TimekeepersStandUnderTheirPilots) {
    // With timers each row is followed by its "Timer:" line, so a round takes 13 lines and round
    // 2's first row is element 19. At gap 0 the columns are still 17 wide: "Timer: " and a
    // 9-character name plus a blank. Timer lines lose their trailing blanks and stop after the
    // last heat with a timer, as in round 2.
    const QStringList lines = linesOf(buildText(springCupWithTimekeepers(), springCupInfo(), 0));
    expectLines(lines,
                {QStringLiteral("[C01] Ann Lee    [C03] Cy Young   "),
                 QStringLiteral("Timer: Cy Young  Timer: Ann Lee"),
                 QStringLiteral("[C02] Bob Stone  [C01] Dee Ray    "),
                 QStringLiteral("Timer: Dee Ray   Timer: Bob Stone")},
                6);
    expectLines(lines,
                {QStringLiteral("[C01] Dee Ray    [C01] Ann Lee    "),
                 QStringLiteral("Timer: Ann Lee   Timer: Bob Stone"),
                 QStringLiteral("[C02] Bob Stone  [C03] Cy Young   "),
                 QStringLiteral("Timer: Cy Young")},
                19);
}

// The timer with the longest name, in the first column, still leaves a
// blank before the next column's "Timer:", at the screen's gap too.
TEST(RoundCardBuilderTest, ALongestNamedTimerKeepsABlankBeforeTheNextColumn) {
    GeneratedContest contest = springCupWithTimekeepers();
    contest.pilots[3].name = QStringLiteral("Cy Youngster");
    // Cy Youngster makes the timer cell 7 + 12 + 1 = 20 wide, and both gap 0 and ScreenGap give
    // 20-wide columns.
    for (const int gap : {0, RoundCardBuilder::ScreenGap}) {
        SCOPED_TRACE(gap);
        const QStringList lines = linesOf(buildText(contest, springCupInfo(), gap));
        expectLines(lines,
                    {QStringLiteral("[C01] Ann Lee       [C03] Cy Youngster  "),
                     QStringLiteral("Timer: Cy Youngster Timer: Ann Lee")},
                    6);
    }
}

TEST(RoundCardBuilderTest, FileGapWidensCellsButNotHeadings) {
    // Gap 2 widens the cells and rules to 17 and the title's span to 34, giving 11 leading blanks,
    // while the headings stay centred in 15.
    const QStringList lines = linesOf(buildText(springCup(), springCupInfo(), 2));
    const QStringList expected = {
        QStringLiteral("5/12/2026 Spring Cup Open"),
        QString(),
        QStringLiteral("           Round No. 1"),
        QStringLiteral("           -----------"),
        QStringLiteral("  Heat No. 1     Heat No. 2   "),
        QStringLiteral("---------------  ---------------  "),
        QStringLiteral("[C01] Ann Lee    [C03] Cy Young   "),
        QStringLiteral("[C02] Bob Stone  [C01] Dee Ray    "),
    };
    expectLines(lines, expected, 0);
}

TEST(RoundCardBuilderTest, RoundTenTitleIsTwelveCharactersOverElevenDashes) {
    GeneratedContest contest = springCup();
    // Round 10's title is 12 characters, one more than the underline. Over the 32-wide span it
    // gets (32 - 12) / 2 = 10 blanks, the same as round 1.
    contest.matrix = ContestMatrix(10, 2, 2);
    for (int round = 1; round <= 10; ++round)
        fillRound(contest.matrix, round, {{0, 2}, {3, 1}});
    const QStringList lines = linesOf(buildText(contest, springCupInfo(), 1));
    // Each round takes 11 lines; round 10 starts at line 100.
    ASSERT_GT(lines.size(), 103);
    EXPECT_EQ(lines[99], QStringLiteral("5/12/2026 Spring Cup Open"));
    EXPECT_EQ(lines[101], QStringLiteral("          Round No. 10"));
    EXPECT_EQ(lines[102], QStringLiteral("          -----------"));
}

TEST(RoundCardBuilderTest, EmptyPlacesShiftLaterCellsLeft) {
    struct Case {
        const char* what;
        QList<QList<qint16>> heats;
        QStringList rows;
    };
    const QList<Case> cases = {
        {"first heat shorter",
         {{0}, {2, 3}},
         {QStringLiteral("[C01] Ann Lee   [C02] Bob Stone "), QStringLiteral("[C03] Cy Young  "),
          QString()}},
        {"last heat shorter",
         {{0, 2, 1}, {3}},
         {QStringLiteral("[C01] Ann Lee   [C03] Cy Young  "), QStringLiteral("[C02] Bob Stone "),
          QStringLiteral("[C01] Dee Ray   ")}},
        {"index without a pilot record is an empty place",
         {{0, 9}, {3}},
         {QStringLiteral("[C01] Ann Lee   [C03] Cy Young  "), QString(), QString()}},
    };
    for (const Case& c : cases) {
        GeneratedContest contest = springCup();
        // One round of 2 heats and 3 places. A heat with fewer pilots leaves no blank cell, so a
        // later heat's pilot moves into the earlier column. A row with no pilots is an empty line.
        contest.matrix = ContestMatrix(1, 2, 3);
        fillRound(contest.matrix, 1, c.heats);
        const QStringList lines = linesOf(buildText(contest, springCupInfo(), 1));
        SCOPED_TRACE(c.what);
        expectLines(lines, c.rows, 6);
        // The rows take elements 6 to 8, so element 9 is the first of the three blank lines.
        EXPECT_EQ(lines.value(9), QString()) << "three line ends follow the rows";
    }
}

TEST(RoundCardBuilderTest, NarrowNamesNeverNeedNegativeBlanks) {
    struct Case {
        const char* what;
        QList<PilotRecord> pilots;
        int heats;
        QString title;
        QString heading;
        QString firstRow;
    };
    const QList<Case> cases = {
        {"single heat, longest name 4: no indent",
         {pilot("Al B", "A01")},
         1,
         QStringLiteral("Round No. 1"),
         QStringLiteral("Heat No. 1"),
         QStringLiteral("[A01] Al B ")},
        {"longest name 3, heading wider than its column",
         {pilot("A B", "A01")},
         1,
         QStringLiteral("Round No. 1"),
         QStringLiteral("Heat No. 1"),
         QStringLiteral("[A01] A B ")},
        {"longest name 3, two heats",
         {pilot("A B", "A01"), pilot("C D", "A02")},
         2,
         QStringLiteral("    Round No. 1"),
         QStringLiteral("Heat No. 1Heat No. 2"),
         QStringLiteral("[A01] A B [A02] C D ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedContest contest;
        contest.pilots = c.pilots;
        // Each heat gets one pilot, pilot heat - 1, in place 1. The cell is 11 wide for "Al B"
        // with gap 1, so "Round No. 1" needs no indent. For "A B" the cell is 10 wide, and the
        // 10-character heading, wider than its 9-character column, is written without blanks. Two
        // such heats span 20, giving the title (20 - 11) / 2 = 4 blanks.
        contest.matrix = ContestMatrix(1, c.heats, 1);
        for (int heat = 1; heat <= c.heats; ++heat)
            contest.matrix.set(1, heat, 1, static_cast<qint16>(heat - 1));
        const QStringList lines = linesOf(buildText(contest, springCupInfo(), 1));
        ASSERT_GT(lines.size(), 6);
        EXPECT_EQ(lines[2], c.title);
        EXPECT_EQ(lines[4], c.heading);
        EXPECT_EQ(lines[6], c.firstRow);
    }
}

TEST(RoundCardBuilderTest, TenHeatsCentreTwoDigitTitles) {
    GeneratedContest contest;
    for (int i = 0; i < 10; ++i)
        contest.pilots.append({QStringLiteral("Pilot Xyza%1").arg(i),
                               QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')), QString()});
    // Headings ignore the gap, so the heading line is 10 × 17 = 170. "Heat No. 9" leaves an odd 7
    // blanks, 3 before it and 4 after.
    contest.matrix = ContestMatrix(1, 10, 1);
    for (int heat = 1; heat <= 10; ++heat)
        contest.matrix.set(1, heat, 1, static_cast<qint16>(heat - 1));
    const QStringList lines = linesOf(buildText(contest, springCupInfo(), 1));
    // Names of 11 characters give headings of 17: "Heat No. 10" has 3 blanks each side.
    ASSERT_GT(lines.size(), 4);
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("   Heat No. 9       Heat No. 10   ")));
    EXPECT_EQ(lines[4].size(), 170);
}

TEST(RoundCardBuilderTest, NamesAreMeasuredInCharactersNotCodeUnits) {
    // U+1D504 takes two UTF-16 units but is one character of the name.
    GeneratedContest contest;
    contest.pilots = {pilot("\xf0\x9d\x94\x84nn Leeds", "A01"), pilot("Zo\xc3\xab Ray", "A02"),
                      pilot("Bob Stone", "A03")};
    // The first name counts 9 characters, as many as "Bob Stone", so the longest name stays 9 and
    // every cell is 16 wide.
    contest.matrix = ContestMatrix(1, 1, 3);
    fillRound(contest.matrix, 1, {{0, 1, 2}});
    const QStringList lines = linesOf(buildText(contest, springCupInfo(), 1));
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[6], QString::fromUtf8("[A01] \xf0\x9d\x94\x84nn Leeds "));
    EXPECT_EQ(lines[7], QString::fromUtf8("[A02] Zo\xc3\xab Ray   "));
    EXPECT_EQ(lines[8], QStringLiteral("[A03] Bob Stone "));
}

TEST(RoundCardBuilderTest, NothingGeneratedFailsAndKeepsTheInfoLog) {
    struct Case {
        const char* what;
        GeneratedContest contest;
    };
    // A matrix with no pilot records fails just like no generation at all.
    GeneratedContest noPilots = springCup();
    noPilots.pilots.clear();
    const QList<Case> cases = {
        {"no generation", GeneratedContest{}},
        {"matrix without pilot records", noPilots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageLog log;
        log.setInfoText(QStringLiteral("earlier text"));
        EXPECT_FALSE(RoundCardBuilder::showIn(log, c.contest, springCupInfo()));
        EXPECT_EQ(log.status(), QStringLiteral("Matrix2FormatedText() Error #  1 No contest "
                                               "matrix has been generated yet."));
        EXPECT_EQ(log.infoText(), QStringLiteral("earlier text"));
    }
}

TEST(RoundCardBuilderTest, ShowInReplacesTheInfoLogWithTheScreenCards) {
    MessageLog log;
    log.setInfoText(QStringLiteral("earlier text"));
    // The screen cards put in the info log equal a gap-1 build, and a success leaves the status
    // empty.
    ASSERT_TRUE(RoundCardBuilder::showIn(log, springCup(), springCupInfo()));
    EXPECT_EQ(log.infoText(), buildText(springCup(), springCupInfo(), 1));
    EXPECT_TRUE(log.status().isEmpty());
}

TEST(RoundCardBuilderTest, NegativeGapIsTakenAsNoGap) {
    // A negative gap is clamped to 0: the rule is two 15-dash runs with no blank, and each cell is
    // exactly 15 characters.
    EXPECT_EQ(buildText(springCup(), springCupInfo(), -5),
              buildText(springCup(), springCupInfo(), 0));
    const QStringList lines = linesOf(buildText(springCup(), springCupInfo(), -5));
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines[5], QStringLiteral("------------------------------"));
    EXPECT_EQ(lines[6], QStringLiteral("[C01] Ann Lee  [C03] Cy Young "));
}
