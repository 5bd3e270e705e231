#include "ScoringTestSupport.h"
#include "scoring/FlyOffChange.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Six pilots alone in their heats, one round, raw scores as round scores:
// pilot 1 first, pilot 0 second, pilots 2, 3 and 5 third, pilot 4 sixth.
ScoringFixture sixPilots() {
    ScoringFixture fixture(soloContest(6, 1));
    fixture.scores.settings.normalise = false;
    fixture.pointsTable({{900}, {1000}, {800}, {800}, {700}, {800}});
    return fixture;
}

} // namespace

TEST(FlyOffChange, PutsTheDrawnFlyOffIntoTheScoresAndKeepsTheRest) {
    ScoringFixture fixture = sixPilots();
    for (const quint64 seed : {FlyOffDraw::DefaultSeed, quint64{7}}) {
        SCOPED_TRACE(seed);
        const FlyOffChange change = FlyOffChange::draw(fixture.view(), 2, 3, {}, seed);
        ASSERT_EQ(change.outcome, FlyOffChange::Outcome::Drawn) << change.reason.toStdString();
        const auto drawn = FlyOffDraw::draw(fixture.view(), 2, 3, {}, seed);
        ASSERT_TRUE(std::holds_alternative<FlyOff>(drawn));
        ContestScores expected = fixture.scores;
        expected.flyOff = std::get<FlyOff>(drawn);
        EXPECT_EQ(change.scores, expected);
        EXPECT_EQ(change.scores.flyOff.seed, seed);
        EXPECT_EQ(change.scores.flyOff.finalists, (QList<int>{1, 0}));
        EXPECT_TRUE(change.preliminary.complete);
        EXPECT_TRUE(change.reason.isEmpty());
    }
    EXPECT_EQ(FlyOffChange::editName(), QStringLiteral("Fly-off"));
}

TEST(FlyOffChange, DropsFlyOffResultsOnlyWhenAllowed) {
    ScoringFixture fixture = sixPilots();
    EXPECT_FALSE(FlyOffChange::dropsResults(fixture.scores));
    fixture.scores = FlyOffChange::draw(fixture.view(), 2, 1, {}).scores;
    // A drawn fly-off without results is drawn again without asking.
    EXPECT_FALSE(FlyOffChange::dropsResults(fixture.scores));
    EXPECT_EQ(FlyOffChange::draw(fixture.view(), 3, 2, {}).outcome, FlyOffChange::Outcome::Drawn);

    fixture.scores.flyOff.results[{1, 1}] = RoundResult::points(500);
    EXPECT_TRUE(FlyOffChange::dropsResults(fixture.scores));
    const FlyOffChange kept = FlyOffChange::draw(fixture.view(), 3, 2, {});
    EXPECT_EQ(kept.outcome, FlyOffChange::Outcome::KeepsResults);
    EXPECT_EQ(kept.scores, ContestScores{});

    const FlyOffChange dropped =
        FlyOffChange::draw(fixture.view(), 3, 2, {}, FlyOffDraw::DefaultSeed, true);
    ASSERT_EQ(dropped.outcome, FlyOffChange::Outcome::Drawn);
    EXPECT_TRUE(dropped.scores.flyOff.results.empty());
    EXPECT_EQ(dropped.scores.flyOff.finalists, (QList<int>{1, 0, 2, 3, 5}));
    EXPECT_EQ(dropped.scores.results, fixture.scores.results);
}

TEST(FlyOffChange, SaysWhyNoneIsDrawnOrWhenTheStandingsAreProvisional) {
    ScoringFixture fixture = sixPilots();
    const FlyOffChange tooFew = FlyOffChange::draw(fixture.view(), 1, 2, {});
    EXPECT_EQ(tooFew.outcome, FlyOffChange::Outcome::Refused);
    EXPECT_EQ(tooFew.reason, QStringLiteral("A fly-off needs at least the top 2 pilots."));
    EXPECT_EQ(tooFew.scores, ContestScores{});

    // Pilot 4's result is missing: the finalists come from provisional
    // standings, which the change hands back for the caller to say so.
    fixture.scores.results.erase({1, 4});
    const FlyOffChange provisional = FlyOffChange::draw(fixture.view(), 2, 1, {});
    ASSERT_EQ(provisional.outcome, FlyOffChange::Outcome::Drawn);
    EXPECT_FALSE(provisional.preliminary.complete);
    EXPECT_EQ(provisional.preliminary.missing, (QList<MissingResult>{{1, 4}}));
}
