/*
 * Tests PilotDayText, which writes one pilot's day as text from a ContestSchedule. The text has a
 * header with name, number and frequency, one line per round, the heats the pilot times, how often
 * each rival is met, and those never met. A FrequencyRule passed in decides which pilots count as
 * rivals. find looks pilots up by number or by name.
 */
#include "output/PilotDayText.h"

#include "CardFixtures.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

// Ann Lee (C01) flies with Bob Stone in round 1 and Cy Young in round 2;
// Dee Ray shares her frequency, so he is no rival she fails to meet.
TEST(PilotDayTextTest, AnnsDayRoundByRoundWithHerMeetings) {
    const GeneratedContest contest = springCupWithTimekeepers();
    const ContestSchedule schedule(contest);
    // Calls number the heats across the whole day, so 2 rounds of 2 heats give 4 calls and round
    // 2's heat 1 is call 3. The meet names are padded to 11 characters here before the count.
    EXPECT_EQ(PilotDayText::build(schedule, 0, FrequencyRule()).toStdString(),
              QStringLiteral("Pilot Schedule: Ann Lee\n"
                             "No. 1   Frequency C01\n"
                             "\n"
                             "Round 1: heat 1 (call 1 of 4), place 1, with [C02] Bob Stone; timed "
                             "by Cy Young\n"
                             "Round 2: heat 2 (call 4 of 4), place 1, with [C03] Cy Young; timed "
                             "by Bob Stone\n"
                             "\n"
                             "Times\n"
                             "  Round 1, heat 2 (call 2 of 4): [C03] Cy Young, place 1\n"
                             "  Round 2, heat 1 (call 3 of 4): [C01] Dee Ray, place 1\n"
                             "\n"
                             "Meets\n"
                             "  Bob Stone  1 time\n"
                             "  Cy Young   1 time\n")
                  .toStdString());
}

TEST(PilotDayTextTest, RoundsOffTheDrawAndPilotsNeverMetAreNamed) {
    GeneratedContest contest = springCup();
    contest.pilots.append(pilot("Eve Moss", "C04"));
    // Round 2 without Ann: Bob and Dee fly, then Cy and Eve.
    fillRound(contest.matrix, 2, {{1, 2}, {4, 3}});
    const ContestSchedule schedule(contest);
    const QString text = PilotDayText::build(schedule, 0, FrequencyRule());
    EXPECT_TRUE(text.contains(QStringLiteral("Round 2: does not fly\n"))) << text.toStdString();
    // The never-met names are sorted by name, not by pilot index. With the C01 rule below, Cy
    // Young (index 3) comes before Dee Ray (index 1).
    EXPECT_TRUE(text.endsWith(QStringLiteral("Meets\n  Bob Stone  1 time\nNever meets: Cy "
                                             "Young, Eve Moss\n")))
        << text.toStdString();
    // On a shared frequency Dee Ray is a rival too.
    EXPECT_TRUE(PilotDayText::build(schedule, 0, FrequencyRule({QStringLiteral("C01")}))
                    .endsWith(QStringLiteral("Never meets: Cy Young, Dee Ray, Eve Moss\n")));
}

TEST(PilotDayTextTest, PilotsAreFoundByNumberOrByName) {
    GeneratedContest contest = springCup();
    contest.pilots.append(pilot("ann  LEE", "C05"));
    const struct {
        const char* asked;
        QList<int> found;
    } cases[] = {
        {"1", {0}},          {" 4 ", {3}},       {"6", {}},      {"0", {}},
        {"Ann Lee", {0, 4}}, {" cy young", {3}}, {"Nobody", {}},
    };
    // Numbers are 1-based and trimmed, so "1" is index 0, while 0 and 6 (past the five pilots)
    // find nobody. Names match regardless of letter case and runs of blanks, so "Ann Lee" finds
    // both index 0 and the appended "ann  LEE", in index order.
    for (const auto& c : cases)
        EXPECT_EQ(PilotDayText::find(contest, QString::fromUtf8(c.asked)), c.found) << c.asked;
}
