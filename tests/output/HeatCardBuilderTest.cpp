/*
 * Checks the plain-text heat cards built from the springCup fixtures. Each pilot gets one block,
 * in pilot-index order: a 79-dash rule, the contest title, a header of the date and one "Round N"
 * label per round, a blank line, and the pilot's row of heat numbers. buildLines splits each build
 * result into lines so the expectations compare line by line. The showIn test checks that the info
 * log changes only when a build succeeds.
 */
#include "output/HeatCardBuilder.h"

#include "core/MessageLog.h"
#include "output/CardFixtures.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// When the build yields a FileError, this records a non-fatal failure with its description and
// returns an empty list. Callers that index the lines first guard with ASSERT_GT on the size.
QStringList buildLines(const GeneratedContest& contest, const ContestInfo& info) {
    HeatCardBuilder::Result result = HeatCardBuilder::build(contest, info);
    const auto* text = std::get_if<QString>(&result);
    if (text == nullptr) {
        ADD_FAILURE() << "build failed: " << std::get<FileError>(result).description.toStdString();
        return {};
    }
    return linesOf(*text);
}

} // namespace

TEST(HeatCardBuilderTest, TimekeepersAndTimingDutiesFollowEachPilotsRow) {
    const QStringList lines = buildLines(springCupWithTimekeepers(), springCupInfo());
    // Elements 4 to 7 of Ann's block are her row, then one line per round, then the rule that
    // opens the next block. Each round line gives her heat, that heat's timer, and the heat she
    // times with its pilot.
    EXPECT_EQ(lines.mid(4, 4),
              (QStringList{QStringLiteral("Ann Lee   1       2      "),
                           QStringLiteral("Round 1  heat 1  Timer: Cy Young  Times: heat 2 Cy Young"),
                           QStringLiteral("Round 2  heat 2  Timer: Bob Stone  Times: heat 1 Dee Ray"),
                           dashes(79)}));
    // Cy has no timekeeper in round 2; his duty there is still listed.
    EXPECT_TRUE(lines.contains(QStringLiteral("Round 2  heat 2  Times: heat 1 Bob Stone")));
}

TEST(HeatCardBuilderTest, WorkedExampleLineByLine) {
    const QStringList lines = buildLines(springCup(), springCupInfo());
    const QString rule = dashes(79);
    // The date is exactly as wide as the longest name, "Bob Stone" at 9 characters, so nothing
    // pads it. Each round label is "Round N " with its trailing blank.
    const QString header = QStringLiteral("5/12/2026Round 1 Round 2 ");
    // Each row pads the name to 9 characters, then gives every round an 8-wide cell of a blank,
    // the heat number and blanks. Ann flies heat 1 then heat 2, giving "Ann Lee  " + " 1      " +
    // " 2      ".
    const QStringList expected = {
        rule,
        QStringLiteral("Spring Cup Open"),
        header,
        QString(),
        QStringLiteral("Ann Lee   1       2      "),
        rule,
        QStringLiteral("Spring Cup Open"),
        header,
        QString(),
        QStringLiteral("Dee Ray   2       1      "),
        rule,
        QStringLiteral("Spring Cup Open"),
        header,
        QString(),
        QStringLiteral("Bob Stone 1       1      "),
        rule,
        QStringLiteral("Spring Cup Open"),
        header,
        QString(),
        QStringLiteral("Cy Young  2       2      "),
        rule,
        QString(), // the text ends in a line end
    };
    EXPECT_EQ(lines, expected);
}

TEST(HeatCardBuilderTest, RowsAndHeadersFollowTheMatrix) {
    struct Case {
        const char* what;
        int rounds;
        ContestInfo info;
        QString header;
        QString annRow;
    };
    // The two dates sit on either side of the 9-character name column: one longer, written whole,
    // and one of 3 characters, filled with 6 blanks.
    ContestInfo longDate = springCupInfo();
    longDate.date = QStringLiteral("12 December 2026");
    ContestInfo shortDate = springCupInfo();
    shortDate.date = QStringLiteral("5/5");
    const QList<Case> cases = {
        {"date longer than the longest name is written whole", 2, longDate,
         QStringLiteral("12 December 2026Round 1 Round 2 "),
         QStringLiteral("Ann Lee   1       2      ")},
        {"short date is filled to the name column", 2, shortDate,
         QStringLiteral("5/5      Round 1 Round 2 "), QStringLiteral("Ann Lee   1       2      ")},
        {"round 10 widens its column, the heat number does not", 11, springCupInfo(),
         QStringLiteral("5/12/2026Round 1 Round 2 Round 3 Round 4 Round 5 Round 6 Round 7 "
                        "Round 8 Round 9 Round 10 Round 11 "),
         QStringLiteral("Ann Lee  ") + QStringLiteral(" 1      ").repeated(11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedContest contest = springCup();
        // Builds a fresh matrix of c.rounds rounds, 2 heats and 2 places. Every round first gets
        // the round-1 draw, which puts Ann in heat 1.
        contest.matrix = ContestMatrix(c.rounds, 2, 2);
        for (int round = 1; round <= c.rounds; ++round)
            fillRound(contest.matrix, round, {{0, 2}, {3, 1}});
        // With two rounds, round 2 gets the springCup draw, so Ann's row reads heat 1 then heat 2.
        // With eleven rounds every round keeps the round-1 draw, and her row is eleven " 1      "
        // cells.
        if (c.rounds == 2)
            fillRound(contest.matrix, 2, {{1, 2}, {0, 3}});
        const QStringList lines = buildLines(contest, c.info);
        ASSERT_GT(lines.size(), 5);
        EXPECT_EQ(lines[2], c.header);
        EXPECT_EQ(lines[4], c.annRow);
    }
}

TEST(HeatCardBuilderTest, RoundWithoutAPlaceAddsNoCell) {
    GeneratedContest contest = springCup();
    contest.matrix = ContestMatrix(3, 2, 2);
    fillRound(contest.matrix, 1, {{0, 2}, {3, 1}});
    fillRound(contest.matrix, 2, {{2}, {3, 1}}); // Ann Lee sits out
    fillRound(contest.matrix, 3, {{1, 2}, {3, 0}});
    const QStringList lines = buildLines(contest, springCupInfo());
    // Dee Ray's row is element 9: her block, the second, starts at element 5, and the row is its
    // fifth line. Ann's heat 2 from round 3 sits in her second cell with no cell for round 2,
    // while Dee, drawn in all three rounds, gets three cells.
    ASSERT_GT(lines.size(), 9);
    EXPECT_EQ(lines[4], QStringLiteral("Ann Lee   1       2      "));
    EXPECT_EQ(lines[9], QStringLiteral("Dee Ray   2       2       1      "));
}

TEST(HeatCardBuilderTest, NothingGeneratedFailsAndKeepsTheInfoLog) {
    MessageLog log;
    log.setInfoText(QStringLiteral("earlier text"));
    // Showing with nothing generated returns false and puts error 1 under the Heats2FormatedText()
    // label in the status. It leaves the info text as it was.
    EXPECT_FALSE(HeatCardBuilder::showIn(log, GeneratedContest{}, springCupInfo()));
    EXPECT_EQ(log.status(), QStringLiteral("Heats2FormatedText() Error #  1 No contest matrix has "
                                           "been generated yet."));
    EXPECT_EQ(log.infoText(), QStringLiteral("earlier text"));

    // A successful show replaces the info text with the built cards. The expected value joins the
    // built lines with CRLF.
    ASSERT_TRUE(HeatCardBuilder::showIn(log, springCup(), springCupInfo()));
    EXPECT_EQ(log.infoText(),
              buildLines(springCup(), springCupInfo()).join(QStringLiteral("\r\n")));
}
