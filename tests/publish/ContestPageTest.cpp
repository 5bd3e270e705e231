/*
 * Checks the standalone HTML page that ContestPage::html builds from a drawn contest. The page
 * must fetch nothing from elsewhere, and it carries the fingerprint, the facts and every place of
 * the draw. Names holding markup or script are escaped, and a standings table appears only when
 * standings are passed in. Each test builds its input through inputFor, changes what it needs, and
 * reads the returned UTF-8 bytes as text. A last test bounds the page size for a large contest
 * with timekeepers and results.
 */
#include "publish/ContestPage.h"

#include "paper/PaperFixtures.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The input keeps only the address of the caller's contest, so the contest must outlive the
// returned input. Standings are left untouched, which the first test expects to give a page
// without a standings table.
ContestPageInput inputFor(const GeneratedContest& contest) {
    ContestPageInput input;
    input.info = {QStringLiteral("Spring Cup"), QStringLiteral("F3K"), QStringLiteral("Ann Lee"),
                  QStringLiteral("12.05.2026")};
    input.drawn = &contest;
    // This exact text, with its middle dot, is looked for verbatim in the finished page.
    input.fingerprint = QStringLiteral("Rostrix V2 2.0.0 \u00b7 draw 1A2B-3C4D-5E6F");
    input.facts = {QStringLiteral("24 pilots, 4 rounds of 4 heats.")};
    return input;
}

TEST(ContestPageTest, TheFileNeedsNothingFromElsewhere) {
    const GeneratedContest contest = contestOf(24, 4, 4, 12);
    // The page is read back as UTF-8 so that the middle dot of the fingerprint compares equal.
    const QString page = QString::fromUtf8(ContestPage::html(inputFor(contest)));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // No file, script, style sheet, font or picture is fetched.
    for (const char* outside : {"src=", "<link", "@import", "url(", "http:", "https:", "@font-face"})
        EXPECT_FALSE(page.contains(QString::fromLatin1(outside), Qt::CaseInsensitive)) << outside;
    // A viewport tag and a print media rule show the page is laid out both for small screens and
    // for paper.
    EXPECT_TRUE(page.contains(QStringLiteral("<meta name=\"viewport\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("@media print")));
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"search\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("Rostrix V2 2.0.0 \u00b7 draw 1A2B-3C4D-5E6F")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li>24 pilots, 4 rounds of 4 heats.</li>")));
    // Every place of every round, named once in the draw.
    for (int pilot = 0; pilot < 24; ++pilot)
        EXPECT_EQ(page.count(QStringLiteral(">") + contest.pilots[pilot].nameWithFrequency() +
                             QStringLiteral("</li>")),
                  4)
            << pilot;
    // One heading per round, matching the four rounds the place count above relies on.
    EXPECT_EQ(page.count(QStringLiteral("<h3>Round ")), 4);
    // No standings were given, so the page must not hold a standings table.
    EXPECT_FALSE(page.contains(QStringLiteral("id=\"standings\"")));
}

TEST(ContestPageTest, NamesCannotBreakThePageOrItsScript) {
    GeneratedContest contest = contestOf(4, 1, 2, 8);
    contest.pilots[0].name = QStringLiteral("<b>Ann</b> & \"Co\"");
    contest.pilots[1].name = QStringLiteral("Bob</script><script>alert(1)</script>");
    ContestPageInput input = inputFor(contest);
    input.info.name = QStringLiteral("Cup <i>2026</i>");
    const QString page = QString::fromUtf8(ContestPage::html(input));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>Ann</b>")));
    // Angle brackets, the ampersand and double quotes all come out as character entities.
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;b&gt;Ann&lt;/b&gt; &amp; &quot;Co&quot;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<i>2026</i>")));
    // The script elements are ours alone: the data's "</" is escaped.
    EXPECT_EQ(page.count(QStringLiteral("<script")), 2);
    // The name carries one extra opening tag and two closing tags, so any raw copy of it would
    // raise both counts above two.
    EXPECT_EQ(page.count(QStringLiteral("</script>")), 2);
}

TEST(ContestPageTest, StandingsAppearOnceThereAreResults) {
    const GeneratedContest contest = contestOf(6, 2, 2, 8);
    const QList<bool> withdrawn(6, false);
    ContestScores scores;
    for (int pilot = 0; pilot < 6; ++pilot)
        scores.results[{1, pilot}] = RoundResult::points(10.0 * (pilot + 1));
    const Standings standings = Standings::of(ScoredContest{contest, withdrawn, 1, scores});
    ContestPageInput input = inputFor(contest);
    input.standings = &standings;
    const QString page = QString::fromUtf8(ContestPage::html(input));
    ASSERT_TRUE(page.contains(QStringLiteral("id=\"standings\"")));
    // Keeps only the text after the standings marker up to the first closing table tag. Searches
    // then see the standings alone, and the order of names there is the ranking.
    const QString table = page.section(QStringLiteral("id=\"standings\""), 1).section(QStringLiteral("</table>"), 0, 0);
    // Pilot 6 (60 of his heat's best 60) leads with 1000.
    EXPECT_LT(table.indexOf(contest.pilots[5].name), table.indexOf(contest.pilots[0].name));
    // Scores are written with one decimal place.
    EXPECT_TRUE(table.contains(QStringLiteral("1000.0")));
    // With standings, the page's embedded data also gains a scores entry.
    EXPECT_TRUE(page.contains(QStringLiteral("\"scores\":")));
}

// A contest of 150 pilots in 15 rounds of 15 heats, with timekeepers and
// results, stays well under half a megabyte.
TEST(ContestPageTest, AHundredAndFiftyPilotsInFifteenRoundsStayUnder500Kilobytes) {
    GeneratedContest contest = contestOf(150, 15, 15, 22);
    ContestMatrix& timers = contest.timekeepers;
    // Fifteen rounds of fifteen heats of ten places. Each place is timed by the pilot at the same
    // place of the next heat, and heat % 15 + 1 wraps heat 15 round to heat 1.
    timers = ContestMatrix(15, 15, 10);
    for (int round = 1; round <= 15; ++round)
        for (int heat = 1; heat <= 15; ++heat)
            for (int slot = 1; slot <= 10; ++slot)
                timers.set(round, heat, slot, contest.matrix.at(round, heat % 15 + 1, slot));
    const QList<bool> withdrawn(150, false);
    ContestScores scores;
    for (int round = 1; round <= 15; ++round)
        for (int pilot = 0; pilot < 150; ++pilot)
            scores.results[{round, pilot}] = RoundResult::points(100.0 + (pilot * 7 + round) % 300);
    const Standings standings = Standings::of(ScoredContest{contest, withdrawn, 15, scores});
    ContestPageInput input = inputFor(contest);
    input.standings = &standings;
    const QByteArray page = ContestPage::html(input);
    // 500 * 1024 is 512000 bytes, measured on the UTF-8 bytes themselves rather than on the
    // decoded text.
    EXPECT_LT(page.size(), 500 * 1024);
    EXPECT_TRUE(page.contains("\"timers\":"));
}

} // namespace
} // namespace rostrix::testing
