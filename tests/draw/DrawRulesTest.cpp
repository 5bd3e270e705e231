#include "DrawTestSupport.h"
#include "draw/Assignment.h"
#include "draw/BalancedDraw.h"
#include "draw/DrawFeasibility.h"
#include "draw/FairPlaces.h"
#include "draw/FairnessReport.h"
#include "draw/PairMeetings.h"
#include "draw/RoundBuilder.h"
#include "draw/RuleCheck.h"
#include "draw/TimekeeperAssignment.h"
#include "draw/ZoneDutyFlow.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

long long countOf(const std::vector<RuleBreak>& breaks, const QString& rule) {
    return std::count_if(breaks.begin(), breaks.end(),
                         [&](const RuleBreak& b) { return b.rule == rule; });
}

// Each round the heats in the order of the one before, turned by one: the
// last heat's pilots fly first in the next round, straight after their
// flight.
DrawLayout backToBackLayout(int rounds, int heats, int size) {
    DrawLayout layout = orderedLayout(1, std::vector<int>(static_cast<std::size_t>(heats), size));
    for (int r = 1; r < rounds; ++r) {
        DrawLayout::Round round = layout.rounds.back();
        std::rotate(round.begin(), round.end() - 1, round.end());
        layout.rounds.push_back(round);
    }
    return layout;
}

BalanceSettings settingsWith(DrawRules rules, long long budget = 400'000) {
    BalanceSettings settings;
    settings.seed = 3;
    settings.budget = budget;
    settings.rules = rules;
    return settings;
}

} // namespace

TEST(RuleCheckTest, HandMadeBreaksOfEveryRuleAreListedWithRoundHeatAndPilot) {
    // Pilots 0 and 1 share a frequency, 2 and 3 sit on neighbouring channels.
    DrawRoster roster = rosterOf({0, 0, 1, 2, 3, 4}, std::vector<int>(6, DrawRoster::NoTeam),
                                 ZoneMode::None);
    roster.channel = {0, 0, 1, 2, 5, 8};
    roster.channelSpacing = 2;
    const DrawLayout layout{{{{0, 1, 4}, {2, 3, 5}}}};
    const std::vector<RuleBreak> breaks = RuleCheck::check(layout, roster, DrawRules{}, {});
    ASSERT_EQ(breaks.size(), 2U);
    EXPECT_EQ(breaks[0], (RuleBreak{RuleName::Frequency, 1, 1, 1,
                                    QStringLiteral("Pilot 0 and Pilot 1 fly on one frequency () in "
                                                   "heat 1 of round 1.")}));
    EXPECT_EQ(breaks[1].rule, RuleName::ChannelSpacing);
    EXPECT_EQ(breaks[1].heat, 2);
    EXPECT_EQ(breaks[1].pilot, 3);
}

TEST(RuleCheckTest, RestCountsHeatsBetweenFlightsAcrossRounds) {
    const DrawRoster roster = groupedRoster(6, 1, 0, ZoneMode::None);
    const DrawLayout layout = backToBackLayout(2, 3, 2);
    // Pilots 4 and 5 fly in heat 3 of round 1 and heat 1 of round 2.
    DrawRules rules;
    rules.rest = 1;
    std::vector<RuleBreak> breaks = RuleCheck::check(layout, roster, rules, {});
    ASSERT_EQ(breaks.size(), 2U);
    EXPECT_EQ(breaks[0].rule, RuleName::Rest);
    EXPECT_EQ(breaks[0].round, 2);
    EXPECT_EQ(breaks[0].heat, 1);
    EXPECT_EQ(breaks[0].pilot, 4);
    // A rest of 4 heats: every pilot's next flight is at most 4 heats on.
    rules.rest = 4;
    EXPECT_EQ(RuleCheck::check(layout, roster, rules, {}).size(), 6U);
    rules.rest = 0;
    EXPECT_TRUE(RuleCheck::check(layout, roster, rules, {}).empty());
}

TEST(RuleCheckTest, FairPlacesFlagsTheTimeAPlaceGoesOverItsShare) {
    const DrawRoster roster = groupedRoster(4, 1, 0, ZoneMode::None);
    DrawRules rules;
    rules.fairPlaces = true;
    // Four rounds, two places: at most two times each; pilot 0 is first
    // every time.
    const DrawLayout layout = orderedLayout(4, {2, 2});
    const std::vector<RuleBreak> breaks = RuleCheck::check(layout, roster, rules, {});
    EXPECT_EQ(countOf(breaks, RuleName::FairPlaces), 4);
    EXPECT_EQ(breaks.front().round, 3);
    DrawLayout fair = layout;
    FairPlaces::assign(fair, 2);
    EXPECT_TRUE(RuleCheck::check(fair, roster, rules, {}).empty());
    EXPECT_EQ(PairMeetings(fair, 4).count(0, 1), 4); // heats keep their pilots
}

TEST(RuleCheckTest, TimekeeperBreaksAreNamed) {
    // Zone 0: pilots 0 to 2; zone 1: pilots 3 to 7.
    const DrawRoster roster =
        rosterOf({0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 1, 1, 1, 1, 1}, ZoneMode::None);
    DrawRules rules;
    rules.teamTimekeepers = true;
    // One round of four heats of two: 0 1 | 2 3 | 4 5 | 6 7.
    const DrawLayout layout = orderedLayout(1, {2, 2, 2, 2});
    Timekeepers table = Timekeepers::noneFor(layout);
    table.byPlace[0][0] = {4, 4};                // one timekeeper for two
    table.byPlace[0][1] = {5, 0};                // 5 flies next, 0 just before
    table.byPlace[0][2] = {0, 1};                // free, and no zone mate of 4 or 5 is
    table.byPlace[0][3] = {Timekeepers::None, 0}; // 3, of 7's zone, is free
    const std::vector<RuleBreak> breaks = RuleCheck::check(layout, roster, rules, table);
    const std::vector<RuleBreak> expected{
        {RuleName::Timekeepers, 1, 1, 4, QStringLiteral("Pilot 4 times two pilots in heat 1 of round 1.")},
        {RuleName::Timekeepers, 1, 2, 2,
         QStringLiteral("Pilot 5, who times Pilot 2 in heat 2 of round 1, flies in that heat or one "
                        "beside it.")},
        {RuleName::Timekeepers, 1, 2, 3,
         QStringLiteral("Pilot 0, who times Pilot 3 in heat 2 of round 1, flies in that heat or one "
                        "beside it.")},
        {RuleName::Timekeepers, 1, 4, 6, QStringLiteral("Pilot 6 has no timekeeper in heat 4 of round 1.")},
        {RuleName::Timekeepers, 1, 4, 7,
         QStringLiteral("Pilot 7 is timed by Pilot 0 from another zone in heat 4 of round 1, while "
                        "Pilot 3 of his zone is free.")},
        {RuleName::Timekeepers, 0, 0, 0,
         QStringLiteral("Timing duties are uneven: Pilot 0 has 3, Pilot 2 has 0.")}};
    EXPECT_EQ(breaks, expected);
}

// The last heat of a round kept by a redraw was timed when another heat
// followed it: a zone mate free only beside the heat that follows it now
// could not have timed it then, so its timekeepers' zones are not judged;
// every other heat's are, the kept round's first heat too.
TEST(RuleCheckTest, TheZonesOfTheLastHeatTimedBeforeARedrawAreNotJudgedByTheHeatAfterIt) {
    // Zone 0: pilots 0 and 1; zone 1: pilots 2 to 7.
    const DrawRoster roster =
        rosterOf({0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 1, 1, 1, 1, 1, 1}, ZoneMode::None);
    DrawRules rules;
    rules.teamTimekeepers = true;
    DrawLayout layout;
    layout.rounds = {{{2, 3}, {0}}, {{5, 6}, {1, 7}}};
    Timekeepers table = Timekeepers::noneFor(layout);
    table.byPlace[0][0] = {1, 4}; // 1 times 2, while 4 to 7 of 2's zone are free
    table.byPlace[0][1] = {7};    // 7 times 0, while 1 of 0's zone is free now
    struct Case {
        std::vector<int> timedBeforeRedraw;
        std::vector<std::pair<int, int>> teamBreaks; // round and heat, 1-based
    };
    const std::vector<Case> cases{
        {{}, {{1, 1}, {1, 2}}},  // no redraw: both are breaks
        {{0}, {{1, 1}}},         // round 2 drawn again after round 1 was flown
        {{1}, {{1, 1}, {1, 2}}}, // another round's last heat
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> teamBreaks;
        for (const RuleBreak& b : RuleCheck::check(layout, roster, rules, table, 0, c.timedBeforeRedraw))
            if (b.text.contains(QStringLiteral("from another zone")))
                teamBreaks.emplace_back(b.round, b.heat);
        EXPECT_EQ(teamBreaks, c.teamBreaks) << ::testing::PrintToString(c.timedBeforeRedraw);
    }
}

TEST(TimekeeperAssignmentTest, EveryPlaceGetsAFreeTimekeeperAndDutiesStayWithinOne) {
    struct Case {
        int pilots;
        int heats;
        int rounds;
    };
    // Five heats and more: every heat has pilots free two heats away.
    for (const Case& c : {Case{25, 5, 4}, Case{30, 5, 8}, Case{36, 6, 5}, Case{23, 5, 6}}) {
        const DrawRoster roster = groupedRoster(c.pilots, 1, 0, ZoneMode::None);
        const DrawLayout layout =
            orderedLayout(c.rounds, RoundBuilder::evenSizes(c.pilots, c.heats));
        DrawRules rules;
        rules.timekeepers = true;
        const TimekeeperAssignment::Result result = TimekeeperAssignment::assign(layout, roster, false);
        EXPECT_EQ(result.withoutTimekeeper, 0) << c.pilots;
        EXPECT_TRUE(RuleCheck::check(layout, roster, rules, result.timekeepers).empty())
            << c.pilots << ": " << RuleCheck::check(layout, roster, rules, result.timekeepers).front().text.toStdString();
    }
}

// Balanced draws with a rest of one: heat by heat, the last rounds find the
// pilots who could even the counts busy flying, so duties drifted apart (7
// to 9 over eight rounds); chains of hand-overs bring them within one. With
// team timekeepers the evening keeps every zone mate's duty with a mate.
TEST(TimekeeperAssignmentTest, DutiesOfBalancedDrawsWithARestStayWithinOne) {
    struct Case {
        int pilots;
        int heats;
        int rounds;
        int zoneSize; // 0: no zones
    };
    for (const Case& c : {Case{16, 4, 8, 0}, Case{24, 4, 8, 0}, Case{25, 4, 8, 0},
                          Case{36, 4, 8, 0}, Case{40, 4, 8, 0}, Case{30, 6, 6, 0},
                          Case{20, 5, 8, 4}, Case{24, 6, 8, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.pilots << " pilots, " << c.heats << " heats");
        const DrawRoster roster = groupedRoster(c.pilots, 1, c.zoneSize, ZoneMode::None);
        DrawRules rules;
        rules.rest = 1;
        rules.timekeepers = true;
        rules.teamTimekeepers = c.zoneSize > 0;
        const DrawLayout start =
            orderedLayout(c.rounds, RoundBuilder::evenSizes(c.pilots, c.heats));
        BalanceSettings settings = settingsWith(rules, 200'000);
        settings.seed = 1;
        const BalanceResult balanced = BalancedDraw::run(start, roster, settings);
        ASSERT_EQ(balanced.outcome, BalanceResult::Outcome::Balanced);
        const TimekeeperAssignment::Result given =
            TimekeeperAssignment::assign(balanced.layout, roster, rules.teamTimekeepers);
        EXPECT_EQ(given.withoutTimekeeper, 0);
        std::vector<int> duties(static_cast<std::size_t>(c.pilots), 0);
        for (const DrawLayout::Round& round : given.timekeepers.byPlace)
            for (const DrawLayout::Heat& heat : round)
                for (const int keeper : heat)
                    ++duties[static_cast<std::size_t>(keeper)];
        const auto [fewest, most] = std::minmax_element(duties.begin(), duties.end());
        EXPECT_LE(*most - *fewest, 1) << *fewest << "-" << *most;
        for (const RuleBreak& ruleBreak :
             RuleCheck::check(balanced.layout, roster, rules, given.timekeepers))
            ADD_FAILURE() << ruleBreak.text.toStdString();
    }
}

TEST(TimekeeperAssignmentTest, NobodyTimesThePilotHeTimedBeforeWhileOthersAreFree) {
    const DrawRoster roster = groupedRoster(16, 1, 0, ZoneMode::None);
    const DrawLayout layout = orderedLayout(3, {4, 4, 4, 4});
    const TimekeeperAssignment::Result result = TimekeeperAssignment::assign(layout, roster, false);
    EXPECT_EQ(RuleCheck::timekeeperRepeats(layout, result.timekeepers), 0);
}

TEST(TimekeeperAssignmentTest, ZoneMatesTimeEachOtherWhereTheyAreFree) {
    // Zones of four, heats of four holding one zone each in this order:
    // the zone flying two heats on is free to time.
    const DrawRoster roster = groupedRoster(24, 1, 4, ZoneMode::None);
    const DrawLayout layout = orderedLayout(2, std::vector<int>(6, 4));
    DrawRules rules;
    rules.teamTimekeepers = true;
    const TimekeeperAssignment::Result result = TimekeeperAssignment::assign(layout, roster, true);
    EXPECT_EQ(countOf(RuleCheck::check(layout, roster, rules, result.timekeepers),
                      RuleName::Timekeepers),
              0);
    // With every zone flying together, no zone mate is ever free: others time.
    EXPECT_NE(roster.team[static_cast<std::size_t>(result.timekeepers.at(0, 0, 0))], roster.team[0]);
}

TEST(TimekeeperAssignmentTest, ARosterTooSmallSaysHowManyPlacesStayWithoutAndWhy) {
    // Two heats of three: whoever does not fly in one heat flies in the other.
    const DrawRoster roster = groupedRoster(6, 1, 0, ZoneMode::None);
    const DrawLayout layout = orderedLayout(2, {3, 3});
    const TimekeeperAssignment::Result result = TimekeeperAssignment::assign(layout, roster, false);
    EXPECT_EQ(result.withoutTimekeeper, 12);
    ASSERT_FALSE(result.reasons.isEmpty());
    EXPECT_EQ(result.reasons.front(),
              QStringLiteral("heat 1 of round 1: 3 pilots fly, 0 others are free (not flying in "
                             "it or in a heat beside it)"));
}

TEST(BalancedDrawRulesTest, RestIsMendedAndKeptOverSizes) {
    struct Case {
        int heats;
        int size;
        int rounds;
        int rest;
    };
    for (const Case& c : {Case{3, 4, 5, 1}, Case{4, 5, 6, 1}, Case{5, 6, 8, 2}, Case{6, 4, 7, 1},
                          Case{4, 10, 10, 2}}) {
        const int pilots = c.heats * c.size;
        const DrawRoster roster = groupedRoster(pilots, 1, 0, ZoneMode::None);
        const DrawLayout start = backToBackLayout(c.rounds, c.heats, c.size);
        DrawRules rules;
        rules.rest = c.rest;
        ASSERT_GT(countOf(RuleCheck::check(start, roster, rules, {}), RuleName::Rest), 0);
        const BalanceResult result = BalancedDraw::run(start, roster, settingsWith(rules));
        ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced)
            << pilots << " " << result.problems.join(' ').toStdString();
        EXPECT_TRUE(RuleCheck::check(result.layout, roster, rules, {}).empty()) << pilots;
        EXPECT_TRUE(keepsTheRules(result.layout, roster));
    }
}

// Zones with a member for every heat in the strict mode are drawn by
// turning each zone's members from heat to heat; with a rest the turns keep
// it, and spread the meetings far better than swaps under the rest can. The
// search that lets the rest break on the way spreads them more evenly than
// the one of the revisions before it, which refuses every break; that one
// still makes the draws of their files again, and keeps the rest too.
TEST(BalancedDrawRulesTest, ZonesFillingEveryHeatKeepARestAndSpreadTheMeetings) {
    struct Case {
        int zones;
        int heats;
        int rounds;
        int rest;
        double sdBelow;
    };
    // Swaps under the rest reach 0.65, 0.63 and 0.60 in the first three; the
    // refusing search 0.64, 0.57, 0.44 and 0.63.
    for (const Case& c : {Case{8, 4, 12, 1, 0.66}, Case{6, 5, 10, 2, 0.60}, Case{7, 6, 12, 1, 0.52},
                          Case{10, 4, 24, 1, 0.60}}) {
        SCOPED_TRACE(::testing::Message() << c.zones << " zones of " << c.heats << ", rest " << c.rest);
        const DrawRoster roster = groupedRoster(c.zones * c.heats, 1, c.heats, ZoneMode::Strict);
        const DrawLayout start =
            orderedLayout(c.rounds, std::vector<int>(static_cast<std::size_t>(c.heats), c.zones));
        DrawRules rules;
        rules.rest = c.rest;
        std::vector<double> sds;
        for (const int revision :
             {BalanceSettings::PenalisedRestRevision - 1, BalanceSettings::PenalisedRestRevision}) {
            SCOPED_TRACE(::testing::Message() << "revision " << revision);
            BalanceSettings settings = settingsWith(rules, 2'000'000);
            settings.revision = revision;
            const BalanceResult result = BalancedDraw::run(start, roster, settings);
            ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced)
                << result.problems.join(' ').toStdString();
            for (const RuleBreak& ruleBreak : RuleCheck::check(result.layout, roster, rules, {}))
                ADD_FAILURE() << ruleBreak.text.toStdString();
            EXPECT_TRUE(keepsTheRules(result.layout, roster));
            sds.push_back(FairnessReport::measure(result.layout, roster).sd);
        }
        EXPECT_LT(sds.back(), c.sdBelow);
        EXPECT_LE(sds.back(), sds.front());
    }
}

// A redraw after kept rounds: the timekeepers of the last kept heat are
// kept out of the first heat drawn again, with and without a rest, and
// their timekeepers then hold every rule across the boundary.
TEST(BalancedDrawRulesTest, TheLastKeptHeatsTimekeepersDoNotFlyRightAfterIt) {
    struct Case {
        int heats;
        int size;
        int rounds;
        int kept;
        int rest;
    };
    for (const Case& c : {Case{4, 4, 5, 2, 0}, Case{5, 5, 6, 3, 1}, Case{6, 4, 6, 1, 1},
                          Case{5, 6, 8, 4, 0}}) {
        SCOPED_TRACE(c.heats * c.size);
        const int pilots = c.heats * c.size;
        const DrawRoster roster = groupedRoster(pilots, 1, 0, ZoneMode::None);
        const DrawLayout start =
            orderedLayout(c.rounds, std::vector<int>(static_cast<std::size_t>(c.heats), c.size));
        DrawRules rules;
        rules.rest = c.rest;
        rules.timekeepers = true;
        // Kept timekeepers of the last kept heat: the pilots the start puts
        // first in the next round (the ordered layout flies them right after).
        const DrawLayout::Heat& firstAfter = start.rounds[static_cast<std::size_t>(c.kept)].front();
        Timekeepers kept = Timekeepers::noneFor(start);
        DrawLayout::Heat& lastKept =
            kept.byPlace[static_cast<std::size_t>(c.kept - 1)].back();
        for (std::size_t place = 0; place < lastKept.size(); ++place)
            lastKept[place] = firstAfter[place];
        BalanceSettings settings = settingsWith(rules);
        settings.fixedRounds = c.kept;
        settings.keptOutOfFirstHeat = kept.ofHeat(c.kept - 1, c.heats - 1);
        ASSERT_EQ(settings.keptOutOfFirstHeat.size(), static_cast<std::size_t>(c.size));
        const BalanceResult result = BalancedDraw::run(start, roster, settings);
        ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced)
            << result.problems.join(' ').toStdString();
        const DrawLayout::Heat& first = result.layout.rounds[static_cast<std::size_t>(c.kept)].front();
        for (const int keeper : settings.keptOutOfFirstHeat)
            EXPECT_EQ(std::count(first.begin(), first.end(), keeper), 0) << keeper;
        for (int r = 0; r < c.kept; ++r)
            EXPECT_EQ(result.layout.rounds[static_cast<std::size_t>(r)],
                      start.rounds[static_cast<std::size_t>(r)]);
        // The later rounds' timekeepers beside the kept ones: no break.
        const TimekeeperAssignment::Result given =
            TimekeeperAssignment::assign(result.layout, roster, false, c.kept, kept);
        for (const RuleBreak& ruleBreak :
             RuleCheck::check(result.layout, roster, rules, given.timekeepers)) {
            // The ordered start's kept rounds break the rest and leave places
            // without timekeepers; from the boundary on nothing may break.
            if (ruleBreak.round > c.kept)
                ADD_FAILURE() << ruleBreak.text.toStdString();
        }
    }
}

TEST(BalancedDrawRulesTest, ARestOfAsManyHeatsAsARoundHasIsRefusedWithTheReason) {
    const DrawRoster roster = groupedRoster(12, 1, 0, ZoneMode::None);
    DrawRules rules;
    rules.rest = 3;
    const BalanceResult result =
        BalancedDraw::run(orderedLayout(4, {4, 4, 4}), roster, settingsWith(rules));
    EXPECT_EQ(result.outcome, BalanceResult::Outcome::Infeasible);
    EXPECT_EQ(result.problems,
              QStringList{QStringLiteral(
                  "A rest of 3 heats needs more than 3 heats a round; this draw has 3.")});
}

TEST(BalancedDrawRulesTest, ChannelSpacingKeepsNeighboursApart) {
    QList<PilotRecord> pilots;
    QStringList list;
    for (int i = 0; i < 16; ++i) {
        const QString frequency = QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0'));
        list.append(frequency);
        pilots.append(PilotRecord{QStringLiteral("P%1").arg(i), frequency, QString()});
    }
    // The sorted list places A00 .. A15 at 0 .. 15; 2.4 is shared.
    list.append(QStringLiteral("2.4"));
    DrawRoster roster = DrawRoster::fromPilots(pilots, {QStringLiteral("2.4")}, ZoneMode::None);
    roster.spaceChannels(list, {QStringLiteral("2.4")}, 2);
    EXPECT_TRUE(roster.conflicts(0, 1));
    EXPECT_FALSE(roster.conflicts(0, 2));
    const DrawLayout start = orderedLayout(4, {4, 4, 4, 4}); // neighbours together
    DrawRules rules;
    rules.channelSpacing = 2;
    ASSERT_GT(countOf(RuleCheck::check(start, roster, rules, {}), RuleName::ChannelSpacing), 0);
    const BalanceResult result = BalancedDraw::run(start, roster, settingsWith(rules));
    ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced);
    EXPECT_TRUE(RuleCheck::check(result.layout, roster, rules, {}).empty());
    EXPECT_EQ(result.roundsDealtAnew, 4);
}

TEST(DrawRosterTest, SharedAndUnlistedFrequenciesHaveNoChannel) {
    QList<PilotRecord> pilots{{QStringLiteral("A"), QStringLiteral("A01"), QString()},
                              {QStringLiteral("B"), QStringLiteral("2.4"), QString()},
                              {QStringLiteral("C"), QStringLiteral("2.4"), QString()},
                              {QStringLiteral("D"), QStringLiteral("Z99"), QString()},
                              {QStringLiteral("E"), QStringLiteral("a02"), QString()}};
    DrawRoster roster = DrawRoster::fromPilots(pilots, {QStringLiteral("2.4")}, ZoneMode::None);
    roster.spaceChannels({QStringLiteral("A02"), QStringLiteral("2.4"), QStringLiteral("A01")},
                         {QStringLiteral("2.4")}, 3);
    EXPECT_EQ(roster.channel, (std::vector<int>{1, DrawRoster::NoChannel, DrawRoster::NoChannel,
                                                DrawRoster::NoChannel, 2}));
    EXPECT_TRUE(roster.conflicts(0, 4));
    EXPECT_FALSE(roster.conflicts(1, 2));
    EXPECT_FALSE(roster.conflicts(0, 3));
}

TEST(DrawFeasibilityTest, ChannelsCloserThanTheSpacingCountAsOneGroup) {
    DrawRoster roster = rosterOf({0, 1, 2, 3, 4, 5}, std::vector<int>(6, DrawRoster::NoTeam),
                                 ZoneMode::None);
    roster.frequencies = {QStringLiteral("A00"), QStringLiteral("A01"), QStringLiteral("A02"),
                          QStringLiteral("B00"), QStringLiteral("B05"), QStringLiteral("C00")};
    roster.channel = {0, 1, 2, 10, 15, 20};
    roster.channelSpacing = 3;
    EXPECT_EQ(DrawFeasibility::problems(roster, {3, 3}),
              QStringList{QStringLiteral(
                  "3 pilots fly on frequencies A00 to A02, closer than the channel spacing of 3, "
                  "but a round has only 2 heats: Pilot 0, Pilot 1, Pilot 2.")});
    EXPECT_TRUE(DrawFeasibility::problems(roster, {2, 2, 2}).isEmpty());
}

TEST(DrawFeasibilityTest, StrictZonesAcrossFrequencyGroupsAreDealtWhereAGreedyDealFails) {
    // Frequency i mod 10, zone i mod 4, heats of 10: one of each frequency
    // per heat and at most ceil(zone / heats) of a zone is easy by hand.
    for (const int pilots : {80, 100, 200}) {
        std::vector<int> classes;
        std::vector<int> teams;
        for (int i = 0; i < pilots; ++i) {
            classes.push_back(i % 10);
            teams.push_back(i % 4);
        }
        const DrawRoster roster = rosterOf(classes, teams, ZoneMode::Strict);
        const std::vector<int> sizes(static_cast<std::size_t>(pilots / 10), 10);
        EXPECT_TRUE(DrawFeasibility::problems(roster, sizes).isEmpty()) << pilots;
        RoundBuilder builder(roster, sizes);
        DrawRandom random(5);
        const std::optional<DrawLayout::Round> round = builder.build(random);
        ASSERT_TRUE(round.has_value()) << pilots;
        EXPECT_TRUE(RoundBuilder::keepsRules(*round, roster));
    }
}

TEST(DrawFeasibilityTest, HeatsTooLargeForTheFrequenciesAreProvedImpossible) {
    // Two frequencies of two pilots: a heat of three would need a third.
    const DrawRoster roster = groupedRoster(4, 2, 0, ZoneMode::None);
    EXPECT_EQ(DrawFeasibility::problems(roster, {3, 1}),
              QStringList{QStringLiteral("The largest heat holds 3 places, but with no frequency "
                                         "twice in a heat the roster's 2 frequencies fill only 2 "
                                         "of them.")});
    EXPECT_EQ(DrawFeasibility::shortfall({2, 2}, {1, 1}, {2, 2}), 0);
}

TEST(BalanceChainsTest, ThePerfectDrawStopsTheSearchAndIsCalledTheBestPossible) {
    // Nine pilots, three heats of three, four rounds: every pair exactly once.
    const DrawRoster roster = groupedRoster(9, 1, 0, ZoneMode::None);
    const DrawLayout start = orderedLayout(4, {3, 3, 3});
    BalanceSettings settings;
    const BalanceResult result = BalancedDraw::run(start, roster, settings);
    ASSERT_EQ(result.outcome, BalanceResult::Outcome::Balanced);
    EXPECT_TRUE(result.bestPossible);
    EXPECT_LT(result.evaluations, settings.budget / 10);
    const FairnessReport report = FairnessReport::measure(result.layout, roster);
    EXPECT_EQ(report.min, 1);
    EXPECT_EQ(report.max, 1);
}

TEST(BalanceChainsTest, OneSeedGivesOneDrawOnOneThreadOrMany) {
    const DrawRoster roster = groupedRoster(24, 2, 0, ZoneMode::None);
    const DrawLayout start = backToBackLayout(7, 6, 4);
    DrawRules rules;
    rules.rest = 1;
    rules.fairPlaces = true;
    BalanceSettings one = settingsWith(rules, 600'000);
    one.threads = 1;
    BalanceSettings many = one;
    many.threads = BalanceSettings::Chains;
    const BalanceResult single = BalancedDraw::run(start, roster, one);
    ASSERT_EQ(single.outcome, BalanceResult::Outcome::Balanced);
    EXPECT_EQ(BalancedDraw::run(start, roster, many).layout, single.layout);
    EXPECT_EQ(single.evaluations, 600'000);
}

TEST(BalanceChainsTest, LeastCostIsTheFloorOrTheOverlapBound) {
    const DrawRoster roster = groupedRoster(9, 1, 0, ZoneMode::None);
    // 36 pairs, 4 rounds of 9 meetings: every pair once, 36 squares.
    EXPECT_EQ(BalancedDraw::leastCost(orderedLayout(4, {3, 3, 3}), roster), 36);
    // 36 pairs and 45 meetings: 27 pairs once and 9 twice.
    EXPECT_EQ(BalancedDraw::leastCost(orderedLayout(5, {3, 3, 3}), roster), 27 + 9 * 4);
    EXPECT_FALSE(BalancedDraw::leastCost(DrawLayout{{{{0, 1}, {}}}}, roster).has_value());
}

TEST(AssignmentTest, FindsTheLeastCostOverMoreColumnsThanRows) {
    const std::vector<std::vector<std::int64_t>> cost{{4, 1, 3, 9}, {2, 0, 5, 9}, {3, 2, 2, 9}};
    const std::vector<int> columns = Assignment::solve(cost);
    EXPECT_EQ(columns, (std::vector<int>{1, 0, 2}));
}

namespace {

int dutySpreadOf(const Timekeepers& table, int pilots) {
    std::vector<int> duties(static_cast<std::size_t>(pilots), 0);
    for (const DrawLayout::Round& round : table.byPlace)
        for (const DrawLayout::Heat& heat : round)
            for (const int keeper : heat)
                if (keeper >= 0)
                    ++duties[static_cast<std::size_t>(keeper)];
    const auto [fewest, most] = std::minmax_element(duties.begin(), duties.end());
    return *most - *fewest;
}

} // namespace

// With team timekeepers most duties are bound to a zone, and hand-overs one
// at a time left these draws' counts two apart although tables with every
// count within one keep the zones too: who times in each heat is then
// worked out as a whole.
TEST(TimekeeperAssignmentTest, TeamTimekeepersEvenTheDutiesWhereTheZonesAllowIt) {
    struct Case {
        int pilots;
        int heats;
        int zoneSize;
        int rest;
    };
    for (const Case& c : {Case{29, 4, 4, 0}, Case{29, 4, 5, 0}, Case{29, 5, 5, 1}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.pilots << " pilots, " << c.heats << " heats, zones of " << c.zoneSize
                     << ", rest " << c.rest);
        const DrawRoster roster = groupedRoster(c.pilots, 1, c.zoneSize, ZoneMode::None);
        DrawRules rules;
        rules.rest = c.rest;
        rules.timekeepers = true;
        rules.teamTimekeepers = true;
        BalanceSettings settings = settingsWith(rules, 20'000);
        settings.seed = 1;
        const BalanceResult balanced = BalancedDraw::run(
            orderedLayout(6, RoundBuilder::evenSizes(c.pilots, c.heats)), roster, settings);
        ASSERT_EQ(balanced.outcome, BalanceResult::Outcome::Balanced);
        const TimekeeperAssignment::Result given =
            TimekeeperAssignment::assign(balanced.layout, roster, true);
        EXPECT_EQ(given.withoutTimekeeper, 0);
        EXPECT_LE(dutySpreadOf(given.timekeepers, c.pilots), 1);
        for (const RuleBreak& ruleBreak :
             RuleCheck::check(balanced.layout, roster, rules, given.timekeepers))
            ADD_FAILURE() << ruleBreak.text.toStdString();
    }
}

// Eight pilots in zones of two (0-1, 2-3, 4-5, 6-7), four heats of two: in
// a middle heat only the two pilots who fly neither in it nor beside it are
// free, and a free zone mate must time his mate, which leaves no choice that
// evens the counts out. The table keeps the zones and is as even as they
// allow: no table keeping them is more even (the flow finds none), while
// without zones the same draw's counts are equal.
TEST(TimekeeperAssignmentTest, TeamTimekeepersStayWithTheirZoneWhereEvenDutiesCannot) {
    const DrawRoster roster = groupedRoster(8, 1, 2, ZoneMode::None);
    DrawLayout layout;
    layout.rounds = {{{7, 1}, {6, 3}, {4, 5}, {2, 0}}, {{0, 1}, {2, 3}, {6, 5}, {4, 7}}};
    DrawRules rules;
    rules.timekeepers = true;
    rules.teamTimekeepers = true;
    const TimekeeperAssignment::Result given = TimekeeperAssignment::assign(layout, roster, true);
    EXPECT_EQ(given.withoutTimekeeper, 0);
    const std::vector<RuleBreak> breaks =
        RuleCheck::check(layout, roster, rules, given.timekeepers);
    ASSERT_EQ(breaks.size(), 1U);
    EXPECT_TRUE(breaks.front().text.startsWith(QStringLiteral("Timing duties are uneven")));
    EXPECT_EQ(dutySpreadOf(given.timekeepers, 8), 2);
    for (const int low : {1, 2})
        EXPECT_FALSE(ZoneDutyFlow(layout, roster, 0).keepers(given.timekeepers, low).has_value());
    const DrawRoster noZones = groupedRoster(8, 1, 0, ZoneMode::None);
    const TimekeeperAssignment::Result plain = TimekeeperAssignment::assign(layout, noZones, false);
    EXPECT_EQ(dutySpreadOf(plain.timekeepers, 8), 0);
    EXPECT_TRUE(ZoneDutyFlow(layout, noZones, 0).keepers(plain.timekeepers, 2).has_value());
}
