#include "scoring/ResultText.h"

#include "ScoringTestSupport.h"
#include "scoring/ScoreRounding.h"

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

struct TimeCase {
    const char* text;
    double workingTime;
    double seconds;      // when taken
    const char* refusal; // a piece of the reason, when refused
};

class FlightTimes : public ::testing::TestWithParam<TimeCase> {};

} // namespace

TEST_P(FlightTimes, AreTakenAsMinutesAndSecondsOrSecondsOrRefusedWithTheReason) {
    const TimeCase& c = GetParam();
    const auto read = ResultText::time(QString::fromUtf8(c.text), c.workingTime);
    if (c.refusal) {
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.text;
        EXPECT_TRUE(std::get<QString>(read).contains(QString::fromUtf8(c.refusal)))
            << std::get<QString>(read).toStdString();
    } else {
        ASSERT_TRUE(std::holds_alternative<double>(read)) << std::get<QString>(read).toStdString();
        EXPECT_DOUBLE_EQ(std::get<double>(read), c.seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FlightTimes,
    ::testing::Values(TimeCase{"9:58", 600, 598, nullptr}, TimeCase{" 598 ", 600, 598, nullptr},
                      TimeCase{"0:07", 600, 7, nullptr}, TimeCase{"9:58.5", 600, 598.5, nullptr},
                      TimeCase{"12,5", 600, 12.5, nullptr}, TimeCase{"10:00", 600, 600, nullptr},
                      TimeCase{"75:00", 0, 4500, nullptr},
                      TimeCase{"10:01", 600, 0, "longer than the working time of 10:00"},
                      TimeCase{"601", 600, 0, "longer than the working time"},
                      TimeCase{"9:61", 600, 0, "below 60"}, TimeCase{"-3", 600, 0, "negative"},
                      TimeCase{"abc", 600, 0, "is not a time"},
                      TimeCase{"", 600, 0, "is not a time"}, TimeCase{"1e3", 0, 0, "is not a time"},
                      TimeCase{"9:5:8", 600, 0, "is not a time"}));

TEST(Amounts, AreNumbersFromZeroToTheLargestWithTheReasonOtherwise) {
    EXPECT_EQ(std::get<double>(ResultText::amount(QStringLiteral("712.5"), QStringLiteral("x"))),
              712.5);
    EXPECT_EQ(std::get<double>(ResultText::amount(QStringLiteral("0,5"), QStringLiteral("x"))),
              0.5);
    const auto reason = [](const char* text) {
        return std::get<QString>(
            ResultText::amount(QString::fromUtf8(text), QStringLiteral("The penalty")));
    };
    EXPECT_EQ(reason("-1"), QStringLiteral("The penalty cannot be negative."));
    EXPECT_EQ(reason("ten"), QStringLiteral("The penalty must be a number: \"ten\" is not one."));
    EXPECT_EQ(reason("nan"), QStringLiteral("The penalty must be a number: \"nan\" is not one."));
    EXPECT_EQ(reason("1000000"), QStringLiteral("The penalty cannot be more than 999999."));
}

TEST(Marks, AreReadInAnyLetterCaseAndWrittenShort) {
    EXPECT_EQ(ResultText::mark(QStringLiteral(" dns")), ResultMark::DidNotStart);
    EXPECT_EQ(ResultText::mark(QStringLiteral("No  Flight")), ResultMark::NoFlight);
    EXPECT_EQ(ResultText::mark(QStringLiteral("NF")), ResultMark::NoFlight);
    EXPECT_EQ(ResultText::mark(QStringLiteral("0")), std::nullopt);
    EXPECT_EQ(ResultText::markText(ResultMark::DidNotStart), QStringLiteral("DNS"));
    EXPECT_EQ(ResultText::timeText(598.5), QStringLiteral("9:58.5"));
    EXPECT_EQ(ResultText::timeText(60), QStringLiteral("1:00"));
}

TEST(ScoreRounding, ShowsOneDecimalWithHalvesAwayFromZero) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{12.25, "12.3"},
                 {12.24, "12.2"},
                 {-0.05, "-0.1"},
                 {0.04999, "0.0"},
                 {0.15, "0.2"},
                 {1000.0, "1000.0"},
                 {2.675, "2.7"},
                 {-12.25, "-12.3"},
                 // three thirds of a thousand, summed in binary, are 1000
                 {1000.0 / 3 + 1000.0 / 3 + 1000.0 / 3, "1000.0"},
                 // 333.35 is stored a hair below the half it stands for
                 {333.35, "333.4"}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreRounding::text(c.value), QString::fromUtf8(c.shown)) << c.value;
}
