#include "scoring/ScoresCsv.h"

#include "ScoringTestSupport.h"
#include "scoring/ClassPresets.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Four pilots, two rounds; pilot 3 has no place in round 2; pilots 2 and 3
// are both called "Ann Lee".
ScoringFixture fourPilots() {
    // Round 1 has heats {0,1} and {2,3} and round 2 has {0,2} and {1}, so pilot 3 has no slot in
    // round 2. The second name differs from the first only by letter case and a doubled space, and
    // the expectations below treat both as the same name.
    ScoringFixture fixture(drawnContest(4, {{{0, 1}, {2, 3}}, {{0, 2}, {1}}}));
    fixture.drawn.pilots[2].name = QStringLiteral("Ann Lee");
    fixture.drawn.pilots[3].name = QStringLiteral("Ann  lee");
    return fixture;
}

} // namespace

TEST(ScoresCsv, ReportsEveryUnusableRowWithItsLineAndTakesNone) {
    const ScoringFixture fixture = fourPilots();
    const QString text = QStringLiteral("Round, Pilot, Raw, Penalty\r\n"
                                        "1,Pilot 0,900,\r\n"
                                        "1,2,850,10\r\n"
                                        "3,Pilot 0,1,\r\n"
                                        "1,Nobody,1,\r\n"
                                        "1,ann lee,1,\r\n"
                                        "2,4,100,\r\n"
                                        "1,pilot 0,700,\r\n"
                                        "1,3,-5,\r\n"
                                        "1,3,fast,\r\n"
                                        "1,3,DNS,x\r\n"
                                        "1,3,1,2,3\r\n"
                                        "2,\"Pilot 0,1,\r\n"
                                        "\r\n"
                                        "2,1,dns,5\r\n");
    const ScoresCsv::Import import = ScoresCsv::read(text, fixture.view());
    const QList<std::pair<int, QString>> expected{
        {4, QStringLiteral("the round must be 1 to 2, not \"3\"")},
        {5, QStringLiteral("no pilot is called \"Nobody\"")},
        {6, QStringLiteral("more than one pilot is called \"ann lee\"; give his number")},
        {7, QStringLiteral("Ann  lee has no place in round 2")},
        {8, QStringLiteral("a second result for Pilot 0 in round 1 (line 2 has the first)")},
        {9, QStringLiteral("The raw score cannot be negative. (or DNS, NF)")},
        {10, QStringLiteral("The raw score must be a number: \"fast\" is not one. (or DNS, NF)")},
        {11, QStringLiteral("The penalty must be a number: \"x\" is not one.")},
        {12, QStringLiteral("a row holds round, pilot, raw and penalty (5 fields found)")},
        {13, QStringLiteral("a quote is not closed")},
    };
    // Problems come in the order of their lines, so each one can be checked by position.
    ASSERT_EQ(import.problems.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(import.problems[i].line, expected[i].first);
        EXPECT_EQ(import.problems[i].reason, expected[i].second);
    }
    EXPECT_FALSE(import.ok());
    // The rows that could be used are read, but callers write nothing.
    EXPECT_EQ(import.results.at({1, 0}), RoundResult::points(900));
    EXPECT_EQ(import.results.at({1, 1}), RoundResult::points(850, 10));
    // Lowercase "dns" is read as DidNotStart, and its penalty of 5 is kept.
    EXPECT_EQ(import.results.at({2, 0}), RoundResult::marked(ResultMark::DidNotStart, 5));
}

TEST(ScoresCsv, StopsAfterAHundredProblems) {
    const ScoringFixture fixture = fourPilots();
    const QString text = QStringLiteral("round,pilot,raw,penalty\r\n") +
                         QStringLiteral("1,Nobody,1,\r\n").repeated(5000);
    const ScoresCsv::Import import = ScoresCsv::read(text, fixture.view());
    ASSERT_EQ(import.problems.size(), 101);
    EXPECT_EQ(import.problems.back().line, 102);
    EXPECT_EQ(import.problems.back().reason, QStringLiteral("reading stopped after 100 problems"));
}

TEST(ScoresCsv, NeedsItsHeaderLine) {
    const ScoringFixture fixture = fourPilots();
    for (const QString& text :
         {QString(), QStringLiteral("\n\n"), QStringLiteral("1,Pilot 0,900,\n")}) {
        const ScoresCsv::Import import = ScoresCsv::read(text, fixture.view());
        ASSERT_EQ(import.problems.size(), 1) << text.toStdString();
        EXPECT_EQ(import.problems.front().line, 1);
        EXPECT_TRUE(import.problems.front().reason.contains(ScoresCsv::header()));
    }
}

// A name holding a comma and quotes must be written quoted, with each inner quote doubled. The
// expected text writes pilot index 2 as its number 3, because its name matches pilot 3's once case
// and spacing are set aside.
TEST(ScoresCsv, WritesWhatItReadsBack) {
    ScoringFixture fixture = fourPilots();
    fixture.drawn.pilots[0].name = QStringLiteral("Lee, \"Speedy\" Ann");
    fixture.points(1, 0, 900.25, 10);
    fixture.points(1, 1, 0);
    fixture.scores.results[{1, 2}] = RoundResult::marked(ResultMark::NoFlight, 100);
    fixture.points(2, 2, 1e-3);
    const QString text = ScoresCsv::write(fixture.view());
    EXPECT_TRUE(text.startsWith(QStringLiteral("round,pilot,raw,penalty\r\n"
                                               "1,\"Lee, \"\"Speedy\"\" Ann\",900.25,10\r\n"
                                               "1,Pilot 1,0,0\r\n"
                                               "1,3,NF,100\r\n")))
        << text.toStdString();
    // Round 2's 1e-3 lies outside the checked prefix; the equality below shows it reads back
    // unchanged too.
    const ScoresCsv::Import import = ScoresCsv::read(text, fixture.view());
    EXPECT_TRUE(import.ok());
    EXPECT_EQ(import.rows, 4);
    EXPECT_EQ(import.results, fixture.scores.results);

    // Applied, the rows replace the results of their pilot and round only.
    ContestScores scores;
    scores.results[{2, 0}] = RoundResult::points(5);
    scores.results[{1, 0}] = RoundResult::points(5);
    const ContestScores applied = ScoresCsv::applied(scores, import);
    EXPECT_EQ(applied.results.at({2, 0}), RoundResult::points(5));
    EXPECT_EQ(applied.results.at({1, 0}), RoundResult::points(900.25, 10));
}

// With the F5J class, a result holding only flights is written as the raw score they make: 598 +
// 45 - 75 = 568, as worked in the class tests, with penalty 0.
TEST(ScoresCsv, WritesTheRawScoreTheFlightsMake) {
    ScoringFixture fixture = fourPilots();
    fixture.scores.settings.scoringClass = ClassPresets::f5j();
    RoundResult result;
    result.flights = {{598, 1.5, 150}};
    fixture.scores.results[{1, 0}] = result;
    EXPECT_EQ(ScoresCsv::write(fixture.view()),
              QStringLiteral("round,pilot,raw,penalty\r\n1,Pilot 0,568,0\r\n"));
}
