#include "draw/FairnessReport.h"

#include "DrawTestSupport.h"
#include "draw/FairnessReportText.h"
#include "draw/OverlapBound.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Four pilots, two heats of two, two rounds: 0-1 and 2-3 meet in round 1,
// 0-2 and 1-3 in round 2; 0-3 and 1-2 never meet.
DrawLayout fourPilotsTwoRounds() {
    return DrawLayout{{{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}}};
}

} // namespace

TEST(FairnessReportTest, FiguresOfASmallDrawWorkedOutByHand) {
    const DrawRoster roster = groupedRoster(4, 1, 0, ZoneMode::None);
    const FairnessReport report = FairnessReport::measure(fourPilotsTwoRounds(), roster);
    EXPECT_EQ(report.pairs, 6);
    EXPECT_EQ(report.meetings, 4);
    EXPECT_NEAR(report.mean, 4.0 / 6, 1e-9);
    // Deviations: four pairs 1/3 above, two pairs 2/3 below the mean.
    EXPECT_NEAR(report.sd, std::sqrt((4.0 / 9 + 2 * 4.0 / 9) / 6), 1e-9);
    EXPECT_NEAR(report.mad, (4.0 / 3 + 2 * 2.0 / 3) / 6, 1e-9);
    EXPECT_EQ(report.min, 0);
    EXPECT_EQ(report.max, 1);
    EXPECT_EQ(report.neverMet, 2);
    EXPECT_EQ(report.histogram, (std::vector<long long>{2, 4}));
    // f = 2/3: SD >= sqrt(2/9), MAD >= 4/9.
    EXPECT_NEAR(report.floorSd, std::sqrt(2.0 / 9), 1e-9);
    EXPECT_NEAR(report.floorMad, 4.0 / 9, 1e-9);
    ASSERT_EQ(report.mostMet.size(), 4u);
    EXPECT_EQ(report.mostMet[0], (FairnessReport::Pair{0, 1, 1}));
    EXPECT_EQ(report.mostMet[3], (FairnessReport::Pair{2, 3, 1}));
    ASSERT_EQ(report.perPilot.size(), 4u);
    EXPECT_EQ(report.perPilot[0].min, 0);
    EXPECT_EQ(report.perPilot[0].max, 1);
    EXPECT_NEAR(report.perPilot[0].mean, 2.0 / 3, 1e-9);
}

TEST(FairnessReportTest, PairsOnOneFrequencyAndStrictZoneMatesAreLeftOut) {
    // Pilots 0 and 3 share a frequency: five pairs, four of them met once.
    const DrawRoster shared = rosterOf({0, 1, 2, 0}, {-1, -1, -1, -1}, ZoneMode::None);
    const FairnessReport report = FairnessReport::measure(fourPilotsTwoRounds(), shared);
    EXPECT_EQ(report.pairs, 5);
    EXPECT_NEAR(report.mean, 0.8, 1e-9);
    EXPECT_NEAR(report.sd, 0.4, 1e-9);
    EXPECT_EQ(report.neverMet, 1);

    // Zone mates 1 and 2 count in the loose mode, not in the strict one.
    const DrawRoster loose = rosterOf({0, 1, 2, 3}, {-1, 0, 0, -1}, ZoneMode::Loose);
    EXPECT_EQ(FairnessReport::measure(fourPilotsTwoRounds(), loose).pairs, 6);
    const DrawRoster strict = rosterOf({0, 1, 2, 3}, {-1, 0, 0, -1}, ZoneMode::Strict);
    const FairnessReport strictReport = FairnessReport::measure(fourPilotsTwoRounds(), strict);
    EXPECT_EQ(strictReport.pairs, 5);
    EXPECT_EQ(strictReport.neverMet, 1);
}

TEST(FairnessReportTest, LeastSquareSumOfIntegerMatricesWithGivenSums) {
    // Rows and columns of ten over six heats: 24 cells of 2 and 12 of 1.
    EXPECT_EQ(OverlapBound::leastSquareSum(std::vector<int>(6, 10), std::vector<int>(6, 10)), 108);
    EXPECT_EQ(OverlapBound::leastSquareSum({3, 1}, {2, 2}), 6);
    EXPECT_EQ(OverlapBound::leastSquareSum({5}, {2, 3}), 13);
    // Worked out by trying every matrix: [[2,1,1],[1,2,1],[1,0,1]].
    EXPECT_EQ(OverlapBound::leastSquareSum({4, 4, 2}, {4, 3, 3}), 14);
    EXPECT_EQ(OverlapBound::leastSquareSum({}, {}), 0);
}

TEST(FairnessReportTest, RoundOverlapBoundBeatsTheFloorFor60PilotsIn6HeatsOf10) {
    const DrawRoster roster = groupedRoster(60, 1, 0, ZoneMode::None);
    const FairnessReport report =
        FairnessReport::measure(orderedLayout(10, std::vector<int>(6, 10)), roster);
    EXPECT_TRUE(report.boundApplies);
    EXPECT_NEAR(report.floorSd, 0.499, 0.0005);
    EXPECT_NEAR(report.boundSd, 0.647, 0.0005);
    EXPECT_DOUBLE_EQ(report.bestSd(), report.boundSd);
}

TEST(FairnessReportTest, BoundIsLeftOutWhenStrictZoneMatesMustMeet) {
    // Zones of three in two heats: two mates share a heat in every round.
    const DrawRoster roster = groupedRoster(6, 1, 3, ZoneMode::Strict);
    const FairnessReport report =
        FairnessReport::measure(DrawLayout{{{{0, 1, 3}, {2, 4, 5}}}}, roster);
    EXPECT_FALSE(report.boundApplies);
    EXPECT_EQ(report.boundSd, 0);
}

TEST(FairnessReportTest, TextNamesThePilotsAndFigures) {
    DrawRoster roster = groupedRoster(4, 1, 0, ZoneMode::None);
    roster.names = {QStringLiteral("Ann Lee"), QStringLiteral("Bob Ray"), QStringLiteral("Cy Dunn"),
                    QStringLiteral("Di Moss")};
    const FairnessReport report = FairnessReport::measure(fourPilotsTwoRounds(), roster);
    const QString text = FairnessReportText::build(report, roster.names);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Draw Fairness\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pairs that may meet: 6")));
    EXPECT_TRUE(text.contains(QStringLiteral("SD 0.471")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pairs never met:    2")));
    EXPECT_TRUE(text.contains(QStringLiteral("       1   Ann Lee  Bob Ray\n")));
    EXPECT_EQ(FairnessReportText::summary(report),
              QStringLiteral("SD 0.47 (best 0.47), meetings 0-1, never met 2"));
}

TEST(FairnessReportTest, ReportStartsWithSentencesReadAtAGlance) {
    const QStringList names{QStringLiteral("Ann Lee"), QStringLiteral("Bob Ray"),
                            QStringLiteral("Cy Dunn"), QStringLiteral("Di Moss")};
    struct Case {
        const char* what;
        DrawLayout layout;
        int pilotsAFrequency; // pilots 0 and 1, 2 and 3 ... share a frequency
        QStringList sentences;
    };
    const Case cases[] = {
        {"two pairs never meet",
         fourPilotsTwoRounds(),
         1,
         {QStringLiteral("2 pairs never meet: Ann Lee and Di Moss, Bob Ray and Cy Dunn. Every "
                         "other pair meets 1 time."),
          QStringLiteral("A pair meets 0.67 times on average; the best possible here is every "
                         "pair meeting 0 or 1 times. This draw is as even as a draw can be.")}},
        {"every pair meets",
         DrawLayout{{{{0, 1, 2, 3}}, {{0, 1, 2, 3}}}},
         1,
         {QStringLiteral("Every pair meets 2 times."),
          QStringLiteral("A pair meets 2.00 times on average; the best possible here is every "
                         "pair meeting 2 times. This draw is as even as a draw can be.")}},
        {"two pairs meet too often",
         DrawLayout{{{{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}}},
         1,
         {QStringLiteral("2 pairs never meet: Ann Lee and Di Moss, Bob Ray and Cy Dunn. Every "
                         "other pair meets 1 or 2 times."),
          QStringLiteral("Most often, 2 times: Ann Lee and Bob Ray, Cy Dunn and Di Moss."),
          QStringLiteral("A pair meets 1.00 times on average; the best possible here is every "
                         "pair meeting 1 time. This draw's spread is 0.82 against the best 0.00; "
                         "Balance can bring it closer.")}},
        {"pairs on one frequency",
         DrawLayout{{{{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}}},
         2,
         {QStringLiteral("Every pair meets 1 time."),
          QStringLiteral("A pair meets 1.00 times on average; the best possible here is every "
                         "pair meeting 1 time. This draw is as even as a draw can be."),
          QStringLiteral("2 pairs can never fly together (one frequency, or team mates in "
                         "\"Strick\" mode) and are left out.")}},
    };
    for (const Case& c : cases) {
        const DrawRoster roster = groupedRoster(4, c.pilotsAFrequency, 0, ZoneMode::None);
        const FairnessReport report = FairnessReport::measure(c.layout, roster);
        const QString glance = FairnessReportText::glance(report, names);
        // Sentence after sentence, broken into lines that fit the page.
        QString joined = glance;
        joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_EQ(joined.trimmed(), c.sentences.join(QLatin1Char(' '))) << c.what;
        EXPECT_TRUE(glance.endsWith(QLatin1Char('\n'))) << c.what;
        for (const QString& line : glance.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 78) << c.what << ": " << line.toStdString();
        EXPECT_TRUE(glance.contains(QStringLiteral("\nA pair meets"))) << c.what;
        // The sentences come first, the figures after them.
        const QString text = FairnessReportText::build(report, names);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Draw Fairness\n=============\n") + glance))
            << c.what;
        EXPECT_GT(text.indexOf(QStringLiteral("Pilots: 4")), text.indexOf(glance)) << c.what;
    }
}
