#include "draw/PairMeetings.h"

#include "DrawTestSupport.h"
#include "draw/FairnessReport.h"
#include "draw/MeetingRows.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// The meetings counted the plain way: every two different pilots in range of
// a heat, once per heat however often they are listed in it.
std::map<std::pair<int, int>, int> countedByHand(const DrawLayout& layout, int pilots) {
    std::map<std::pair<int, int>, int> counts;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round) {
            std::set<int> inHeat;
            for (const int pilot : heat)
                if (pilot >= 0 && pilot < pilots)
                    inHeat.insert(pilot);
            for (auto a = inHeat.begin(); a != inHeat.end(); ++a)
                for (auto b = std::next(a); b != inHeat.end(); ++b)
                    ++counts[{*a, *b}];
        }
    return counts;
}

// Heats with a pilot listed twice, a pilot out of range, an empty place
// (-1) and a pilot who flies alone.
DrawLayout untidyLayout() {
    return DrawLayout{{{{0, 1, 2, 1}, {3, 4, 7000}, {5}},
                       {{0, 3, -1}, {1, 4, 2}, {5, 6}},
                       {{0, 1}, {2, 3, 4, 5, 6}}}};
}

} // namespace

// The counts are the same whether they are kept as a table of every pair
// (few pilots, many meetings) or as the sorted pairs that met (many pilots,
// few meetings), asked in either order, directly or by a walk.
TEST(PairMeetingsTest, BothStoragesCountEveryPairAsCountedByHand) {
    for (const int pilots : {7, 5000}) {
        SCOPED_TRACE(pilots);
        const DrawLayout layout = untidyLayout();
        const PairMeetings meetings(layout, pilots);
        EXPECT_EQ(meetings.keepsTable(), pilots == 7);
        const auto expected = countedByHand(layout, pilots);
        const int asked = std::min(pilots, 12);
        PairMeetings::Walk walk(meetings);
        for (int a = -1; a <= asked; ++a)
            for (int b = -1; b <= asked; ++b) {
                const auto found = expected.find({std::min(a, b), std::max(a, b)});
                const int count = found == expected.end() ? 0 : found->second;
                EXPECT_EQ(meetings.count(a, b), count) << a << "-" << b;
                // The walk is asked the pairs a < b in order, skipping every third.
                if (a >= 0 && a < b && (a + b) % 3 != 0) {
                    EXPECT_EQ(walk.count(a, b), count) << "walk " << a << "-" << b;
                }
            }
        EXPECT_EQ(meetings.count(1, 2), 2);
        EXPECT_EQ(meetings.count(2, 1), 2);
        EXPECT_EQ(meetings.count(1, 1), 0);
    }
}

// The rows hand out the same counts, every pair a < b the filter lets
// through once, in the order a, then b.
TEST(PairMeetingsTest, RowsCountEveryPairAsCountedByHand) {
    constexpr int pilots = 9;
    const DrawLayout layout = untidyLayout();
    const auto expected = countedByHand(layout, pilots);
    const MeetingRows rows(layout, pilots);
    std::vector<std::pair<int, int>> visited;
    rows.forEachPair([](int a, int b) { return (a + b) % 4 != 0; },
                     [&](int a, int b, int count) {
                         const auto found = expected.find({a, b});
                         EXPECT_EQ(count, found == expected.end() ? 0 : found->second)
                             << a << "-" << b;
                         visited.emplace_back(a, b);
                     });
    std::vector<std::pair<int, int>> wanted;
    for (int a = 0; a < pilots; ++a)
        for (int b = a + 1; b < pilots; ++b)
            if ((a + b) % 4 != 0)
                wanted.emplace_back(a, b);
    EXPECT_EQ(visited, wanted);
}

// 30,000 pilots in heats of ten: the counts take room for the meetings of
// the draw (135,000 a round), not for the 450 million pairs of pilots.
TEST(PairMeetingsTest, ALargeRosterKeepsOnlyThePairsThatMet) {
    constexpr int pilots = 30000;
    const DrawLayout layout = orderedLayout(2, std::vector<int>(pilots / 10, 10));
    const PairMeetings meetings(layout, pilots);
    EXPECT_FALSE(meetings.keepsTable());
    EXPECT_LE(meetings.bytesHeld(), 135000u * 10);
    EXPECT_EQ(meetings.count(29990, 29999), 2);
    EXPECT_EQ(meetings.count(29989, 29990), 0);
}

// The figures read from the sorted pairs are those of the table: the
// fairness of one draw counted for its own roster and for one with many
// pilots who never fly (the same pairs among the pilots who do).
TEST(PairMeetingsTest, FairnessIsTheSameFromEitherStorage) {
    const DrawLayout layout = untidyLayout();
    const DrawRoster small = groupedRoster(7, 1, 2, ZoneMode::Loose);
    const FairnessReport dense = FairnessReport::measure(layout, small);
    DrawRoster large = groupedRoster(3000, 1, 2, ZoneMode::Loose);
    const FairnessReport sparse = FairnessReport::measure(layout, large);
    EXPECT_EQ(sparse.meetings, dense.meetings);
    EXPECT_EQ(sparse.max, dense.max);
    EXPECT_EQ(sparse.mostMet, dense.mostMet);
    EXPECT_EQ(sparse.neverMet - dense.neverMet, sparse.pairs - dense.pairs);
    for (std::size_t pilot = 0; pilot < 7; ++pilot)
        EXPECT_EQ(sparse.perPilot[pilot].max, dense.perPilot[pilot].max) << pilot;
}
