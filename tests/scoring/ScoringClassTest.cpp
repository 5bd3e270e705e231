/*
 * Checks how a ScoringClass makes a round's raw score from its flights, with cases worked by hand
 * from the preset numbers. Marks must score zero, and the points class must take the entered
 * score. It also checks that problem() accepts every preset and rejects single bad changes.
 * Finally, presets must be found by name with spaces trimmed and letter case ignored.
 */
#include "scoring/ScoringClass.h"

#include "ScoringTestSupport.h"
#include "scoring/ClassPresets.h"

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

// One flight list scored by one class. Each Flight is written as {time in seconds, landing
// distance or nullopt, height}.
struct RawCase {
    const char* name;
    ScoringClass scoringClass;
    QList<Flight> flights; // time, landing, height
    double expected;
};

// F3J with landing points taken as entered, so the landing field holds points, not a distance: 300
// + 37 = 337.
ScoringClass enteredLanding() {
    ScoringClass timed = ClassPresets::f3j();
    timed.landing = ScoringClass::Landing::Entered;
    return timed;
}

class RawScores : public ::testing::TestWithParam<RawCase> {};

} // namespace

// Only flights are set, so the class's own rule makes the score, not any entered points.
TEST_P(RawScores, AreMadeFromTheFlightsAsTheClassSays) {
    const RawCase& c = GetParam();
    RoundResult result;
    result.flights = c.flights;
    EXPECT_DOUBLE_EQ(c.scoringClass.rawScore(result), c.expected);
}

// Worked by hand from the presets' numbers.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, RawScores,
    ::testing::Values(
        // 598 s + 45 (1.5 m) - 150 m × 0.5
        RawCase{"F5J_TimeLandingAndHeight", ClassPresets::f5j(), {{598, 1.5, 150}}, 568},
        // 600 + 50 (0.8 m) - (200 × 0.5 + 15 × 3)
        RawCase{"F5J_HeightAboveTheThreshold", ClassPresets::f5j(), {{600, 0.8, 215}}, 505},
        RawCase{"F5J_LandingBeyondTheTable", ClassPresets::f5j(), {{540, 10.5, 0}}, 540},
        // no landing noted: no landing points, not those of a landing on the spot
        RawCase{"F5J_NoLandingNoted", ClassPresets::f5j(), {{598, std::nullopt, 150}}, 523},
        // 30 - 400 is below zero: a flight never scores less than nothing
        RawCase{"F5J_PenaltyAboveThePoints", ClassPresets::f5j(), {{30, 12, 300}}, 0},
        // the time is capped at the working time; 15 m still scores 30
        RawCase{"F3J_TimeCappedAtTheWorkingTime", ClassPresets::f3j(), {{620, 15, 0}}, 630},
        RawCase{"F3J_OnTheSpot", ClassPresets::f3j(), {{590, 0.2, 0}}, 690},
        RawCase{"F3J_JustOutsideTheTable", ClassPresets::f3j(), {{590, 15.01, 0}}, 590},
        // best three of six, each capped at 180 s: 180 + 180 + 170
        RawCase{"F3K_ThreeOfSix",
                ClassPresets::f3kThreeOfSix(),
                {{200, 0, 0}, {170, 0, 0}, {45, 0, 0}, {180, 0, 0}, {0, 0, 0}, {90, 0, 0}},
                530},
        RawCase{"F3K_ThreeLongest",
                ClassPresets::f3kThreeLongest(),
                {{250, 0, 0}, {201, 0, 0}, {199.5, 0, 0}, {20, 0, 0}},
                599.5},
        RawCase{"F3K_FewerFlightsThanCount", ClassPresets::f3kThreeOfSix(), {{100, 0, 0}}, 100},
        RawCase{"LandingPointsAsEntered", enteredLanding(), {{300, 37, 0}}, 337}),
    [](const auto& param) { return std::string(param.param.name); });

// Under the points class the flights are ignored and 712.5 stands. F3J with no flights also keeps
// the entered points. A DidNotStart mark gives 0 even with points and flights present, and so does
// NoFlight.
TEST(RawScores, MarksScoreNothingAndThePointsClassTakesTheScoreAsEntered) {
    RoundResult result = RoundResult::points(712.5);
    result.flights = {{500, 0, 0}};
    EXPECT_DOUBLE_EQ(ClassPresets::points().rawScore(result), 712.5);
    EXPECT_DOUBLE_EQ(ClassPresets::f3j().rawScore(RoundResult::points(712.5)), 712.5);
    result.mark = ResultMark::DidNotStart;
    EXPECT_DOUBLE_EQ(ClassPresets::f3j().rawScore(result), 0);
    EXPECT_DOUBLE_EQ(ClassPresets::points().rawScore(RoundResult::marked(ResultMark::NoFlight)), 0);
}

// Every preset must report no problem; after that, each single change to F5J must produce one.
TEST(ScoringClassProblems, NameNumbersThatMakeNoClass) {
    for (const ScoringClass& preset : ClassPresets::all())
        EXPECT_EQ(preset.problem(), std::nullopt) << preset.name.toStdString();

    const auto changed = [](auto change) {
        ScoringClass scoringClass = ClassPresets::f5j();
        change(scoringClass);
        return scoringClass.problem().has_value();
    };
    EXPECT_TRUE(changed([](ScoringClass& c) { c.bestFlights = 2; }));
    EXPECT_TRUE(changed([](ScoringClass& c) { c.flights = 0; }));
    EXPECT_TRUE(changed([](ScoringClass& c) { c.heightRate = -0.5; }));
    EXPECT_TRUE(changed([](ScoringClass& c) { c.pointsPerSecond = std::nan(""); }));
    // Swapping the first two landing-table entries is enough to be rejected, so problem() checks
    // the table's order.
    EXPECT_TRUE(changed([](ScoringClass& c) { c.landingTable.swapItemsAt(0, 1); }));
    EXPECT_TRUE(changed([](ScoringClass& c) { c.name = QStringLiteral("  "); }));
}

// named trims spaces and ignores letter case, and returns an empty optional for an unknown name.
// names() gives as many names as there are presets.
TEST(ClassPresets, AreFoundByNameInAnyLetterCase) {
    ASSERT_TRUE(ClassPresets::named(QStringLiteral("f5j")));
    EXPECT_EQ(*ClassPresets::named(QStringLiteral(" f5j ")), ClassPresets::f5j());
    EXPECT_FALSE(ClassPresets::named(QStringLiteral("F9X")));
    EXPECT_EQ(ClassPresets::names().size(), ClassPresets::all().size());
}
