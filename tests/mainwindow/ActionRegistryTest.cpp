#include "mainwindow/ActionRegistry.h"

#include <gtest/gtest.h>

using namespace rostrix;

// An item keeps the command it was registered with first; unknown items
// run nothing.
TEST(ActionRegistry, EachItemHasOneCommand) {
    ActionRegistry actions;
    int first = 0;
    int second = 0;
    EXPECT_TRUE(actions.add(QStringLiteral("mnuFileSave"), [&] { ++first; }));
    EXPECT_FALSE(actions.add(QStringLiteral("mnuFileSave"), [&] { ++second; }));
    EXPECT_FALSE(actions.add(QStringLiteral("mnuEmpty"), {}));
    EXPECT_TRUE(actions.run(QStringLiteral("mnuFileSave")));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(actions.run(QStringLiteral("mnuNoSuchItem")));
    EXPECT_FALSE(actions.contains(QStringLiteral("mnuEmpty")));
}
