/*
 * Checks the score printouts that `PaperCatalog::build` makes from a `PaperSource`. The build
 * returns either a `PrintedDocument` or a refusal message. The fixture sets up six pilots with
 * results and recomputes the `Standings` on every `source()` call, so score changes made inside a
 * test show in the next build. The tests cover the standings, round scores and team standings, and
 * when each one is refused.
 */
#include "paper/ScorePrintouts.h"

#include "PaperFixtures.h"
#include "paper/PageFrame.h"
#include "paper/PaperCatalog.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// Six pilots in two heats of three over three rounds; rounds 1 and 2 have
// results, pilot 5 lacks one in round 2.
class ScorePrintoutsTest : public ::testing::Test {
protected:
    ScorePrintoutsTest() : m_contest(contestOf(6, 3, 2, 10)), m_withdrawn(6, false) {
        m_contest.pilots[0].zone = QStringLiteral("North");
        m_contest.pilots[1].zone = QStringLiteral("North");
        for (int pilot = 0; pilot < 6; ++pilot) {
            // Results are keyed by {round, pilot index}. Round 1 gives 100 to 600 by index. Round
            // 2 gives 50·(6 − index), that is 300 down to 100, leaving pilot 5 without a round 2
            // result.
            m_scores.results[{1, pilot}] = RoundResult::points(100.0 * (pilot + 1));
            if (pilot != 5)
                m_scores.results[{2, pilot}] = RoundResult::points(50.0 * (6 - pilot));
        }
        // This overwrites pilot 2's round 1 points with a did-not-start mark carrying 25, which
        // the standings print as the penalty "25.0".
        m_scores.results[{1, 2}] = RoundResult::marked(ResultMark::DidNotStart, 25);
        // With one discard each pilot's worst round is dropped and printed in brackets, such as
        // "(0.0)".
        m_scores.settings.discards = 1;
    }

    PaperSource source() {
        m_standings = Standings::of(ScoredContest{m_contest, m_withdrawn, 0, m_scores});
        PaperSource source;
        source.contest = &m_contest;
        source.info = {QStringLiteral("Spring Cup"), QStringLiteral("F5J"),
                       QStringLiteral("Ann Lee"), QStringLiteral("12.05.2026")};
        source.subtitle = PageFrame::subtitleFor(source.info);
        source.standings = &m_standings;
        return source;
    }

    // Returns an empty document after a failed expectation so the test can go on reporting.
    PrintedDocument built(PaperKind kind) {
        const auto document = PaperCatalog::build(kind, source(), PageSetup{}, m_metrics);
        EXPECT_TRUE(std::holds_alternative<PrintedDocument>(document))
            << std::get<QString>(document).toStdString();
        return std::holds_alternative<PrintedDocument>(document)
                   ? std::get<PrintedDocument>(document)
                   : PrintedDocument{};
    }

    static QStringList allTexts(const PrintedDocument& document) {
        QStringList texts;
        for (const PrintedPage& page : document.pages)
            texts += page.textList();
        return texts;
    }

    GeneratedContest m_contest;
    QList<bool> m_withdrawn;
    ContestScores m_scores;
    Standings m_standings;
    FakeMetrics m_metrics;
};

TEST_F(ScorePrintoutsTest, StandingsShowDiscardsInBracketsAndListWhatIsMissing) {
    const PrintedDocument document = built(PaperKind::Standings);
    ASSERT_GE(document.pageCount(), 1);
    // The title carries "(provisional)" while any flown round still lacks a result.
    EXPECT_EQ(document.pages.first().title, QStringLiteral("Standings (provisional)"));
    const QStringList texts = allTexts(document);
    for (const char* heading : {"Rank", "Pilot", "R1", "R2", "R3", "Penalty", "Total"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(heading))) << heading;
    // Pilot 5 (600 in round 1, heat 2's best) has no round 2 result: "?",
    // and his one score is kept. Pilot 2 did not start in round 1: his 0
    // is dropped, his penalty stays.
    EXPECT_TRUE(texts.contains(QStringLiteral("?")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(0.0)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("25.0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Missing Results")));
    EXPECT_TRUE(texts.contains(QStringLiteral("R2")));
    // The first page's second text is the subtitle made from the contest info.
    EXPECT_EQ(document.pages.first().textList()[1], source().subtitle);

    // Filling the last gap makes the standings complete: plain title, no missing list.
    m_scores.results[{2, 5}] = RoundResult::points(10);
    const PrintedDocument complete = built(PaperKind::Standings);
    EXPECT_EQ(complete.pages.first().title, QStringLiteral("Standings"));
    EXPECT_FALSE(allTexts(complete).contains(QStringLiteral("Missing Results")));
}

TEST_F(ScorePrintoutsTest, RoundScoresPrintEveryRoundWithScoresHeatByHeat) {
    const PrintedDocument document = built(PaperKind::RoundScores);
    QStringList titles;
    for (const PrintedPage& page : document.pages)
        titles.append(page.title);
    EXPECT_TRUE(titles.contains(QStringLiteral("Round No. 1 Scores")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Round No. 2 Scores")));
    // Round 3 has no results, so it gets no page.
    EXPECT_FALSE(titles.contains(QStringLiteral("Round No. 3 Scores")));
    const QStringList texts = allTexts(document);
    EXPECT_TRUE(texts.contains(QStringLiteral("DNS")));
    // Round scores are printed normalised, so a heat's best result shows as 1000.0.
    EXPECT_TRUE(texts.contains(QStringLiteral("1000.0")));
    EXPECT_TRUE(texts.contains(m_contest.pilots[4].name));
}

TEST_F(ScorePrintoutsTest, TeamStandingsNeedTeamsOnAndAZoneThatMakesOne) {
    // Teams are off by default, so the team standings are refused with this message.
    const auto refused =
        PaperCatalog::build(PaperKind::TeamStandings, source(), PageSetup{}, m_metrics);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(
        std::get<QString>(refused),
        QStringLiteral("There are no team standings: teams are off or no zone makes a team."));
    // With teams on, the "North" zone of pilots 0 and 1 forms a team, and its total is the sum of
    // their two 1000-point totals.
    m_scores.settings.teams = true;
    const QStringList texts = allTexts(built(PaperKind::TeamStandings));
    EXPECT_TRUE(texts.contains(QStringLiteral("North")));
    // Both have 1000 after the discard (500 dropped; 833.3 dropped).
    EXPECT_TRUE(
        texts.contains(m_contest.pilots[0].name + QStringLiteral(", ") + m_contest.pilots[1].name));
    EXPECT_TRUE(texts.contains(QStringLiteral("2000.0")));
}

TEST_F(ScorePrintoutsTest, NothingIsOfferedWithoutResults) {
    // With no results at all, neither the round scores nor the team standings are offered.
    m_scores.results.clear();
    const PaperSource withoutResults = source();
    for (PaperKind kind : {PaperKind::RoundScores, PaperKind::TeamStandings})
        EXPECT_FALSE(PaperCatalog::available(kind, withoutResults));
    PaperSource withoutStandings = withoutResults;
    // Without standings, even the plain standings build is refused.
    withoutStandings.standings = nullptr;
    const auto refused =
        PaperCatalog::build(PaperKind::Standings, withoutStandings, PageSetup{}, m_metrics);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(std::get<QString>(refused), QStringLiteral("There are no results to print yet."));
}

} // namespace
} // namespace rostrix::testing
