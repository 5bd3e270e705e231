#include "paper/HeatCardLayout.h"
#include "paper/PageFrame.h"

#include "PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

const ContestInfo springCup{QStringLiteral("Spring Cup"), QStringLiteral("F3A"),
                            QStringLiteral("Ann Lee"), QStringLiteral("12.05.2006")};

TEST(HeatCardLayoutTest, EachCardNamesThePilotAndHisHeatInEveryRound) {
    GeneratedContest contest = contestOf(4, 3, 2, 10);
    contest.matrix.set(2, 1, 1, EmptySlot); // pilot 3 has no place in round 2
    const QList<HeatCard> cards = HeatCardLayout::cards(contest, springCup);
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards[0].pilot, QStringLiteral("[F01] First1 Last"));
    EXPECT_EQ(cards[0].contestLine, QStringLiteral("Spring Cup F3A"));
    EXPECT_EQ(cards[0].date, QStringLiteral("12.05.2006"));
    EXPECT_EQ(cards[0].heats, (QList<int>{1, 1, 2}));
    EXPECT_EQ(cards[3].heats, (QList<int>{2, 0, 1}));
}

TEST(HeatCardLayoutTest, FortyCardsFillPagesOfEqualCardsWithCutLines) {
    const FakeMetrics metrics;
    const PageSetup setup;
    const HeatCardLayout layout(metrics, setup);
    const QList<HeatCard> cards = HeatCardLayout::cards(contestOf(40, 6, 8, 20), springCup);
    const HeatCardPlan plan = layout.plan(cards);
    EXPECT_EQ(plan.orientation, PageOrientation::Portrait);
    EXPECT_EQ(plan.across, 2);
    EXPECT_GE(plan.down, 4);
    const PrintedDocument document = layout.layout(cards, QStringLiteral("Heat Cards"));
    EXPECT_EQ(document.pageCount(), (40 + plan.cardsPerPage() - 1) / plan.cardsPerPage());
    int pilots = 0;
    for (const PrintedPage& page : document.pages) {
        for (const QString& text : page.textList())
            pilots += text.startsWith(QStringLiteral("[F")) ? 1 : 0;
        const QRectF body = PageFrame(metrics, setup).body(page.orientation);
        int dashed = 0;
        for (const PageLine& line : page.lines) {
            dashed += line.dashed ? 1 : 0;
            EXPECT_LE(std::max(line.from.y(), line.to.y()), body.bottom() + 0.01);
        }
        EXPECT_GE(dashed, 2 + 3); // rows + 1 across, columns + 1 down
    }
    EXPECT_EQ(pilots, 40);
}

TEST(HeatCardLayoutTest, ManyRoundsWrapTheTableInsideTheCard) {
    const FakeMetrics metrics;
    const QList<HeatCard> cards = HeatCardLayout::cards(contestOf(10, 30, 2, 12), springCup);
    const HeatCardPlan plan = HeatCardLayout(metrics, PageSetup{}).plan(cards);
    EXPECT_LT(plan.roundsPerRow, 30);
    const PrintedDocument document =
        HeatCardLayout(metrics, PageSetup{}).layout(cards, QStringLiteral("Heat Cards"));
    for (const PageBox& box : document.pages.first().boxes)
        EXPECT_LE(box.box.right(), PageSetup{}.printableRect(plan.orientation).right() + 0.01);
}

TEST(HeatCardLayoutTest, LongNamesWrapOrShrinkAndKeepTwoCardsAcrossInPortrait) {
    struct Case {
        const char* name;
        QString contest;
        QString pilot;
    };
    const Case cases[] = {
        {"60-character contest name",
         QStringLiteral("Internationaler Freundschaftswettbewerb der Segelflieger '26"),
         QStringLiteral("[F01] Ann Lee")},
        {"40-character pilot name", QStringLiteral("Spring Cup F3A"),
         QStringLiteral("[F01] Ann-Kathrin Wolfeschlegelsteinhausen-Berg")},
        {"both long, the name in three words",
         QStringLiteral("Internationaler Freundschaftswettbewerb der Segelflieger '26 F3K Open"),
         QStringLiteral("[F01] Maximilian Alexander von Hohenzollern-Sigmaringen")},
    };
    const FakeMetrics metrics;
    const PageSetup setup;
    for (const Case& c : cases) {
        QList<HeatCard> cards;
        for (int i = 0; i < 6; ++i)
            cards.append({c.contest, QStringLiteral("12.05.2006"), c.pilot, {1, 2, 1, 2, 1}});
        const HeatCardLayout layout(metrics, setup);
        const HeatCardPlan plan = layout.plan(cards);
        EXPECT_EQ(plan.orientation, PageOrientation::Portrait) << c.name;
        EXPECT_GE(plan.across, 2) << c.name;
        const PrintedDocument document = layout.layout(cards, QStringLiteral("Heat Cards"));
        ASSERT_EQ(document.pageCount(), 1) << c.name;
        const double inner = plan.cardSize.width() - 2.0 * HeatCardLayout::Padding;
        QStringList printed;
        for (const PageText& text : document.pages.first().texts) {
            EXPECT_LE(metrics.width(text.text, text.font), inner + 0.01)
                << c.name << ": " << text.text.toStdString();
            printed += text.text.split(QLatin1Char(' '));
        }
        // Wrapped, not cut: every word is printed on each card.
        for (const QString& word : (c.contest + QLatin1Char(' ') + c.pilot).split(QLatin1Char(' ')))
            EXPECT_EQ(printed.count(word), 6) << c.name << ": " << word.toStdString();
    }
}

} // namespace
} // namespace rostrix::testing
