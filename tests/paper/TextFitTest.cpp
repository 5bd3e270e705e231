/*
 * Checks `TextFit` and the subtitle and footnote that `PageFrame` adds. `TextFit::fit` wraps
 * between words up to `maxLines` and then shrinks the font down to a smallest size, while `shrunk`
 * only reduces the size. `PageFrame::subtitleFor` joins the non-empty contest fields, and
 * `decorate` puts a fitted subtitle and the footnote on every page.
 */
#include "paper/PageFrame.h"
#include "paper/TextFit.h"

#include "PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// With the fake metrics a character is half the font size wide: at 10 pt
// "Spring Cup" is 50 points.
TEST(TextFitTest, FitWrapsBetweenWordsFirstThenShrinks) {
    const FakeMetrics metrics;
    struct Case {
        const char* text;
        double width;
        int maxLines;
        QStringList lines;
        double size;
    };
    // Worked with half-size characters: 10 characters in width 40 need 8 pt. "Cup Open" (8
    // characters) in width 35 allows at most 8.75 pt, and 8.5 is chosen, which suggests half-point
    // steps. At the 6 pt floor, "Cup Open" is 24 wide against 20, yet it stays as the last line.
    // Empty text yields one empty line at full size.
    const Case cases[] = {
        {"Spring Cup", 50, 1, {"Spring Cup"}, 10.0},
        {"Spring Cup", 40, 1, {"Spring Cup"}, 8.0},
        {"Spring Cup", 30, 2, {"Spring", "Cup"}, 10.0},
        {"Spring Cup Open", 40, 2, {"Spring", "Cup Open"}, 10.0},
        {"Spring Cup Open", 35, 2, {"Spring", "Cup Open"}, 8.5},
        // The smallest size still needs three lines: the last takes the rest.
        {"Spring Cup Open", 20, 2, {"Spring", "Cup Open"}, 6.0},
        {"", 20, 2, {""}, 10.0},
    };
    for (const Case& c : cases) {
        // Arguments after the font: available width, most lines, and the smallest size, here 6 pt.
        const FittedText fitted = TextFit::fit(metrics, QString::fromUtf8(c.text),
                                               PaperFont::proportional(10.0), c.width, c.maxLines, 6.0);
        EXPECT_EQ(fitted.lines, c.lines) << c.text << " in " << c.width;
        EXPECT_DOUBLE_EQ(fitted.font.pointSize, c.size) << c.text << " in " << c.width;
    }
}

TEST(TextFitTest, ShrinkingStopsAtTheSmallestSize) {
    const FakeMetrics metrics;
    const QString text = QStringLiteral("Internationaler Freundschaftswettbewerb");
    // The text has 39 characters, 195 points wide at 10 pt. Width 1000 keeps 10 pt, width 156
    // gives exactly 156 · 2 / 39 = 8 pt, and width 10 stops at the 6 pt floor.
    EXPECT_DOUBLE_EQ(
        TextFit::shrunk(metrics, text, PaperFont::proportional(10.0), 1000, 6).pointSize, 10.0);
    EXPECT_DOUBLE_EQ(
        TextFit::shrunk(metrics, text, PaperFont::proportional(10.0), 156, 6).pointSize, 8.0);
    EXPECT_DOUBLE_EQ(
        TextFit::shrunk(metrics, text, PaperFont::proportional(10.0), 10, 6).pointSize, 6.0);
}

// Fields are joined by a middle dot with the director prefixed "Director: ". Empty fields are
// skipped, and a name of only a blank counts as empty.
TEST(PageFrameTest, TheSubtitleKeepsContestClassDirectorAndDateApart) {
    struct Case {
        ContestInfo info;
        const char* expected;
    };
    const Case cases[] = {
        {{"Spring Cup", "F3A", "Ann Lee", "12.05.2006"},
         "Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006"},
        {{"Spring Cup", "", "", "12.05.2006"}, "Spring Cup \u00b7 12.05.2006"},
        {{"", "", "J. Doe", ""}, "Director: J. Doe"},
        {{" ", "", "", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageFrame::subtitleFor(c.info), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(PageFrameTest, ALongSubtitleShrinksToThePageWidthAndTheFootnoteIsOnEveryPage) {
    const FakeMetrics metrics;
    const PageSetup setup;
    PrintedDocument document;
    document.setup = setup;
    document.pages = {PrintedPage{}, PrintedPage{}};
    document.footnote = QStringLiteral("Rostrix V2 2.0.0 \u00b7 draw 1A2B-3C4D");
    const QString subtitle =
        PageFrame::subtitleFor({QStringLiteral("Internationaler Freundschaftswettbewerb der "
                                               "Segelflieger '26"),
                                QStringLiteral("F3K Open"), QStringLiteral("Johann Doe"),
                                QStringLiteral("14.06.2026")});
    // `decorate` adds at least four texts to each page; the second is the subtitle, shrunk below
    // `SubtitleSize` until it fits the printable width.
    PageFrame(metrics, setup).decorate(document, subtitle);
    const double width = setup.printableRect(PageOrientation::Portrait).width();
    for (const PrintedPage& page : document.pages) {
        ASSERT_GE(page.texts.size(), 4);
        EXPECT_EQ(page.texts[1].text, subtitle);
        EXPECT_LT(page.texts[1].font.pointSize, PageFrame::SubtitleSize);
        EXPECT_LE(metrics.width(subtitle, page.texts[1].font), width + 0.01);
        EXPECT_TRUE(page.textList().contains(document.footnote));
    }
}

} // namespace
} // namespace rostrix::testing
