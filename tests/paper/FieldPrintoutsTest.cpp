#include "paper/CallUpLayout.h"
#include "paper/PageFrame.h"
#include "paper/StartNumberLayout.h"
#include "paper/TimekeeperCardLayout.h"

#include "PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

const ContestInfo springCup{QStringLiteral("Spring Cup"), QStringLiteral("F3K"),
                            QStringLiteral("Ann Lee"), QStringLiteral("12.05.2006")};

// Each pilot times the pilot at the same place of the next heat.
ContestMatrix nextHeatTimes(const GeneratedContest& contest) {
    const ContestMatrix& matrix = contest.matrix;
    ContestMatrix timers(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                timers.set(round, heat, slot, matrix.at(round, heat % matrix.heats() + 1, slot));
    return timers;
}

TEST(StartNumberLayoutTest, TwoNumbersAPageAsLargeAsTheHalfPageAllows) {
    const FakeMetrics metrics;
    const GeneratedContest contest = contestOf(150, 1, 15, 12);
    const QList<StartNumber> numbers = StartNumberLayout::numbers(ContestSchedule(contest));
    ASSERT_EQ(numbers.size(), 150);
    EXPECT_EQ(numbers.first().number, 1);
    EXPECT_EQ(numbers.last().number, 150);
    const StartNumberLayout layout(metrics, PageSetup{});
    const PrintedDocument document = layout.layout(numbers, springCup, QStringLiteral("Start Numbers"));
    EXPECT_EQ(document.pageCount(), 75);
    const QRectF body = PageFrame(metrics, PageSetup{}).body(PageOrientation::Portrait);
    const PrintedPage& last = document.pages.last();
    EXPECT_TRUE(last.textList().contains(QStringLiteral("149")));
    EXPECT_TRUE(last.textList().contains(QStringLiteral("150")));
    for (const PageText& text : last.texts) {
        EXPECT_LE(metrics.width(text.text, text.font), body.width() + 0.01) << text.text.toStdString();
        EXPECT_LE(text.box.bottom(), body.bottom() + 0.01) << text.text.toStdString();
        if (text.text == QStringLiteral("150")) {
            EXPECT_GT(text.font.pointSize, 100.0);
        }
    }
}

TEST(CallUpLayoutTest, EveryHeatInFlyingOrderAsOneBlockWithItsTimekeepers) {
    const FakeMetrics metrics;
    const GeneratedContest contest = contestOf(40, 3, 4, 16);
    for (const bool timed : {false, true}) {
        const ContestMatrix timers = nextHeatTimes(contest);
        const QList<CallUpHeat> heats =
            CallUpLayout::heats(ContestSchedule(contest, timed ? &timers : nullptr));
        ASSERT_EQ(heats.size(), 12);
        EXPECT_EQ(heats[5].heading, QStringLiteral("Round 2 \u00b7 Heat 2"));
        EXPECT_EQ(heats[5].call, QStringLiteral("Call 6 of 12"));
        ASSERT_EQ(heats[5].places.size(), 10);
        EXPECT_EQ(heats[5].places[0].timekeeper.isEmpty(), !timed);
        const PrintedDocument document =
            CallUpLayout(metrics, PageSetup{}).layout(heats, QStringLiteral("Call-up List"));
        QStringList order;
        int pilots = 0;
        for (const PrintedPage& page : document.pages) {
            const QStringList texts = page.textList();
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (texts[i].startsWith(QStringLiteral("Round "))) {
                    order.append(texts[i]);
                    // The heat's places follow its heading on the same page.
                    EXPECT_TRUE(texts.contains(heats[order.size() - 1].places.last().pilot))
                        << texts[i].toStdString();
                }
                pilots += texts[i].startsWith(QStringLiteral("[F")) ? 1 : 0;
            }
        }
        ASSERT_EQ(order.size(), 12);
        EXPECT_EQ(order.first(), QStringLiteral("Round 1 \u00b7 Heat 1"));
        EXPECT_EQ(order.last(), QStringLiteral("Round 3 \u00b7 Heat 4"));
        EXPECT_EQ(pilots, 40 * 3);
    }
}

// 40-character names with their timers do not go two across in the usual
// size: they are set a little smaller so that they do, each place inside
// its column.
TEST(CallUpLayoutTest, LongNamesAreSetSmallerToGoTwoAcross) {
    const FakeMetrics metrics;
    const GeneratedContest contest = contestOf(40, 3, 4, 40);
    const ContestMatrix timers = nextHeatTimes(contest);
    const QList<CallUpHeat> heats = CallUpLayout::heats(ContestSchedule(contest, &timers));
    const CallUpLayout layout(metrics, PageSetup{});
    ASSERT_EQ(layout.columns(heats), 2);
    const PrintedDocument document = layout.layout(heats, QStringLiteral("Call-up List"));
    const QRectF body = PageFrame(metrics, PageSetup{}).body(PageOrientation::Portrait);
    const double columnWidth = body.width() / 2;
    int places = 0;
    for (const PrintedPage& page : document.pages)
        for (const PageText& text : page.texts) {
            if (!text.text.startsWith(QStringLiteral("[F")) &&
                !text.text.startsWith(QStringLiteral("Timer: ")))
                continue;
            ++places;
            EXPECT_LT(text.font.pointSize, CallUpLayout::FontSize);
            EXPECT_GE(text.font.pointSize, CallUpLayout::SmallestFontSize);
            const int column = static_cast<int>((text.box.left() - body.left()) / columnWidth);
            EXPECT_LE(text.box.left() + metrics.width(text.text, text.font),
                      body.left() + (column + 1) * columnWidth + 0.01)
                << text.text.toStdString();
        }
    EXPECT_EQ(places, 2 * 40 * 3);
}

TEST(TimekeeperCardLayoutTest, OneCutReadyCardPerTimekeeperAndHeat) {
    const FakeMetrics metrics;
    GeneratedContest contest = contestOf(12, 2, 3, 10);
    EXPECT_TRUE(TimekeeperCardLayout::cards(ContestSchedule(contest), springCup).isEmpty());
    ContestMatrix timers = nextHeatTimes(contest);
    // One timekeeper for two places of a heat: one card naming both.
    timers.set(1, 1, 2, timers.at(1, 1, 1));
    const QList<TimekeeperCard> cards =
        TimekeeperCardLayout::cards(ContestSchedule(contest, &timers), springCup);
    ASSERT_EQ(cards.size(), 2 * 12 - 1);
    EXPECT_EQ(cards.first().timed.size(), 2);
    EXPECT_EQ(cards.first().heat, QStringLiteral("1st heat of round 1"));
    EXPECT_EQ(cards.first().call, QStringLiteral("Call 1 of 6"));
    EXPECT_EQ(cards.first().timekeeper, contest.pilots[timers.at(1, 1, 1)].name);
    EXPECT_TRUE(cards.first().timed.first().startsWith(QStringLiteral("Place 1: [F")));
    const PrintedDocument document =
        TimekeeperCardLayout(metrics, PageSetup{}).layout(cards, QStringLiteral("Timekeeper Cards"));
    int timed = 0;
    for (const PrintedPage& page : document.pages) {
        int dashed = 0;
        for (const PageLine& line : page.lines)
            dashed += line.dashed ? 1 : 0;
        EXPECT_GE(dashed, 4);
        for (const QString& text : page.textList())
            timed += text.startsWith(QStringLiteral("Place ")) ? 1 : 0;
    }
    EXPECT_EQ(timed, 24);
}

} // namespace
} // namespace rostrix::testing
