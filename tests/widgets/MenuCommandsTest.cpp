#include "CommandWindowTest.h"
#include "mainwindow/MenuModel.h"
#include "mainwindow/RecentFilesCommand.h"

#include <QAction>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

using MenuCommandsTest = CommandWindowTest;

// Every item the menu bar offers has its one command in the window's registry,
// and its action runs that command.
TEST_F(MenuCommandsTest, EveryMenuItemHasItsCommand) {
    const ActionRegistry& actions = extras->commands().actions();
    for (const MenuItem& item : MenuModel::items()) {
        // Separators, the recent files (run by position) and items that are
        // never offered (hidden and disabled from the start) have none.
        if (item.parent.isEmpty() || item.separator ||
            RecentFilesCommand::positionOf(item.name) >= 0 || (!item.visible && !item.enabled))
            continue;
        EXPECT_TRUE(actions.contains(item.name)) << item.name.toStdString();
        EXPECT_NE(extras->menuAction(item.name), nullptr) << item.name.toStdString();
    }
}

// The balanced redraw's item runs the window's threaded redraw, not a
// second copy of the command: without a draw it says so in the status line.
TEST_F(MenuCommandsTest, TheBalancedRedrawItemRunsOnce) {
    QAction* redraw = extras->menuAction(QStringLiteral("mnuEditRedrawBalanced"));
    ASSERT_NE(redraw, nullptr);
    redraw->setEnabled(true);
    window->model().state().statusHistory.clear();
    redraw->trigger();
    const QStringList said = window->model().state().statusHistory;
    EXPECT_EQ(said.count(QStringLiteral("There is no matrix to redraw yet: press Generate! first.")),
              1)
        << said.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace rostrix::testing
