#include "core/ContestSchedule.h"

#include <gtest/gtest.h>

namespace rostrix {
namespace {

// Four pilots, two rounds of two heats of two places:
//   round 1: heat 1 Cy, Ann   heat 2 Bob, Dan
//   round 2: heat 1 Ann, Bob  heat 2 Dan (place 2 empty)
// Cy withdrew after round 1. Timekeepers: the pilots of the other heat.
GeneratedContest fourPilots() {
    GeneratedContest contest;
    contest.pilots = {{"Ann Lee", "A01", "North"}, {"Bob Ray", "B02", ""},
                      {"cy Young", "C03", "South"}, {"Dan Moe", "D04", ""}};
    contest.matrix = ContestMatrix(2, 2, 2);
    contest.matrix.set(1, 1, 1, 2);
    contest.matrix.set(1, 1, 2, 0);
    contest.matrix.set(1, 2, 1, 1);
    contest.matrix.set(1, 2, 2, 3);
    contest.matrix.set(2, 1, 1, 0);
    contest.matrix.set(2, 1, 2, 1);
    contest.matrix.set(2, 2, 1, 3);
    return contest;
}

ContestMatrix otherHeatTimes() {
    ContestMatrix timers(2, 2, 2);
    timers.set(1, 1, 1, 1); // Bob times Cy
    timers.set(1, 1, 2, 3); // Dan times Ann
    timers.set(1, 2, 1, 0); // Ann times Bob
    timers.set(1, 2, 2, 0); // Ann times Dan
    timers.set(2, 2, 1, 1); // Bob times Dan
    timers.set(2, 2, 2, 2); // a timekeeper at an empty place counts for nothing
    return timers;
}

TEST(ContestScheduleTest, FlightsListPlaceCallMatesAndTimekeeper) {
    const GeneratedContest contest = fourPilots();
    const ContestMatrix timers = otherHeatTimes();
    const ContestSchedule schedule(contest, &timers);
    EXPECT_EQ(schedule.calls(), 4);
    const QList<ScheduledFlight> ann = schedule.flightsOf(0);
    ASSERT_EQ(ann.size(), 2);
    EXPECT_EQ(ann[0].round, 1);
    EXPECT_EQ(ann[0].heat, 1);
    EXPECT_EQ(ann[0].slot, 2);
    EXPECT_EQ(ann[0].call, 1);
    EXPECT_EQ(ann[0].mates, QList<int>{2});
    EXPECT_EQ(ann[0].timekeeper, 3);
    EXPECT_EQ(ann[1].call, 3);
    EXPECT_EQ(ann[1].timekeeper, -1);
    const QList<ScheduledFlight> dan = schedule.flightsOf(3);
    ASSERT_EQ(dan.size(), 2);
    EXPECT_EQ(dan[1].call, 4);
    EXPECT_TRUE(dan[1].mates.isEmpty()) << "the empty place is nobody";

    const QList<TimingDuty> duties = schedule.dutiesOf(0);
    ASSERT_EQ(duties.size(), 2);
    EXPECT_EQ(duties[0].pilot, 1);
    EXPECT_EQ(duties[1].pilot, 3);
    EXPECT_EQ(duties[1].call, 2);
    EXPECT_EQ(schedule.dutiesOf(2).size(), 0) << "no duty at an empty place";
    EXPECT_EQ(schedule.timekeeperAt(2, 2, 2), -1);
}

TEST(ContestScheduleTest, PilotsAreSortedByNameWithoutRegardToCaseAndByNumber) {
    GeneratedContest contest = fourPilots();
    contest.pilots.append({"Eve Zorn", "E05", ""}); // never placed: no sheet, no number card
    const ContestSchedule schedule(contest);
    EXPECT_EQ(schedule.pilotsByName(), (QList<int>{0, 1, 2, 3}));
    contest.pilots[0].name = QStringLiteral("Zed Lee");
    EXPECT_EQ(schedule.pilotsByName(), (QList<int>{1, 2, 3, 0}));
    EXPECT_EQ(schedule.pilotsByNumber(), (QList<int>{0, 1, 2, 3}));
    EXPECT_FALSE(schedule.hasTimekeepers());
    EXPECT_TRUE(schedule.dutiesOf(0).isEmpty());
}

TEST(ContestScheduleTest, OrdinalsAndFlyingPositions) {
    const struct {
        int number;
        const char* text;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                 {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"},
                 {111, "111th"}, {113, "113th"}};
    for (const auto& c : cases)
        EXPECT_EQ(ContestSchedule::ordinal(c.number), QString::fromLatin1(c.text)) << c.number;
    EXPECT_EQ(ContestSchedule::heatOfRound(3, 2), QStringLiteral("3rd heat of round 2"));
    for (const char* none : {"", " ", "None", "none!", "None!"})
        EXPECT_TRUE(ContestSchedule::zoneShown(QString::fromLatin1(none)).isEmpty()) << none;
    EXPECT_EQ(ContestSchedule::zoneShown(QStringLiteral(" North ")), QStringLiteral("North"));
    EXPECT_EQ(ContestSchedule::callOf(2, 3, 15), 18);
}

} // namespace
} // namespace rostrix
