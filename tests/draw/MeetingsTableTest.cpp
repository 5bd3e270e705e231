#include "DrawTestSupport.h"
#include "draw/FairnessReport.h"
#include "draw/MeetingsTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

struct CeilingCase {
    const char* name;
    DrawLayout layout;
    DrawRoster roster;
    int ceilingMean;
};

} // namespace

// The colour threshold is the ceiling of the fairness report's mean: only
// pairs that may meet count, and a whole mean is its own ceiling.
TEST(MeetingsTableTest, CeilingOfTheMeanCountsOnlyPairsThatMayMeet) {
    const DrawLayout fourPilots{{{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}}};
    const DrawLayout samePairs{{{{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}}};
    const QList<CeilingCase> cases = {
        {"4 of 6 pairs met once", fourPilots, groupedRoster(4, 1, 0, ZoneMode::None), 1},
        {"0 and 3 share a frequency", fourPilots,
         rosterOf({0, 1, 2, 0}, {-1, -1, -1, -1}, ZoneMode::None), 1},
        {"mean exactly 1", samePairs, groupedRoster(4, 1, 0, ZoneMode::None), 1},
        {"6 meetings of the 2 pairs that may meet", samePairs,
         rosterOf({0, 0, 1, 1}, {-1, -1, -1, -1}, ZoneMode::None), 0},
        {"nobody may meet", DrawLayout{{{{0}, {1}}}},
         rosterOf({0, 0}, {-1, -1}, ZoneMode::None), 0},
    };
    for (const CeilingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MeetingsTable table = MeetingsTable::of(c.layout, c.roster);
        EXPECT_EQ(table.ceilingMean, c.ceilingMean);
        EXPECT_EQ(table.ceilingMean,
                  static_cast<int>(std::ceil(FairnessReport::measure(c.layout, c.roster).mean - 1e-9)));
    }
}

TEST(MeetingsTableTest, EachCellIsMarkedByItsCountAndWhetherThePairMayMeet) {
    const DrawLayout layout{{{{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}}};
    const MeetingsTable table =
        MeetingsTable::of(layout, rosterOf({0, 1, 2, 0}, {-1, -1, -1, -1}, ZoneMode::None));
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table.names.front(), QStringLiteral("Pilot 0"));
    EXPECT_EQ(table.ceilingMean, 2); // 6 meetings of 5 pairs that may meet
    EXPECT_EQ(table.mark(1, 1), MeetingsTable::Mark::Self);
    EXPECT_EQ(table.mark(0, 3), MeetingsTable::Mark::NotCounted);
    EXPECT_EQ(table.mark(1, 2), MeetingsTable::Mark::Never);
    EXPECT_EQ(table.count(0, 1), 2);
    EXPECT_EQ(table.mark(0, 1), MeetingsTable::Mark::Usual);
    EXPECT_EQ(table.mark(1, 0), MeetingsTable::Mark::Usual);

    // Three meetings against a mean of exactly 1.
    const DrawLayout samePairs{{{{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}}};
    const MeetingsTable repeated =
        MeetingsTable::of(samePairs, groupedRoster(4, 1, 0, ZoneMode::None));
    EXPECT_EQ(repeated.count(2, 3), 3);
    EXPECT_EQ(repeated.mark(2, 3), MeetingsTable::Mark::Often);
}

// Grey means "can never meet": zone mates in the strict mode who did meet
// (put together by hand) show their meetings like any pair, and the legend
// names the colours with the table's own ceiling.
TEST(MeetingsTableTest, ZoneMatesWhoMetAreShownAsMetNotGreyed) {
    const DrawLayout layout{{{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}}};
    const MeetingsTable table =
        MeetingsTable::of(layout, rosterOf({0, 1, 2, 3}, {0, 0, 1, 1}, ZoneMode::Strict));
    EXPECT_EQ(table.count(0, 1), 1);
    EXPECT_EQ(table.mark(0, 1), MeetingsTable::Mark::Usual);
    EXPECT_EQ(table.mark(2, 3), MeetingsTable::Mark::Usual);
    EXPECT_EQ(table.count(0, 3), 0);
    EXPECT_EQ(table.mark(0, 3), MeetingsTable::Mark::Never);

    const MeetingsTable apart =
        MeetingsTable::of(layout, rosterOf({0, 1, 2, 3}, {0, 1, 1, 0}, ZoneMode::Strict));
    EXPECT_EQ(apart.mark(0, 3), MeetingsTable::Mark::NotCounted); // never met, may not
    EXPECT_EQ(apart.legendText(MeetingsTable::Mark::Often), QStringLiteral("met more than once"));
    for (const MeetingsTable::Mark mark : MeetingsTable::legendMarks())
        EXPECT_FALSE(apart.legendText(mark).isEmpty());
}
