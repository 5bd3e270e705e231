/*
 * Tests restoring a stored window rectangle against two screens. A rectangle lying wholly on one
 * screen is kept. One that fits the first screen but lies off it or across both is centred there:
 * (1366 - 800) / 2 = 283 and (768 - 600) / 2 = 84. One too large or empty falls back to the
 * default 695 by 600 at the origin and is not used. The maximised flag is kept in every case.
 */
#include "mainwindow/WindowPlacement.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

TEST(WindowPlacementTest, AStoredPlaceIsRestoredOnlyOnAScreenItFits) {
    const QList<QRect> screens = {QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)};
    struct Case {
        const char* what;
        QRect stored;
        bool used;
        QRect result;
    } cases[] = {
        {"on the first screen", QRect(100, 50, 800, 600), true, QRect(100, 50, 800, 600)},
        {"on the second screen", QRect(1500, 100, 1200, 900), true, QRect(1500, 100, 1200, 900)},
        {"off every screen, small enough", QRect(5000, 5000, 800, 600), true,
         QRect(283, 84, 800, 600)},
        {"across two screens", QRect(1000, 100, 800, 600), true, QRect(283, 84, 800, 600)},
        {"larger than the first screen", QRect(5000, 0, 1600, 1000), false,
         QRect(0, 0, 695, 600)},
        {"empty", QRect(), false, QRect(0, 0, 695, 600)},
    };
    for (const Case& c : cases) {
        WindowPlacement placement(QSize(695, 600));
        EXPECT_EQ(placement.restore(c.stored, true, screens), c.used) << c.what;
        EXPECT_EQ(placement.geometry(), c.result) << c.what;
        EXPECT_EQ(placement.isPlaced(), c.used) << c.what;
        EXPECT_TRUE(placement.isMaximized()) << c.what;
    }
    WindowPlacement placement(QSize(695, 600));
    // With no screens even a small rectangle is refused.
    EXPECT_FALSE(placement.restore(QRect(0, 0, 10, 10), false, {}));
}

} // namespace
} // namespace rostrix::testing
