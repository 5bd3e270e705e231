/*
 * Checks how `RoundGridLayout` prints round grids built by `PaperCatalog::roundGrids`. `plan`
 * picks orientation, font size and whether heats split across pages, keeping the font between
 * `SmallestSize` and `LargestSize`. `layout` produces the pages, repeating the slot column and
 * heading row on each split page. The static helpers `pageTitle`, `groupRows` and `groupColumns`
 * are tested directly with small worked cases.
 */
#include "paper/PaperCatalog.h"
#include "paper/RoundGridLayout.h"

#include "PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// One orientation case: heat count, name length, and the orientation and split the plan must
// choose.
struct GridCase {
    const char* name;
    int heats;
    int nameLength;
    PageOrientation expectedOrientation;
    bool expectSplit;
};

class RoundGridLayoutTest : public ::testing::Test {
protected:
    // Builds 5 pilots per heat over one round. The grids live in a member because `RoundPrint`
    // holds a pointer into `m_grids`; reassigning the vector invalidates earlier pointers, so each
    // plan must be used before the next call.
    RoundGridPlan planFor(int heats, int nameLength, PageSetup setup = {}) {
        m_contest = contestOf(heats * 5, 1, heats, nameLength);
        m_grids = PaperCatalog::roundGrids(m_contest);
        return RoundGridLayout(m_metrics, setup).plan({{QStringLiteral("Round No. 1"), &m_grids[0]}});
    }
    PrintedDocument layoutFor(int heats, int nameLength) {
        m_contest = contestOf(heats * 5, 1, heats, nameLength);
        m_grids = PaperCatalog::roundGrids(m_contest);
        return RoundGridLayout(m_metrics, {}).layout({{QStringLiteral("Round No. 1"), &m_grids[0]}});
    }

    FakeMetrics m_metrics;
    GeneratedContest m_contest;
    std::vector<RoundGrid> m_grids;
};

TEST_F(RoundGridLayoutTest, OrientationFollowsTheWidthTheHeatsNeed) {
    const GridCase cases[] = {
        {"three short heats fit portrait", 3, 10, PageOrientation::Portrait, false},
        {"four heats of long names need landscape", 4, 24, PageOrientation::Landscape, false},
        {"sixteen heats of long names are split", 16, 30, PageOrientation::Landscape, true},
    };
    for (const GridCase& c : cases) {
        const RoundGridPlan plan = planFor(c.heats, c.nameLength);
        EXPECT_EQ(plan.orientation, c.expectedOrientation) << c.name;
        EXPECT_EQ(plan.split(), c.expectSplit) << c.name;
        EXPECT_GE(plan.fontSize, RoundGridLayout::SmallestSize) << c.name;
        EXPECT_LE(plan.fontSize, RoundGridLayout::LargestSize) << c.name;
    }
}

// Tries 8 heats with names from 10 to 59 letters until the plan splits. A shrunk font must turn up
// before any split.
TEST_F(RoundGridLayoutTest, ShrinksTheFontBeforeSplittingButNeverBelowEightPoints) {
    // Find a name length that just misses landscape at 10 pt: the font
    // shrinks and nothing is split.
    bool shrunk = false;
    for (int length = 10; length < 60 && !shrunk; ++length) {
        const RoundGridPlan plan = planFor(8, length);
        if (plan.split())
            break;
        if (plan.fontSize < RoundGridLayout::LargestSize) {
            shrunk = true;
            // Shrinking happens only after the plan has turned landscape.
            EXPECT_EQ(plan.orientation, PageOrientation::Landscape);
            EXPECT_GE(plan.fontSize, RoundGridLayout::SmallestSize);
        }
    }
    EXPECT_TRUE(shrunk);
}

TEST_F(RoundGridLayoutTest, ALandscapePreferenceIsKept) {
    PageSetup landscape;
    landscape.orientation = PageOrientation::Landscape;
    // Two short heats fit portrait by default (see the narrow-round test), so landscape here comes
    // from the setup.
    EXPECT_EQ(planFor(2, 8, landscape).orientation, PageOrientation::Landscape);
}

// 16 heats of 5 slots give 16 "Heat No." headings and 80 slot cells that start with "[". Every
// page repeats the slot numbers 1 to 5 in its leading column.
TEST_F(RoundGridLayoutTest, SplitPagesRepeatTheLeadingColumnAndHeadingRowAndHoldEveryHeat) {
    const PrintedDocument document = layoutFor(16, 30);
    ASSERT_GT(document.pageCount(), 1);
    QStringList headings;
    QStringList slots;
    for (const PrintedPage& page : document.pages) {
        const QStringList texts = page.textList();
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_TRUE(texts.contains(QString::number(slot))) << "slot " << slot;
        for (const QString& text : texts) {
            if (text.startsWith(QStringLiteral("Heat No. ")))
                headings.append(text);
            if (text.startsWith(QLatin1Char('[')))
                slots.append(text);
        }
        // The page's boxes never run past the body's right edge.
        const double right = document.setup.printableRect(page.orientation).right();
        for (const PageBox& box : page.boxes)
            EXPECT_LE(box.box.right(), right + 0.01);
    }
    EXPECT_EQ(headings.size(), 16);
    // `removeDuplicates` returns 0, so no heading appears on two pages: the heading row names only
    // the heats on its own page.
    EXPECT_EQ(headings.removeDuplicates(), 0);
    EXPECT_EQ(slots.size(), 80);
}

TEST_F(RoundGridLayoutTest, EveryCellTextFitsItsColumn) {
    // Cell text is measured with the same fake metrics the layout used.
    const PrintedDocument document = layoutFor(8, 28);
    for (const PrintedPage& page : document.pages)
        for (const PageText& text : page.texts)
            EXPECT_LE(m_metrics.width(text.text, text.font), text.box.width() + 0.01) << text.text.toStdString();
}

TEST_F(RoundGridLayoutTest, ShortRoundsShareAPageAndEveryTableTakesThePrintableWidth) {
    struct Case {
        const char* name;
        int pilots;
        int rounds;
        int heats;
        int nameLength;
        int pages;
    };
    // Small rounds share a page: 4 rounds of 2 heats take one page. A 16-heat round of long names
    // splits over several pages.
    const Case cases[] = {
        {"six pilots, four rounds of two heats", 6, 4, 2, 10, 1},
        {"twenty-four pilots, six rounds of four heats", 24, 6, 4, 12, 2},
        {"sixteen heats split into several tables", 48, 3, 16, 30, 3},
    };
    for (const Case& c : cases) {
        m_contest = contestOf(c.pilots, c.rounds, c.heats, c.nameLength);
        m_grids = PaperCatalog::roundGrids(m_contest);
        QList<RoundPrint> rounds;
        for (int round = 1; round <= c.rounds; ++round)
            rounds.append({QStringLiteral("Round No. %1").arg(round), &m_grids[round - 1]});
        const PrintedDocument document = RoundGridLayout(m_metrics, {}).layout(rounds);
        EXPECT_EQ(document.pageCount(), c.pages) << c.name;
        int captions = 0;
        for (const PrintedPage& page : document.pages) {
            const QRectF area = document.setup.printableRect(page.orientation);
            double right = 0.0;
            for (const PageBox& box : page.boxes)
                right = std::max(right, box.box.right());
            // The widest box on each page ends at the printable right edge, so each table is
            // stretched to the full width.
            EXPECT_NEAR(right, area.right(), 0.01) << c.name;
            for (const QString& text : page.textList())
                captions += text.startsWith(QStringLiteral("Round No. ")) ? 1 : 0;
        }
        // Each round is named above its first table on a page.
        EXPECT_GE(captions, c.rounds) << c.name;
    }
}

TEST_F(RoundGridLayoutTest, ANarrowRoundIsPrintedLargerThanTenPoints) {
    const RoundGridPlan plan = planFor(2, 8);
    EXPECT_EQ(plan.orientation, PageOrientation::Portrait);
    EXPECT_GT(plan.fontSize, 10.0);
}

TEST(RoundGridTitlesTest, APageOfSeveralRoundsNamesTheFirstAndTheLast) {
    // One name is kept as it is. Several names that share "Round No. " write it once, with the
    // first and last numbers joined by an en dash. Otherwise the whole first and last names are
    // joined. No names give an empty title.
    EXPECT_EQ(RoundGridLayout::pageTitle({QStringLiteral("Round No. 3")}), QStringLiteral("Round No. 3"));
    EXPECT_EQ(RoundGridLayout::pageTitle({QStringLiteral("Round No. 1"), QStringLiteral("Round No. 2"),
                                          QStringLiteral("Round No. 3")}),
              QStringLiteral("Round No. 1 \u2013 3"));
    EXPECT_EQ(RoundGridLayout::pageTitle({QStringLiteral("Fly-off"), QStringLiteral("Final")}),
              QStringLiteral("Fly-off \u2013 Final"));
    EXPECT_EQ(RoundGridLayout::pageTitle({}), QString());
}

// `rows` counts the heading row too, and each page repeats the heading. So 10 rows at 10 per page
// give body rows 1 to 9 on one page, and 11 rows give {1,9} and {10,10}. A single row yields the
// empty range {1,0}. At one row per page each body row still gets a page, so 4 rows give 3 pages.
TEST(RoundGridRowsTest, BodyRowsAreSplitIntoPagesUnderTheRepeatedHeading) {
    using Plan = QList<QPair<int, int>>;
    struct Case {
        int rows;
        int rowsPerPage;
        Plan expected;
    };
    const QList<Case> cases = {
        {5, 10, Plan{{1, 4}}},
        {10, 10, Plan{{1, 9}}},
        {11, 10, Plan{{1, 9}, {10, 10}}},
        {28, 10, Plan{{1, 9}, {10, 18}, {19, 27}}},
        {1, 10, Plan{{1, 0}}},
        {4, 1, Plan{{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundGridLayout::groupRows(c.rows, c.rowsPerPage), c.expected)
            << c.rows << " rows, " << c.rowsPerPage << " a page";
}

// The first width is the leading column; heats are numbered from 1. Here 10 + 30 + 30 + 30 = 100
// fits exactly, and a fourth heat starts a new group.
TEST(RoundGridColumnsTest, HeatsAreGroupedToFitAfterTheLeadingColumn) {
    using Groups = QList<QList<int>>;
    // Leading column 10 wide, room 100.
    EXPECT_EQ(RoundGridLayout::groupColumns({10, 30, 30, 30}, 100), (Groups{{1, 2, 3}}));
    EXPECT_EQ(RoundGridLayout::groupColumns({10, 30, 30, 30, 30}, 100), (Groups{{1, 2, 3}, {4}}));
    // A heat wider than the page still gets a page of its own.
    EXPECT_EQ(RoundGridLayout::groupColumns({10, 200, 30}, 100), (Groups{{1}, {2}}));
}

} // namespace
} // namespace rostrix::testing
