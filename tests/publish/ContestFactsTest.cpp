/*
 * Checks the plain-sentence facts that `ContestFacts::lines` writes about a drawn contest. The
 * first pass gives only the drawn contest, and the later input adds fairness numbers, shared
 * frequencies, a seed and field rules, each of which adds or extends a sentence. An empty contest
 * yields no lines.
 */
#include "publish/ContestFacts.h"

#include "paper/PaperFixtures.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

TEST(ContestFactsTest, SizeFrequencyRuleFairnessSeedAndHowToCheck) {
    const GeneratedContest contest = contestOf(24, 4, 4, 10);
    ContestFactsInput input;
    input.drawn = &contest;
    const QStringList plain = ContestFacts::lines(input);
    // 24 pilots in 4 heats give at most 24 / 4 = 6 pilots a heat.
    EXPECT_EQ(plain.first(), QStringLiteral("24 pilots fly 4 rounds of 4 heats, at most 6 pilots a heat."));
    EXPECT_TRUE(plain.contains(QStringLiteral("No heat holds two pilots on one frequency.")));
    EXPECT_TRUE(plain.last().contains(QStringLiteral("rostrix-cli verify")));
    EXPECT_EQ(plain.size(), 4) << "no rules, no fairness, no seed";

    // Mean and standard deviations are printed to two decimals, so a bound of 0.4 reads "0.40".
    // `min`, `max` and `neverMet` appear as given.
    FairnessReport report;
    report.pilots = 24;
    report.pairs = 276;
    report.min = 0;
    report.max = 2;
    report.mean = 0.87;
    report.sd = 0.45;
    report.floorSd = 0.33;
    report.boundSd = 0.4;
    report.neverMet = 12;
    input.fairness = report;
    // Shared frequencies extend the frequency sentence rather than adding a line.
    input.sharedFrequencies = {QStringLiteral("2.4")};
    input.seed = 42;
    input.rules.rest = 1;
    const QStringList full = ContestFacts::lines(input);
    EXPECT_TRUE(full.contains(QStringLiteral("No heat holds two pilots on one frequency. Pilots on "
                                             "2.4 may fly together.")));
    EXPECT_TRUE(full.contains(QStringLiteral("Every two pilots who may meet meet 0 to 2 times (0.87 "
                                             "on average); 12 pairs never meet.")));
    EXPECT_TRUE(full.contains(QStringLiteral("The spread of the meetings (standard deviation) is "
                                             "0.45; no draw of this shape can go below 0.40.")));
    EXPECT_TRUE(full.contains(QStringLiteral("The draw was balanced with seed 42.")));
    EXPECT_TRUE(full.contains(QStringLiteral("Rules of the field: %1.").arg(input.rules.summary())));

    // A default-built contest with no pilots gives no facts at all.
    const GeneratedContest none;
    input.drawn = &none;
    EXPECT_TRUE(ContestFacts::lines(input).isEmpty());
}

} // namespace
} // namespace rostrix::testing
