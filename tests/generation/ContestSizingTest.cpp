#include "generation/ContestSizing.h"

#include "generation/GenerationTestSupport.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

TEST(ContestSizingTest, ContestantsPerHeatIsPilotsOverHeatsRoundedUpAndAtLeastOne) {
    struct Case {
        int pilots;
        int heats;
        int expected;
    };
    const Case cases[] = {
        {7, 2, 4},  {6, 2, 3},   {0, 2, 1},  {1, 5, 1},         {10, 3, 4},
        {10, 0, 1}, {10, -3, 1}, {-4, 2, 1}, {32767, 1, 32767}, {32767, 32767, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContestSizing::contestantsPerHeat(c.pilots, c.heats), c.expected)
            << c.pilots << " pilots, " << c.heats << " heats";
}

TEST(ContestSizingTest, MinimumHeatsIsTheLongestRunOfOneFrequency) {
    struct Case {
        QStringList frequencies;
        int expected;
    };
    const QString a = QStringLiteral("A01");
    const QString b = QStringLiteral("B02");
    const QString c = QStringLiteral("C03");
    const Case cases[] = {
        {{}, 0},
        {{a}, 0},
        {{a, b, c}, 0},
        {{a, a}, 2},
        {{a, a, b, c, c, c}, 3},
        {{c, c, c, a, a, b}, 3},
        {{a, a, a, a, a, b, c}, 5},
        {{QStringLiteral("a01"), a}, 2}, // letter case makes no other frequency
        {{a, b, a}, 0},                  // only neighbours count
    };
    for (const Case& item : cases)
        EXPECT_EQ(ContestSizing::minimumHeats(pilotsOn(item.frequencies)), item.expected)
            << item.frequencies.join(QLatin1Char(',')).toStdString();
}
