#include "DrawTestSupport.h"
#include "draw/BalancedDraw.h"
#include "draw/ContestBalancer.h"
#include "draw/DrawFeasibility.h"
#include "draw/FairnessReport.h"
#include "draw/RoundBuilder.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

BalanceSettings smallBudget(std::uint64_t seed = 7, long long budget = 200'000) {
    BalanceSettings settings;
    settings.seed = seed;
    settings.budget = budget;
    return settings;
}

// A valid start: every round dealt by the round builder.
DrawLayout dealtLayout(const DrawRoster& roster, int rounds, const std::vector<int>& sizes) {
    DrawLayout layout;
    DrawRandom random(99);
    for (int r = 0; r < rounds; ++r) {
        RoundBuilder builder(roster, sizes);
        layout.rounds.push_back(builder.build(random).value());
    }
    return layout;
}

struct RuleCase {
    const char* name;
    int pilots;
    int groupSize;
    int teamSize;
    ZoneMode mode;
    int rounds;
    std::vector<int> heatSizes;
};

class BalancedDrawRules : public ::testing::TestWithParam<RuleCase> {};

} // namespace

TEST_P(BalancedDrawRules, KeepTheRulesAndTheHeatSizesAndSpreadTheMeetings) {
    const RuleCase& c = GetParam();
    const DrawRoster roster = groupedRoster(c.pilots, c.groupSize, c.teamSize, c.mode);
    const DrawLayout start = dealtLayout(roster, c.rounds, c.heatSizes);
    const BalanceResult result = BalancedDraw::run(start, roster, smallBudget());
    ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced);
    EXPECT_TRUE(keepsTheRules(result.layout, roster));
    EXPECT_EQ(heatSizesOf(result.layout), heatSizesOf(start));
    EXPECT_LT(FairnessReport::measure(result.layout, roster).sd,
              FairnessReport::measure(start, roster).sd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalancedDrawRules,
    ::testing::Values(
        RuleCase{"Distinct", 30, 1, 0, ZoneMode::None, 8, {6, 6, 6, 6, 6}},
        RuleCase{"FrequencyGroups", 40, 4, 0, ZoneMode::None, 6, std::vector<int>(10, 4)},
        RuleCase{"UnevenHeats", 22, 2, 0, ZoneMode::None, 6, {6, 6, 5, 5}},
        RuleCase{"StrictZonesOfThree", 30, 2, 3, ZoneMode::Strict, 6, {6, 6, 6, 6, 6}},
        RuleCase{"StrictZonesFillingEveryHeat", 40, 1, 4, ZoneMode::Strict, 8, {10, 10, 10, 10}},
        RuleCase{"LooseZones", 24, 1, 4, ZoneMode::Loose, 6, {6, 6, 6, 6}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BalancedDrawTest, SameSeedGivesTheSameDrawAndAnotherSeedAnother) {
    const DrawRoster roster = groupedRoster(24, 2, 0, ZoneMode::None);
    const DrawLayout start = dealtLayout(roster, 7, std::vector<int>(6, 4));
    const DrawLayout first = BalancedDraw::run(start, roster, smallBudget(5)).layout;
    EXPECT_EQ(BalancedDraw::run(start, roster, smallBudget(5)).layout, first);
    EXPECT_NE(BalancedDraw::run(start, roster, smallBudget(6)).layout, first);
}

TEST(BalancedDrawTest, LooseZonesMeetLessThanWithoutZones) {
    const DrawRoster none = groupedRoster(24, 1, 4, ZoneMode::None);
    DrawRoster loose = none;
    loose.zoneMode = ZoneMode::Loose;
    const DrawLayout start = dealtLayout(none, 6, std::vector<int>(4, 6));
    const auto mateMeetings = [&](const DrawLayout& layout) {
        int meetings = 0;
        for (const auto& round : layout.rounds)
            for (const auto& heat : round)
                for (std::size_t i = 0; i < heat.size(); ++i)
                    for (std::size_t j = i + 1; j < heat.size(); ++j)
                        meetings += none.zoneMates(heat[i], heat[j]) ? 1 : 0;
        return meetings;
    };
    EXPECT_LT(mateMeetings(BalancedDraw::run(start, loose, smallBudget()).layout),
              mateMeetings(BalancedDraw::run(start, none, smallBudget()).layout));
}

TEST(BalancedDrawTest, FixedRoundsStayAndStillCount) {
    const DrawRoster roster = groupedRoster(30, 1, 0, ZoneMode::None);
    const DrawLayout start = dealtLayout(roster, 8, std::vector<int>(5, 6));
    BalanceSettings settings = smallBudget();
    settings.fixedRounds = 5;
    const BalanceResult result = BalancedDraw::run(start, roster, settings);
    ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced);
    for (std::size_t r = 0; r < 5; ++r)
        EXPECT_EQ(result.layout.rounds[r], start.rounds[r]);
    EXPECT_NE(result.layout.rounds[5], start.rounds[5]);
    EXPECT_TRUE(keepsTheRules(result.layout, roster));
}

TEST(BalancedDrawTest, RoundsThatBreakARuleOrMissPilotsAreDealtAnew) {
    // Strict zones of two in two heats: the start puts both zones together,
    // and its second round is empty (a Generate run that failed there).
    const DrawRoster roster = groupedRoster(4, 1, 2, ZoneMode::Strict);
    const DrawLayout start{{{{0, 1}, {2, 3}}, {{}, {}}}};
    const BalanceResult result = BalancedDraw::run(start, roster, smallBudget());
    ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced);
    EXPECT_EQ(result.roundsDealtAnew, 2);
    EXPECT_TRUE(keepsTheRules(result.layout, roster));
}

TEST(BalancedDrawTest, CancelKeepsTheStartAndProgressIsReported) {
    const DrawRoster roster = groupedRoster(30, 1, 0, ZoneMode::None);
    const DrawLayout start = dealtLayout(roster, 8, std::vector<int>(5, 6));
    std::atomic<bool> cancel{false};
    BalanceSettings settings = smallBudget(1, 1'000'000);
    long long reported = 0;
    settings.progress = [&](long long done, long long) {
        reported = done;
        cancel = true;
    };
    settings.cancel = &cancel;
    const BalanceResult result = BalancedDraw::run(start, roster, settings);
    EXPECT_EQ(result.outcome, BalanceResult::Outcome::Cancelled);
    EXPECT_EQ(result.layout, start);
    EXPECT_GT(reported, 0);
}

TEST(BalancedDrawTest, ThirtyPilotsReachTheFloorOnAModestBudget) {
    const DrawRoster roster = groupedRoster(30, 1, 0, ZoneMode::None);
    const DrawLayout start = dealtLayout(roster, 8, std::vector<int>(5, 6));
    const FairnessReport report =
        FairnessReport::measure(BalancedDraw::run(start, roster, smallBudget(1, 3'000'000)).layout,
                                roster);
    EXPECT_LE(report.sd, report.floorSd + 0.1);
    EXPECT_LE(report.spread(), 3);
}

TEST(BalancedDrawTest, StatusLineSaysWhenTheMostMetPairGotWorseAsTheSpreadGotBetter) {
    const QString worse = QStringLiteral("The meetings are spread more evenly, but the pair met "
                                         "most often now meets 3 times where it was at most 2 "
                                         "before.");
    struct Case {
        double sdAfter;
        int maxAfter;
        bool said;
    };
    for (const Case& c : {Case{0.50, 3, true}, Case{0.50, 2, false}, Case{0.70, 3, false}}) {
        ContestBalancer::Outcome outcome;
        outcome.outcome = BalanceResult::Outcome::Balanced;
        outcome.before.sd = 0.60;
        outcome.before.max = 2;
        outcome.after.sd = c.sdAfter;
        outcome.after.max = c.maxAfter;
        EXPECT_EQ(outcome.statusText().contains(worse), c.said)
            << c.sdAfter << " " << c.maxAfter << ": " << outcome.statusText().toStdString();
    }
}

TEST(DrawFeasibilityTest, AFrequencyWithMorePilotsThanHeatsIsNamed) {
    DrawRoster roster = rosterOf({0, 0, 0, 1, 2, 3}, std::vector<int>(6, -1), ZoneMode::None);
    roster.frequencies = {QStringLiteral("A01"), QStringLiteral("A01"), QStringLiteral("A01"),
                          QStringLiteral("B02"), QStringLiteral("C03"), QStringLiteral("D04")};
    const QStringList problems = DrawFeasibility::problems(roster, {3, 3});
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], QStringLiteral("3 pilots share the frequency A01 but a round has only 2 "
                                          "heats: Pilot 0, Pilot 1, Pilot 2."));
    const BalanceResult result = BalancedDraw::run(DrawLayout{{{{}, {}}}}, roster, smallBudget());
    EXPECT_EQ(result.outcome, BalanceResult::Outcome::Infeasible);
    EXPECT_EQ(result.problems, problems);
}

TEST(DrawFeasibilityTest, FrequencyAndStrictZoneRulesThatCannotBothHoldAreNamed) {
    // Heats of three and one: the big heat needs three pilots, but each zone
    // of two may put only one there.
    const DrawRoster roster = rosterOf({0, 1, 2, 0}, {0, 0, 1, 1}, ZoneMode::Strict);
    const QStringList problems = DrawFeasibility::problems(roster, {3, 1});
    EXPECT_EQ(problems,
              QStringList{QStringLiteral(
                  "The largest heat holds 3 places, but with the strict zone caps only 2 pilots "
                  "can fill them; too large for the heats: Zone 1 (2 pilots, at most 1 a heat), "
                  "Zone 2 (2 pilots, at most 1 a heat).")});
    EXPECT_TRUE(DrawFeasibility::problems(roster, {2, 2}).isEmpty());
}

TEST(DrawFeasibilityTest, TooFewPlacesAreReported) {
    const DrawRoster roster = groupedRoster(5, 1, 0, ZoneMode::None);
    EXPECT_EQ(DrawFeasibility::problems(roster, {2, 2}),
              QStringList{QStringLiteral("The heats hold 4 places for 5 pilots.")});
}
