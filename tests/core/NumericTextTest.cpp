#include "core/NumericText.h"

#include <gtest/gtest.h>

using namespace rostrix;

TEST(NumericTextTest, ReadsTheLeadingNumberOfAText) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"3", 3},          {"3 heats", 3},   {"  12", 12},   {"abc", 0},   {"", 0},
        {"-4", -4},        {"2.5", 2.5},     {"1e3", 1000},  {"7e", 7},    {".5", 0.5},
        {"+8x", 8},        {"x8", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NumericText::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumericTextTest, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(NumericText::roundHalfEven(2.5), 2.0);
    EXPECT_EQ(NumericText::roundHalfEven(3.5), 4.0);
    EXPECT_EQ(NumericText::roundHalfEven(-2.5), -2.0);
    EXPECT_EQ(NumericText::roundHalfEven(2.4999), 2.0);
    EXPECT_EQ(NumericText::roundHalfEven(2.51), 3.0);
}

TEST(NumericTextTest, RefusesValuesBeyondSixteenBits) {
    EXPECT_EQ(NumericText::toInt16(QStringLiteral("32767")), qint16(32767));
    EXPECT_EQ(NumericText::toInt16(QStringLiteral("-32768")), qint16(-32768));
    EXPECT_FALSE(NumericText::toInt16(QStringLiteral("32768")).has_value());
    EXPECT_FALSE(NumericText::toInt16(QStringLiteral("1e9")).has_value());
    EXPECT_EQ(NumericText::toInt16(QStringLiteral("32767.4")), qint16(32767));
    EXPECT_EQ(NumericText::toInt16(QStringLiteral("nonsense")), qint16(0));
}
