#include "mainwindow/widgets/MainWindow.h"

#include "WidgetTestApp.h"
#include "mainwindow/widgets/PilotListWidget.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The roster list in the window: the search box above it and the columns
// its entries are drawn in.
class PilotListWidgetsTest : public ::testing::Test {
protected:
    PilotListWidgetsTest() {
        widgetTestApp();
        window = std::make_unique<MainWindow>();
        window->load();
        window->runEvent([this] {
            PilotLists& roster = window->model().document().rosterToEdit();
            for (const char* entry :
                 {"[A01] - {North} - Ann Lee", "[B02] - {Far Away Field} - Bob Ray",
                  "[C03] - {N} - Cy Young", "[D04] - {South} - Dee Northcott"})
                roster.addToMaster(QString::fromLatin1(entry));
            window->model().roster().rebuildPilotList();
        });
        window->show();
        window->activateWindow();
        activated = QTest::qWaitForWindowActive(window.get());
        list = window->findChild<PilotListWidget*>(QStringLiteral("lstPilots"));
        search = window->findChild<QLineEdit*>(QStringLiteral("txtPilotSearch"));
    }

    QStringList shownRows() const {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            if (!list->isRowHidden(row))
                rows.append(list->item(row)->text());
        return rows;
    }

    std::unique_ptr<MainWindow> window;
    PilotListWidget* list = nullptr;
    QLineEdit* search = nullptr;
    bool activated = false;
};

TEST_F(PilotListWidgetsTest, TypingFiltersTheListDownPicksAndEscShowsAllAgain) {
    ASSERT_TRUE(activated);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(search, nullptr);
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(search, QStringLiteral("north"));
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("[A01] - {North} - Ann Lee"),
                                        QStringLiteral("[D04] - {South} - Dee Northcott")}));

    // Down hands the keyboard to the list with the first shown pilot in the
    // edit panel; the next Down moves on to the next shown one.
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    const auto firstName = window->findChild<QLineEdit*>(QStringLiteral("txtFirstName"));
    EXPECT_EQ(firstName->text(), QStringLiteral("Ann"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(firstName->text(), QStringLiteral("Dee"));

    // Esc in a box with text empties it rather than pressing Exit.
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(shownRows().size(), 4);
    EXPECT_TRUE(window->model().state().txtPilotSearch.text.isEmpty());
}

TEST_F(PilotListWidgetsTest, EntriesKeepTheirTextsWhileTheColumnsLineUp) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("[A01] - {North} - Ann Lee"));
    const QFontMetrics metrics = list->fontMetrics();
    const QList<int>& starts = list->columnStarts();
    ASSERT_EQ(starts.size(), 3);
    // Each column begins past the widest text of the one before it.
    EXPECT_GT(starts[1], metrics.horizontalAdvance(QStringLiteral("[A01] -")));
    EXPECT_GT(starts[2] - starts[1],
              metrics.horizontalAdvance(QStringLiteral("{Far Away Field} -")));
    // The list asks for room for the names behind the widest zone.
    const QRect row = list->visualItemRect(list->item(0));
    EXPECT_GE(list->sizeHintForColumn(0),
              starts[2] + metrics.horizontalAdvance(QStringLiteral("Dee Northcott")));
    EXPECT_GT(row.height(), 0);
}

} // namespace
} // namespace rostrix::testing
