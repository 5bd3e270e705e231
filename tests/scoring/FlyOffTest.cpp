#include "ScoringTestSupport.h"
#include "scoring/FlyOffDraw.h"
#include "scoring/Standings.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Six pilots alone in their heats, one round, raw scores as round scores:
// pilot 1 first, pilot 0 second, pilots 2, 3 and 5 third, pilot 4 sixth.
ScoringFixture sixPilots(const QStringList& frequencies = {}) {
    GeneratedContest drawn = soloContest(6, 1);
    for (int pilot = 0; pilot < frequencies.size(); ++pilot)
        drawn.pilots[pilot].frequency = frequencies[pilot];
    ScoringFixture fixture(drawn);
    fixture.scores.settings.normalise = false;
    fixture.pointsTable({{900}, {1000}, {800}, {800}, {700}, {800}});
    return fixture;
}

FlyOff drawn(const ScoringFixture& fixture, int places, int rounds,
             const QStringList& shared = {}) {
    auto flyOff = FlyOffDraw::draw(fixture.view(), places, rounds, shared);
    EXPECT_TRUE(std::holds_alternative<FlyOff>(flyOff)) << std::get<QString>(flyOff).toStdString();
    return std::get<FlyOff>(flyOff);
}

// Every finalist once in every round, and never two of one conflict class
// (frequency, unless shared) in a heat.
void expectValidDraw(const FlyOff& flyOff, const GeneratedContest& contest,
                     const QStringList& shared = {}) {
    for (int round = 1; round <= flyOff.rounds(); ++round) {
        QList<int> flying;
        for (int heat = 1; heat <= flyOff.matrix.heats(); ++heat) {
            QSet<QString> frequencies;
            for (int slot = 1; slot <= flyOff.matrix.slotsPerHeat(); ++slot) {
                const int pilot = flyOff.matrix.at(round, heat, slot);
                if (pilot == EmptySlot)
                    continue;
                flying.append(pilot);
                const QString frequency = contest.pilots[pilot].frequency;
                if (!shared.contains(frequency)) {
                    EXPECT_FALSE(frequencies.contains(frequency)) << "round " << round;
                }
                frequencies.insert(frequency);
            }
        }
        std::sort(flying.begin(), flying.end());
        QList<int> finalists = flyOff.finalists;
        std::sort(finalists.begin(), finalists.end());
        EXPECT_EQ(flying, finalists) << "round " << round;
    }
}

} // namespace

TEST(FlyOff, TakesEveryPilotTiedAtTheCutButNoWithdrawnOne) {
    ScoringFixture fixture = sixPilots();
    const Standings preliminary = FlyOffDraw::preliminaryStandings(fixture.view());
    EXPECT_EQ(FlyOffDraw::finalists(preliminary, 3), (QList<int>{1, 0, 2, 3, 5}));
    EXPECT_EQ(FlyOffDraw::finalists(preliminary, 2), (QList<int>{1, 0}));
    fixture.withdrawn[5] = true;
    EXPECT_EQ(FlyOffDraw::finalists(FlyOffDraw::preliminaryStandings(fixture.view()), 3),
              (QList<int>{1, 0, 2, 3}));
}

TEST(FlyOff, FliesInOneHeatOrAsFewAsTheFrequencyRuleAllows) {
    const struct {
        const char* name;
        QStringList frequencies;
        QStringList shared;
        int heats;
    } cases[] = {
        {"all different", {}, {}, 1},
        {"two finalists share one", {"A01", "B01", "C01", "C01"}, {}, 2},
        {"three finalists share one", {"C01", "B01", "C01", "C01", "D01", "E01"}, {}, 3},
        {"a shared frequency never conflicts", {"A01", "B01", "2.4", "2.4"}, {"2.4"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScoringFixture fixture = sixPilots(c.frequencies);
        const FlyOff flyOff = drawn(fixture, 3, 3, c.shared);
        EXPECT_EQ(flyOff.matrix.heats(), c.heats);
        EXPECT_EQ(flyOff.rounds(), 3);
        EXPECT_EQ(flyOff.requested, 3);
        expectValidDraw(flyOff, fixture.drawn, c.shared);
    }
}

TEST(FlyOff, IsRefusedWithTheReasonWhenItCannotBe) {
    ScoringFixture fixture = sixPilots();
    const auto reason = [&](int places, int rounds) {
        const auto flyOff = FlyOffDraw::draw(fixture.view(), places, rounds, {});
        return std::holds_alternative<QString>(flyOff) ? std::get<QString>(flyOff) : QString();
    };
    EXPECT_EQ(reason(1, 3), QStringLiteral("A fly-off needs at least the top 2 pilots."));
    EXPECT_EQ(reason(3, 0), QStringLiteral("A fly-off has 1 to 20 rounds."));
    fixture.scores.results.clear();
    EXPECT_EQ(reason(3, 3), QStringLiteral("No preliminary round has results yet."));
}

TEST(FlyOff, ScoresStartFromZeroAndRankTheFinalistsAboveTheRest) {
    ScoringFixture fixture = sixPilots();
    fixture.withdrawn[5] = true;
    fixture.scores.flyOff = drawn(fixture, 3, 2); // pilots 1, 0, 2 and 3

    // Before the fly-off has a result the preliminary order stands.
    Standings standings = Standings::of(fixture.view());
    EXPECT_EQ(standings.pilots.front().pilot, 1);
    EXPECT_EQ(standings.standingOf(0)->rank, 2);

    // One heat, normalisation off as in the preliminary rounds: 1500,
    // 1500, 1250 and 0 from zero, whatever the preliminary totals were.
    ResultTable& results = fixture.scores.flyOff.results;
    results[{1, 0}] = RoundResult::points(500);
    results[{1, 1}] = RoundResult::points(1000);
    results[{1, 2}] = RoundResult::points(250);
    results[{1, 3}] = RoundResult::points(0);
    results[{2, 0}] = RoundResult::points(1000);
    results[{2, 1}] = RoundResult::points(500);
    results[{2, 2}] = RoundResult::points(1000);
    results[{2, 3}] = RoundResult::marked(ResultMark::NoFlight);
    standings = Standings::of(fixture.view());
    const QList<std::pair<int, int>> ranks{{0, 1}, {1, 1}, {2, 3}, {3, 4}, {5, 5}, {4, 6}};
    for (const auto& [pilot, rank] : ranks)
        EXPECT_EQ(standings.standingOf(pilot)->rank, rank) << "pilot " << pilot;
    EXPECT_DOUBLE_EQ(standings.standingOf(0)->total, 1500);
    EXPECT_DOUBLE_EQ(standings.standingOf(0)->preliminaryTotal, 900);
    EXPECT_DOUBLE_EQ(standings.standingOf(4)->total, 700);
    EXPECT_EQ(standings.standingOf(4)->scores,
              (QList<std::optional<double>>{700, std::nullopt, std::nullopt}));
    EXPECT_TRUE(standings.complete);

    // A fly-off penalty counts against the fly-off total.
    results[{2, 0}].penalty = 10;
    standings = Standings::of(fixture.view());
    EXPECT_EQ(standings.standingOf(1)->rank, 1);
    EXPECT_EQ(standings.standingOf(0)->rank, 2);
    EXPECT_DOUBLE_EQ(standings.standingOf(0)->penalties, 10);

    // A missing fly-off result is listed after the preliminary round.
    results.erase({2, 3});
    standings = Standings::of(fixture.view());
    EXPECT_EQ(standings.missing, (QList<MissingResult>{{3, 3}}));
}
