#include "paper/HeatCardLayout.h"
#include "output/HeatCardBuilder.h"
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
            cards.append({c.contest, QStringLiteral("12.05.2006"), c.pilot, {1, 2, 1, 2, 1}, {}});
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

// Timer lines naming two 40-character pilots do not fit a card even at the
// smallest size: they break between words inside the card, the card grows
// for the extra lines, and no word is lost.
TEST(HeatCardLayoutTest, TimerLinesTooLongForTheCardBreakInsideIt) {
    const QString longName = QStringLiteral("Ann-Maximilian Lee-Vandenberghe Xyza 000");
    const QStringList timing = {
        QStringLiteral("Round 1  heat 3  Times: heat 1 %1").arg(longName),
        QStringLiteral("Round 2  heat 1  Timer: %1  Times: heat 2 %1").arg(longName),
        QStringLiteral("Round 3  heat 2")};
    QList<HeatCard> cards;
    for (int i = 0; i < 6; ++i)
        cards.append({QStringLiteral("Spring Cup F3A"), QStringLiteral("12.05.2006"),
                      QStringLiteral("[F01] ") + longName, {3, 1, 2}, timing});
    const FakeMetrics metrics;
    const HeatCardLayout layout(metrics, PageSetup{});
    const HeatCardPlan plan = layout.plan(cards);
    const double inner = plan.cardSize.width() - 2.0 * HeatCardLayout::Padding;
    const PrintedDocument document = layout.layout(cards, QStringLiteral("Heat Cards"));
    ASSERT_EQ(document.pageCount(), 1);
    const PrintedPage& page = document.pages.first();
    const QRectF body = PageFrame(metrics, PageSetup{}).body(page.orientation);
    QStringList firstCard;
    for (const PageText& text : page.texts) {
        if (text.box.top() < body.top() || text.box.top() > body.top() + plan.cardSize.height() ||
            text.box.left() > body.left() + plan.cardSize.width())
            continue;
        EXPECT_LE(text.box.left() - body.left() + metrics.width(text.text, text.font),
                  HeatCardLayout::Padding + inner + 0.01)
            << text.text.toStdString();
        EXPECT_LE(text.box.bottom(), body.top() + plan.cardSize.height() + 0.01)
            << text.text.toStdString();
        if (text.font.pointSize < HeatCardLayout::TableSize)
            firstCard.append(text.text.simplified());
    }
    QStringList expected;
    for (const QString& line : timing)
        expected.append(line.simplified());
    EXPECT_GT(firstCard.size(), timing.size());
    EXPECT_EQ(firstCard.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
}

// With timekeepers every card carries the text card's line per round
// ("Round 2  heat 1  Timer: ...  Times: ..."), inside its card.
TEST(HeatCardLayoutTest, TimekeepersPutATimerLinePerRoundOnEachCard) {
    GeneratedContest contest = contestOf(12, 3, 3, 12);
    contest.timekeepers = ContestMatrix(3, 3, 4);
    // Each heat timed by the pilots of the heat after it.
    for (int round = 1; round <= 3; ++round)
        for (int heat = 1; heat <= 3; ++heat)
            for (int slot = 1; slot <= 4; ++slot)
                contest.timekeepers.set(round, heat, slot,
                                        contest.matrix.at(round, heat % 3 + 1, slot));
    const QList<HeatCard> cards = HeatCardLayout::cards(contest, springCup);
    ASSERT_EQ(cards.size(), 12);
    for (qsizetype pilot = 0; pilot < cards.size(); ++pilot) {
        ASSERT_EQ(cards[pilot].timing.size(), 3);
        for (int round = 1; round <= 3; ++round)
            EXPECT_EQ(cards[pilot].timing[round - 1],
                      HeatCardBuilder::timingLine(contest, static_cast<qint16>(pilot), round));
    }
    const qint16 first = contest.matrix.at(1, 1, 1);
    const QString expected =
        QStringLiteral("Round 1  heat 1  Timer: %1  Times: heat 3 %2")
            .arg(contest.pilots[contest.matrix.at(1, 2, 1)].name,
                 contest.pilots[contest.matrix.at(1, 3, 1)].name);
    EXPECT_EQ(cards[first].timing.first(), expected);

    const FakeMetrics metrics;
    const HeatCardLayout layout(metrics, PageSetup{});
    const HeatCardPlan plan = layout.plan(cards);
    const PrintedDocument document = layout.layout(cards, QStringLiteral("Heat Cards"));
    const double inner = plan.cardSize.width() - 2.0 * HeatCardLayout::Padding;
    int timerLines = 0;
    for (const PrintedPage& page : document.pages) {
        const QRectF body = PageFrame(metrics, PageSetup{}).body(page.orientation);
        for (const PageText& text : page.texts) {
            if (!text.text.contains(QStringLiteral("Timer: ")))
                continue;
            ++timerLines;
            EXPECT_LE(metrics.width(text.text, text.font), inner + 0.01) << text.text.toStdString();
            // The line lies inside its card's row of the grid.
            const int row = static_cast<int>((text.box.top() - body.top()) / plan.cardSize.height());
            EXPECT_LE(text.box.bottom(), body.top() + (row + 1) * plan.cardSize.height() + 0.01)
                << text.text.toStdString();
        }
    }
    EXPECT_EQ(timerLines, 12 * 3);

    // Without timekeepers the cards have no timing lines.
    EXPECT_TRUE(HeatCardLayout::cards(contestOf(12, 3, 3, 12), springCup).first().timing.isEmpty());
}

} // namespace
} // namespace rostrix::testing
