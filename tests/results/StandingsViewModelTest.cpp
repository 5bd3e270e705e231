#include "results/StandingsViewModel.h"

#include "FakeScoreDocument.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

TEST(StandingsView, StrikesDiscardedScoresAndMarksMissingOnes) {
    // Three pilots alone in their heats over three rounds, raw scores as scores.
    FakeScoreDocument document(3, {{{0}, {1}, {2}}, {{0}, {1}, {2}}, {{0}, {1}, {2}}});
    document.current.settings.normalise = false;
    document.current.settings.discards = 1;
    StandingsViewModel view(document);
    EXPECT_EQ(view.status(), QStringLiteral("No results yet."));

    for (int pilot = 0; pilot < 3; ++pilot) {
        document.current.results[{1, pilot}] = RoundResult::points(100 + pilot);
        document.current.results[{2, pilot}] = RoundResult::points(200 - pilot);
    }
    document.current.results[{3, 1}] = RoundResult::points(50, 10);
    view.refresh();
    EXPECT_EQ(view.headings(),
              (QStringList{"Rank", "Pilot", "R1", "R2", "R3", "Penalty", "Total"}));
    const QList<QList<StandingsCell>> lines = view.lines();
    ASSERT_EQ(lines.size(), 3);
    // Pilot 1 first: 101, 199, 50 less 10: the 50 is struck, the penalty
    // stays. Pilot 0 (100, 200) and pilot 2 (102, 198) follow.
    const QList<StandingsCell>& line = lines[0];
    EXPECT_EQ(line[1].text, QStringLiteral("Pilot 1"));
    EXPECT_EQ(line[0].text, QStringLiteral("1"));
    EXPECT_FALSE(line[2].struck);
    EXPECT_TRUE(line[4].struck);
    EXPECT_EQ(line[4].text, QStringLiteral("50.0"));
    EXPECT_EQ(line[5].text, QStringLiteral("10.0"));
    EXPECT_EQ(line[6].text, QStringLiteral("290.0"));
    EXPECT_TRUE(line[6].bold);
    // Round 3 is flown: the others' results are missing.
    EXPECT_EQ(lines[1][1].text, QStringLiteral("Pilot 0"));
    EXPECT_EQ(lines[1][4].text, QStringLiteral("?"));
    EXPECT_TRUE(lines[1][4].missing);
    EXPECT_TRUE(lines[1][2].struck); // 100 dropped, 200 kept
    EXPECT_EQ(lines[1][6].text, QStringLiteral("200.0"));
    EXPECT_EQ(view.status(),
              QStringLiteral("Provisional after 3 rounds: 2 results are missing (round 3: "
                             "Pilot 0, round 3: Pilot 2)."));

    document.current.results[{3, 0}] = RoundResult::points(1);
    document.current.results[{3, 2}] = RoundResult::points(1);
    view.refresh();
    EXPECT_EQ(view.status(),
              QStringLiteral("Final standings: every result of the 3 rounds is in."));
    document.current.results.erase({3, 0});
    document.current.results.erase({3, 1});
    document.current.results.erase({3, 2});
    view.refresh();
    EXPECT_EQ(
        view.status(),
        QStringLiteral("Standings after 2 rounds of 3; every result of the flown rounds is in."));
}

TEST(StandingsView, ListsTheTeamsBelowWhenTeamsAreOn) {
    FakeScoreDocument document(3, {{{0, 1, 2}}});
    document.contest.pilots[0].zone = QStringLiteral("North");
    document.contest.pilots[2].zone = QStringLiteral("North");
    document.current.settings.teams = true;
    document.current.results[{1, 0}] = RoundResult::points(10);
    document.current.results[{1, 1}] = RoundResult::points(20);
    document.current.results[{1, 2}] = RoundResult::points(5);
    StandingsViewModel view(document);
    ASSERT_EQ(view.teamLines().size(), 1);
    EXPECT_EQ(view.teamLines().front(), (QStringList{"1", "North", "Pilot 0, Pilot 2", "750.0"}));
}
