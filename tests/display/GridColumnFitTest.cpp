#include "display/GridColumnFit.h"

#include <gtest/gtest.h>

namespace rostrix {
namespace {

struct FitCase {
    const char* name;
    std::vector<int> own;
    int visible;
    std::vector<int> expected;
};

TEST(GridColumnFitTest, SpareWidthEvensOutTheHeatColumns) {
    const FitCase cases[] = {
        {"equal share", {50, 40, 40}, 200, {50, 75, 75}},
        {"remainder to the first heats", {50, 40, 40, 40}, 201, {50, 51, 50, 50}},
        {"a wider heat keeps its width", {50, 120, 40, 40}, 260, {50, 120, 45, 45}},
        {"hidden column stays hidden", {50, 0, 40, 40}, 150, {50, 0, 50, 50}},
        {"too narrow: own widths kept", {50, 60, 60}, 100, {50, 60, 60}},
        {"no columns", {}, 300, {}},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(GridColumnFit::fit(c.own, c.visible), c.expected) << c.name;
}

} // namespace
} // namespace rostrix
