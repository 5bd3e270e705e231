#include "paper/FixedPitchLayout.h"

#include "PaperFixtures.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

QStringList words(const QStringList& lines) {
    return lines.join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("\\s+")),
                                              Qt::SkipEmptyParts);
}

TEST(FixedPitchTextTest, BlocksEndAtTwoOrMoreEmptyLines) {
    const FixedPitchText text = FixedPitchText::fromText(
        QStringLiteral("Report"),
        QStringLiteral("\r\nA1\r\n\r\nA2   \r\n\r\n\r\nB1\r\n\r\n\r\n\r\nC1\r\nC2\r\n\r\n"));
    ASSERT_EQ(text.blocks.size(), 3);
    EXPECT_EQ(text.blocks[0], (QStringList{"A1", "", "A2"}));
    EXPECT_EQ(text.blocks[1], (QStringList{"B1"}));
    EXPECT_EQ(text.blocks[2], (QStringList{"C1", "C2"}));
    EXPECT_EQ(text.widestLine(), 2);
}

TEST(FixedPitchSlicesTest, WideLinesAreCutAtAColumnBlankInEveryLine) {
    const QStringList block = {QStringLiteral("[A01] Ann Lee     [B02] Bob Stone   [C03] Cy Young"),
                               QStringLiteral("[D04] Dee Ray     [E05] Eve Long")};
    const QList<QStringList> slices = FixedPitchLayout::slices(block, 30);
    // Column 17 is blank in both lines: the cells are cut apart there.
    ASSERT_EQ(slices.size(), 3);
    for (const QStringList& slice : slices)
        for (const QString& line : slice)
            EXPECT_LE(line.size(), 30) << line.toStdString();
    // No word is cut and none is lost.
    QStringList printed;
    for (const QStringList& slice : slices)
        printed += words(slice);
    EXPECT_EQ(printed.size(), words(block).size());
    for (const QString& word : words(block))
        EXPECT_TRUE(printed.contains(word)) << word.toStdString();
    EXPECT_EQ(slices[0], (QStringList{"[A01] Ann Lee", "[D04] Dee Ray"}));
    EXPECT_EQ(slices[1], (QStringList{"[B02] Bob Stone", "[E05] Eve Long"}));
    EXPECT_EQ(slices[2], (QStringList{"[C03] Cy Young"}));
}

TEST(FixedPitchSlicesTest, ATitleCentredOverTheWholeWidthStaysOnTheFirstSlice) {
    const QStringList block = {QStringLiteral("                        Round No. 1"),
                               QStringLiteral("[A01] Ann Lee     [B02] Bob Stone   [C03] Cy Young")};
    const QList<QStringList> slices = FixedPitchLayout::slices(block, 20);
    ASSERT_EQ(slices.size(), 3);
    EXPECT_EQ(slices[0], (QStringList{"   Round No. 1", "[A01] Ann Lee"}));
    EXPECT_EQ(slices[1], (QStringList{"[B02] Bob Stone"}));
}

TEST(FixedPitchSlicesTest, ALineWithoutBlanksIsCutHardWithoutLoss) {
    const QList<QStringList> slices = FixedPitchLayout::slices({QString(25, QLatin1Char('x'))}, 10);
    ASSERT_EQ(slices.size(), 3);
    EXPECT_EQ(slices[0].first().size() + slices[1].first().size() + slices[2].first().size(), 25);
}

TEST(FixedPitchPaginateTest, BlocksMoveWholeToTheNextPageWhenTheyFitThere) {
    const QStringList four = {"a", "b", "c", "d"};
    const QStringList seven = {"1", "2", "3", "4", "5", "6", "7"};
    // 4 lines, a gap, then 4 more do not fit 6 lines: the second block moves.
    EXPECT_EQ(FixedPitchLayout::paginate({four, four}, 6),
              (QList<QStringList>{four, four}));
    EXPECT_EQ(FixedPitchLayout::paginate({four, four}, 9),
              (QList<QStringList>{{"a", "b", "c", "d", "", "a", "b", "c", "d"}}));
    // A block longer than a page runs on over the pages.
    EXPECT_EQ(FixedPitchLayout::paginate({seven}, 3),
              (QList<QStringList>{{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}));
}

TEST(FixedPitchLayoutTest, AWideTextTurnsToLandscapeThenShrinksThenSlices) {
    const FakeMetrics metrics;
    const PageSetup setup;
    struct Case {
        int width;
        PageOrientation orientation;
        double size;
        bool sliced;
    };
    // Portrait A4 with 15 mm margins holds about 102 characters at 10 pt
    // (5 points each), landscape about 151, and 189 at 8 pt.
    const Case cases[] = {{100, PageOrientation::Portrait, 10.0, false},
                          {140, PageOrientation::Landscape, 10.0, false},
                          {180, PageOrientation::Landscape, 8.0, false},
                          {360, PageOrientation::Landscape, 8.0, true},
                          // 2 slices at 8 pt against 3 at 10 pt; 3 at either: the larger size.
                          {420, PageOrientation::Landscape, 10.0, true}};
    for (const Case& c : cases) {
        FixedPitchText text;
        text.title = QStringLiteral("Round Cards");
        QString line;
        while (line.size() < c.width)
            line += QStringLiteral("word ");
        text.blocks = {{line.left(c.width)}};
        const FixedPitchPlan plan = FixedPitchLayout(metrics, setup).plan(text);
        EXPECT_EQ(plan.orientation, c.orientation) << c.width;
        EXPECT_DOUBLE_EQ(plan.fontSize, c.size) << c.width;
        EXPECT_EQ(plan.pages.first().size() > 1, c.sliced) << c.width;
    }
}

} // namespace
} // namespace rostrix::testing
