#include "scoring/Standings.h"

#include "ScoringTestSupport.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// One heat's results (nothing: no result) and the round scores they give.
struct HeatCase {
    const char* name;
    bool normalise;
    QList<std::optional<RoundResult>> results;
    QList<std::optional<double>> expected;
};

RoundResult pts(double raw) {
    return RoundResult::points(raw);
}
RoundResult dns() {
    return RoundResult::marked(ResultMark::DidNotStart);
}
RoundResult nf() {
    return RoundResult::marked(ResultMark::NoFlight);
}

class HeatScores : public ::testing::TestWithParam<HeatCase> {};

} // namespace

TEST_P(HeatScores, AreTheShareOfTheHeatsBestOrTheRawScore) {
    const HeatCase& c = GetParam();
    QList<int> heat;
    for (int pilot = 0; pilot < c.results.size(); ++pilot)
        heat.append(pilot);
    ScoringFixture fixture(drawnContest(static_cast<int>(heat.size()), {{heat}}));
    fixture.scores.settings.normalise = c.normalise;
    fixture.flownRounds = 1;
    for (int pilot = 0; pilot < c.results.size(); ++pilot)
        if (c.results[pilot])
            fixture.scores.results[{1, pilot}] = *c.results[pilot];
    const Standings standings = Standings::of(fixture.view());
    for (int pilot = 0; pilot < c.expected.size(); ++pilot) {
        const std::optional<double>& score = standings.cells[pilot][0].score;
        ASSERT_EQ(score.has_value(), c.expected[pilot].has_value()) << "pilot " << pilot;
        if (score) {
            EXPECT_NEAR(*score, *c.expected[pilot], 1e-9) << "pilot " << pilot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, HeatScores,
    ::testing::Values(
        HeatCase{"ShareOfTheBest", true, {pts(500), pts(1000), pts(250)}, {500, 1000, 250}},
        HeatCase{"BestIsZero", true, {pts(0), nf(), dns()}, {0, 0, 0}},
        HeatCase{"Thirds", true, {pts(1), pts(3), pts(2)}, {1000.0 / 3, 1000, 2000.0 / 3}},
        HeatCase{"MarksScoreNothing", true, {dns(), pts(300), pts(150)}, {0, 1000, 500}},
        HeatCase{"NormalisationOff", false, {pts(12.5), pts(7), nf()}, {12.5, 7, 0}},
        HeatCase{"MissingResultHasNoScore",
                 true,
                 {std::nullopt, pts(400), pts(100)},
                 {std::nullopt, 1000, 250}}),
    [](const auto& param) { return std::string(param.param.name); });

namespace {

// Pilots alone in their heats, normalisation off: round scores are the raw
// scores, so totals, discards and ranks can be worked out by hand.
struct TotalCase {
    const char* name;
    int discards;
    bool breakTies;
    QList<QList<double>> raws;      // per pilot, per round
    QList<QList<double>> penalties; // per pilot, per round (may be shorter)
    QList<double> totals;           // per pilot
    QList<int> ranks;               // per pilot
    QList<QList<int>> discarded;    // per pilot, round numbers
};

class Totals : public ::testing::TestWithParam<TotalCase> {};

} // namespace

TEST_P(Totals, DropTheWorstRoundsKeepEveryPenaltyAndRankSharedTotalsTogether) {
    const TotalCase& c = GetParam();
    ScoringFixture fixture(
        soloContest(static_cast<int>(c.raws.size()), static_cast<int>(c.raws.front().size())));
    fixture.scores.settings.normalise = false;
    fixture.scores.settings.discards = c.discards;
    fixture.scores.settings.scoringClass.breakTies = c.breakTies;
    fixture.pointsTable(c.raws);
    for (int pilot = 0; pilot < c.penalties.size(); ++pilot)
        for (int round = 0; round < c.penalties[pilot].size(); ++round)
            fixture.scores.results[{round + 1, pilot}].penalty = c.penalties[pilot][round];
    const Standings standings = Standings::of(fixture.view());
    for (int pilot = 0; pilot < c.raws.size(); ++pilot) {
        const PilotStanding* standing = standings.standingOf(pilot);
        ASSERT_NE(standing, nullptr);
        EXPECT_DOUBLE_EQ(standing->total, c.totals[pilot]) << "pilot " << pilot;
        EXPECT_EQ(standing->rank, c.ranks[pilot]) << "pilot " << pilot;
        EXPECT_EQ(standing->discarded, c.discarded[pilot]) << "pilot " << pilot;
    }
    EXPECT_TRUE(standings.complete);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, Totals,
    ::testing::Values(
        // 900 + 700 + 1000 + 650 - 100
        TotalCase{
            "NoDiscards", 0, false, {{900, 700, 1000, 650}}, {{0, 0, 0, 100}}, {3150}, {1}, {{}}},
        // the 650 is dropped, its round's penalty stays: 2600 - 100
        TotalCase{"PenaltyOfADiscardedRoundStays",
                  1,
                  false,
                  {{900, 700, 1000, 650}},
                  {{0, 0, 0, 100}},
                  {2500},
                  {1},
                  {{4}}},
        TotalCase{"TwoDiscards",
                  2,
                  false,
                  {{900, 700, 1000, 650}},
                  {{0, 0, 0, 100}},
                  {1800},
                  {1},
                  {{4, 2}}},
        // more discards than rounds: the best round is kept
        TotalCase{"OneRoundIsAlwaysKept",
                  9,
                  false,
                  {{900, 700, 1000, 650}},
                  {{0, 0, 0, 100}},
                  {900},
                  {1},
                  {{4, 2, 1}}},
        // equal worst scores: the earlier round goes first
        TotalCase{"EqualWorstScores", 1, false, {{500, 800, 500}}, {}, {1300}, {1}, {{1}}},
        // 2000, 1800, 1800, 1500
        TotalCase{"EqualTotalsShareARank",
                  1,
                  false,
                  {{1000, 1000, 900}, {1000, 800, 700}, {900, 900, 600}, {800, 700, 100}},
                  {},
                  {2000, 1800, 1800, 1500},
                  {1, 2, 2, 4},
                  {{3}, {3}, {3}, {3}}},
        // the best discarded score breaks the tie: 700 before 600
        TotalCase{"TheClassBreaksTies",
                  1,
                  true,
                  {{1000, 1000, 900}, {1000, 800, 700}, {900, 900, 600}, {800, 700, 100}},
                  {},
                  {2000, 1800, 1800, 1500},
                  {1, 2, 3, 4},
                  {{3}, {3}, {3}, {3}}},
        // equal best discarded scores: still shared
        TotalCase{"TiesTheClassCannotBreak",
                  1,
                  true,
                  {{1000, 800, 700}, {900, 900, 700}, {100, 100, 100}},
                  {},
                  {1800, 1800, 200},
                  {1, 1, 3},
                  {{3}, {3}, {1}}},
        // totals equal to a tenth of a point, as shown, are equal
        TotalCase{"EqualAsShown",
                  0,
                  false,
                  {{1000.04}, {1000.0}, {999.94}},
                  {},
                  {1000.04, 1000, 999.94},
                  {1, 1, 3},
                  {{}, {}, {}}},
        // penalties can take a total below zero
        TotalCase{"PenaltiesBelowZero", 0, false, {{10, 0}}, {{0, 30}}, {-20}, {1}, {{}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Standings, AWithdrawnPilotScoresNothingInTheRoundsHeDidNotFly) {
    // Pilot 3 withdrew after round 1: round 2 was redrawn without him,
    // round 3 still has his place but no result.
    ScoringFixture fixture(drawnContest(4, {{{0, 1}, {2, 3}}, {{0, 1}, {2}}, {{0, 2}, {1, 3}}}));
    fixture.withdrawn[3] = true;
    fixture.pointsTable({{800, 500, 300}, {1000, 400, 900}, {600, 200, 600}, {300}});
    const Standings standings = Standings::of(fixture.view());

    // Round 1: 800/1000, 1000, 1000, 300/600. Round 2: 1000, 400/500, 1000
    // alone, 0. Round 3: 300/600, 1000, 1000, 0 beside pilot 1's 900.
    const QList<double> totals{800 + 1000 + 500, 1000 + 800 + 1000, 1000 + 1000 + 1000, 500};
    const QList<int> ranks{3, 2, 1, 4};
    for (int pilot = 0; pilot < 4; ++pilot) {
        EXPECT_DOUBLE_EQ(standings.standingOf(pilot)->total, totals[pilot]) << pilot;
        EXPECT_EQ(standings.standingOf(pilot)->rank, ranks[pilot]) << pilot;
    }
    const PilotStanding& withdrawn = *standings.standingOf(3);
    EXPECT_EQ(withdrawn.scores, (QList<std::optional<double>>{500, 0, 0}));
    EXPECT_TRUE(withdrawn.withdrawn);
    EXPECT_TRUE(standings.missing.isEmpty());
    EXPECT_TRUE(standings.complete);
    EXPECT_EQ(standings.pilots.front().pilot, 2);
}

TEST(Standings, AreProvisionalWhileAFlownRoundLacksResults) {
    ScoringFixture fixture(drawnContest(4, {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}}));
    fixture.pointsTable({{500}, {1000}, {400}, {800}});

    // Only round 1 has results: the later rounds are not flown yet, so
    // nobody has a score in them and nothing is missing.
    Standings standings = Standings::of(fixture.view());
    EXPECT_EQ(standings.flownRounds, 1);
    EXPECT_TRUE(standings.complete);
    EXPECT_EQ(standings.standingOf(0)->scores,
              (QList<std::optional<double>>{500, std::nullopt, std::nullopt}));

    // A result in round 3 makes rounds 2 and 3 flown: every other place of
    // them is missing.
    fixture.points(3, 0, 700);
    standings = Standings::of(fixture.view());
    EXPECT_EQ(standings.flownRounds, 3);
    EXPECT_FALSE(standings.complete);
    EXPECT_EQ(standings.missing,
              (QList<MissingResult>{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    // The heat's best so far sets the scale.
    EXPECT_DOUBLE_EQ(*standings.cells[0][2].score, 1000);

    // Rounds marked as flown count as flown without a result.
    fixture.scores.results.erase({3, 0});
    fixture.flownRounds = 2;
    standings = Standings::of(fixture.view());
    EXPECT_EQ(standings.missing, (QList<MissingResult>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));

    // Nothing flown, nothing entered: no standings to speak of yet.
    ScoringFixture empty(drawnContest(2, {{{0, 1}}}));
    EXPECT_FALSE(Standings::of(empty.view()).complete);
}

TEST(TeamStandings, AddTheBestPilotsOfEachZoneAndCountWhatSmallTeamsHave) {
    ScoringFixture fixture(soloContest(8, 1));
    const QStringList zones{QStringLiteral("North"), QStringLiteral("North"),
                            QStringLiteral("North"), QStringLiteral("North"),
                            QStringLiteral("South"), QStringLiteral("South"),
                            QStringLiteral("East"),  QStringLiteral("None!")};
    for (int pilot = 0; pilot < 8; ++pilot)
        fixture.drawn.pilots[pilot].zone = zones[pilot];
    fixture.scores.settings.normalise = false;
    fixture.scores.settings.teams = true;
    fixture.pointsTable({{900}, {800}, {700}, {600}, {1000}, {950}, {1950}, {5000}});

    const Standings standings = Standings::of(fixture.view());
    ASSERT_EQ(standings.teams.size(), 3); // "None!" makes no team
    const auto team = [&](const QString& zone) {
        for (const TeamStanding& t : standings.teams)
            if (t.zone == zone)
                return t;
        ADD_FAILURE() << zone.toStdString();
        return TeamStanding{};
    };
    // North: its best three of four. South: both of its two. East: its one.
    EXPECT_DOUBLE_EQ(team(QStringLiteral("North")).total, 2400);
    EXPECT_EQ(team(QStringLiteral("North")).pilots, (QList<int>{0, 1, 2}));
    EXPECT_EQ(team(QStringLiteral("North")).rank, 1);
    EXPECT_DOUBLE_EQ(team(QStringLiteral("South")).total, 1950);
    EXPECT_EQ(team(QStringLiteral("South")).rank, 2);
    EXPECT_EQ(team(QStringLiteral("East")).rank, 2);

    fixture.scores.settings.teamSize = 1;
    EXPECT_EQ(Standings::of(fixture.view()).teams.front().zone, QStringLiteral("East"));
    fixture.scores.settings.teams = false;
    EXPECT_TRUE(Standings::of(fixture.view()).teams.isEmpty());
}
