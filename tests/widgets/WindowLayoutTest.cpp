#include "CommandWindowTest.h"
#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/FakeFileServices.h"
#include "mainwindow/RosterEditor.h"
#include "mainwindow/widgets/MainToolBar.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "mainwindow/widgets/PanelSplitters.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The room the window keeps on a screen for its title bar and borders.
constexpr QSize MainWindowCommandsFrame{8, 40};

class WindowLayoutTest : public CommandWindowTest {
protected:
    WindowLayoutTest() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
    }

    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void useLayout(bool wide) {
        if (window->model().state().menuState(QStringLiteral("mnuWideLayout")).checked != wide)
            extras->runMenuItem(QStringLiteral("mnuWideLayout"));
        settle();
    }

    template <typename T> T* find(const QString& name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    void addPilots(const QStringList& names) {
        window->runEvent([&] {
            RosterEditor& roster = window->model().roster();
            int i = 0;
            for (const QString& name : names) {
                const QString frequency = QStringLiteral("F%1").arg(++i, 2, 10, QLatin1Char('0'));
                roster.addPilot(frequency, name, QStringLiteral("Lee"), QStringLiteral("None!"));
            }
            roster.rebuildPilotList();
        });
    }

    QSize growing(const QString& name) {
        QWidget* widget = window->findChild<QWidget*>(name);
        return widget != nullptr ? widget->size() : QSize();
    }

    // Every visible control of the central area lies inside its parent and
    // is at least as large as it needs to be shown whole.
    void expectEveryControlWhole(const std::string& where) {
        const QWidget* central = window->centralWidget();
        EXPECT_TRUE(
            window->rect().contains(QRect(central->mapTo(window.get(), QPoint()), central->size())))
            << where;
        for (const QWidget* control : central->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->parentWidget() == nullptr ||
                control->parentWidget()->inherits("QAbstractScrollArea") ||
                control->parentWidget()->parentWidget() == nullptr)
                continue;
            // What a scroll area shows may reach past its viewport.
            if (control->parentWidget()->parentWidget()->inherits("QAbstractScrollArea"))
                continue;
            const std::string name = where + " " + control->objectName().toStdString() + " (" +
                                     control->metaObject()->className() + ")";
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << name;
            const bool fixedWidth = control->minimumWidth() == control->maximumWidth();
            if (const auto* button = qobject_cast<const QAbstractButton*>(control);
                button != nullptr && !fixedWidth) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width()) << name;
            }
            if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
                EXPECT_GE(edit->height(), edit->minimumSizeHint().height()) << name;
            }
        }
        // The panels sit in different splitter panes: compared where they
        // stand in the central area, as far as they are seen (the edit
        // panels scroll in a short window).
        QList<std::pair<const QGroupBox*, QRect>> panels;
        for (const QGroupBox* panel : central->findChildren<QGroupBox*>())
            if (panel->isVisible() && !panel->property("tag").toString().isEmpty() &&
                !seenOnCentral(panel).isEmpty())
                panels.append({panel, seenOnCentral(panel)});
        for (qsizetype i = 0; i < panels.size(); ++i) {
            EXPECT_TRUE(central->rect().contains(panels[i].second))
                << where << " " << panels[i].first->property("tag").toString().toStdString();
            for (qsizetype j = i + 1; j < panels.size(); ++j)
                EXPECT_FALSE(panels[i].second.intersects(panels[j].second))
                    << where << " " << panels[i].first->property("tag").toString().toStdString()
                    << " / " << panels[j].first->property("tag").toString().toStdString();
        }
    }

    QRect onCentral(const QWidget* widget) const {
        return QRect(widget->mapTo(window->centralWidget(), QPoint()), widget->size());
    }

    // The part of a widget not hidden by a scroll area's edge.
    QRect seenOnCentral(const QWidget* widget) const {
        return widget->visibleRegion().boundingRect().translated(
            widget->mapTo(window->centralWidget(), QPoint()));
    }

    // Rows of a grid seen whole in its viewport.
    static int wholeRows(const QTableWidget* grid) {
        int rows = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->rowViewportPosition(row) >= 0 &&
                grid->rowViewportPosition(row) + grid->rowHeight(row) <= grid->viewport()->height())
                ++rows;
        return rows;
    }

    // Drags a splitter's handle by the given distance, as the mouse does.
    static void dragHandle(QSplitter* splitter, int distance) {
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint from = handle->rect().center();
        const QPoint to = splitter->orientation() == Qt::Horizontal
                              ? from + QPoint(distance, 0)
                              : from + QPoint(0, distance);
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        settle();
    }
};

// A larger window gives its room to the Text Window and the grids: the
// roster and the edit and command panels keep their sizes (the window is
// first made tall enough for the upper part's whole height; below that, a
// taller window gives it back to the upper part first).
TEST_F(WindowLayoutTest, TextWindowAndGridsTakeTheRoomOfALargerWindowInBothLayouts) {
    for (const bool wide : {false, true}) {
        useLayout(wide);
        const std::string where = wide ? "wide" : "normal";
        window->resize(window->size() + QSize(0, 300));
        settle();
        const QSize list = growing(QStringLiteral("lstPilots"));
        const QSize info = growing(QStringLiteral("txtInfo"));
        window->resize(window->size() + QSize(300, 200));
        settle();
        const QSize edit = growing(QStringLiteral("Frame2(4)"));
        const QSize buttons = growing(QStringLiteral("Frame2(1)"));
        window->resize(window->size() + QSize(200, 100));
        settle();
        EXPECT_EQ(growing(QStringLiteral("lstPilots")), list) << where;
        EXPECT_GE(growing(QStringLiteral("txtInfo")).width(), info.width() + 400) << where;
        EXPECT_GE(growing(QStringLiteral("txtInfo")).height(), info.height() + 300) << where;
        // The edit and command panels keep their width.
        EXPECT_EQ(growing(QStringLiteral("Frame2(4)")).width(), edit.width()) << where;
        EXPECT_EQ(growing(QStringLiteral("Frame2(1)")).width(), buttons.width()) << where;
        // A round grid fills the same frame as the Text Window.
        window->widgets().tbsMain->setCurrentIndex(1);
        settle();
        EXPECT_EQ(growing(QStringLiteral("MatrixGrid(1)")), growing(QStringLiteral("txtInfo")))
            << where;
        window->widgets().tbsMain->setCurrentIndex(0);
        window->resize(window->size() - QSize(500, 600));
        settle();
    }
}

// The roster's panel is as wide as its longest entry needs and no wider:
// the entry shows whole, a wider window leaves the list alone, and its
// handle cannot pull it wider.
TEST_F(WindowLayoutTest, RosterIsAsWideAsItsLongestEntryNeeds) {
    auto* list = find<QListWidget>(QStringLiteral("lstPilots"));
    QWidget* roster = window->widgets().panel(QStringLiteral("PILOTS"));
    window->resize(QSize(1200, 700));
    settle();
    const int empty = roster->width();
    addPilots({QStringLiteral("Ann"), QStringLiteral("Maximiliane_Alexandra_Konstantinopoulou")});
    settle();
    const int longest = list->sizeHintForColumn(0);
    EXPECT_GT(roster->width(), empty);
    EXPECT_GE(list->viewport()->width(), longest);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const int fitted = roster->width();
    EXPECT_LE(fitted, longest + 80);
    window->resize(window->size() + QSize(600, 0));
    settle();
    EXPECT_EQ(roster->width(), fitted);
    dragHandle(window->widgets().splitters().rosterSplitter(), 200);
    EXPECT_EQ(roster->width(), fitted);
    dragHandle(window->widgets().splitters().rosterSplitter(), -40);
    EXPECT_EQ(roster->width(), fitted - 40);
}

// The window asks for the room the roster's longest entry needs in both
// layouts, so a window at the size it asks for (as it takes on switching
// layouts, where the screen has the room) shows the entry whole, and the
// roster is no wider.
TEST_F(WindowLayoutTest, BothLayoutsAskForTheRostersLongestEntry) {
    auto* list = find<QListWidget>(QStringLiteral("lstPilots"));
    QWidget* roster = window->widgets().panel(QStringLiteral("PILOTS"));
    addPilots({QStringLiteral("Ann"), QStringLiteral("Maximiliane_Alexandra_Konstantinopoulou")});
    for (const bool wide : {true, false}) {
        useLayout(wide);
        window->resize(window->sizeHint());
        settle();
        const std::string where = wide ? "wide" : "normal";
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << where;
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << where;
        EXPECT_EQ(roster->width(), roster->maximumWidth()) << where;
    }
}

// The window's smallest size fits a 1024 x 600 screen and the room a
// scale of 1.5 leaves of 1366 x 768 (910 x 512), title bar included.
TEST_F(WindowLayoutTest, SmallestWindowFitsSmallAndScaledScreens) {
    for (const bool wide : {false, true}) {
        useLayout(wide);
        const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(smallest.width(), 910 - MainWindowCommandsFrame.width()) << wide;
        EXPECT_LE(smallest.height(), 512 - MainWindowCommandsFrame.height()) << wide;
    }
}

// On a 1366 x 768 screen a round's grid shows at least ten pilot rows under
// its heading, and hiding both bars shows more of them.
TEST_F(WindowLayoutTest, GridShowsTenRowsOnA1366By768Screen) {
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names.append(QStringLiteral("Pilot%1").arg(i));
    addPilots(names);
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    window->resize(QSize(1366, 768) - MainWindowCommandsFrame);
    window->widgets().tbsMain->setCurrentIndex(1);
    settle();
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_GE(grid->rowCount(), 12);
    const int shown = wholeRows(grid);
    EXPECT_GE(shown, 11);
    extras->runMenuItem(QStringLiteral("mnuViewToolbar"));
    extras->runMenuItem(QStringLiteral("mnuViewStatusBar"));
    settle();
    EXPECT_GT(wholeRows(grid), shown);
}

// A short window (1366 x 768 at a scale of 1.5 leaves 910 x 512) gives its
// height to the grids: the edit panels scroll, a field reached with Tab is
// scrolled into view, and a round's grid shows a heading and at least seven
// places rather than the three the panels' whole height would leave.
TEST_F(WindowLayoutTest, ShortWindowsScrollTheEditPanelsAndGiveTheGridsTheirRows) {
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names.append(QStringLiteral("Pilot%1").arg(i));
    addPilots(names);
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    window->resize(QSize(910, 512) - MainWindowCommandsFrame);
    window->widgets().tbsMain->setCurrentIndex(1);
    settle();
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_GE(grid->rowCount(), 12);
    EXPECT_GE(wholeRows(grid), 8);
    auto* panels = qobject_cast<QScrollArea*>(window->widgets().splitters().editPanelsArea());
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->verticalScrollBar()->isVisible());
    QLineEdit* date = window->widgets().txtContestInfo[3];
    EXPECT_NE(date->visibleRegion().boundingRect(), date->rect());
    window->widgets().txtContestInfo[2]->setFocus();
    QTest::keyClick(window->widgets().txtContestInfo[2], Qt::Key_Tab);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(date->visibleRegion().boundingRect(), date->rect());
    // Taller again: the upper part takes back its whole height.
    window->resize(QSize(1366, 900));
    settle();
    EXPECT_FALSE(panels->verticalScrollBar()->isVisible());
}

// A handle position kept from a taller window is set aside on a window too
// short for it and the grids (and kept for the next taller one); one that
// fits comes back as it was.
TEST_F(WindowLayoutTest, RestoredHandlePositionGivesWayOnAShortWindow) {
    PanelSplitters& splitters = window->widgets().splitters();
    window->resize(QSize(910, 512) - MainWindowCommandsFrame);
    settle();
    const int placed = splitters.outputSplitter()->sizes().value(0);
    window->resize(QSize(1000, 900));
    settle();
    splitters.setPositions(SplitterPositions{0, 400});
    settle();
    EXPECT_EQ(splitters.outputSplitter()->sizes().value(0), 400);
    window->resize(QSize(910, 512) - MainWindowCommandsFrame);
    settle();
    EXPECT_EQ(splitters.outputSplitter()->sizes().value(0), placed);
    EXPECT_EQ(splitters.positions().upperHeight, 400);
    window->resize(QSize(1000, 900));
    settle();
    EXPECT_EQ(splitters.outputSplitter()->sizes().value(0), 400);
}

// Where the handles were left is kept on closing and comes back at the
// next start; handles never moved follow the panels' own sizes.
TEST_F(WindowLayoutTest, SplitterPositionsAreKeptAndRestored) {
    window->resize(QSize(900, 700));
    settle();
    PanelSplitters& splitters = window->widgets().splitters();
    EXPECT_EQ(splitters.positions(), SplitterPositions{});
    const int upper = splitters.outputSplitter()->sizes().value(0);
    dragHandle(splitters.outputSplitter(), 60);
    dragHandle(splitters.rosterSplitter(), -20);
    const SplitterPositions moved = splitters.positions();
    EXPECT_EQ(moved.upperHeight, upper + 60);
    EXPECT_GT(moved.rosterWidth, 0);
    ASSERT_TRUE(window->close());

    MainWindow second;
    new MainWindowCommands(second, folder.filePath(QStringLiteral("rostrixv2.ini")), &chooser);
    second.load();
    second.show();
    settle();
    EXPECT_EQ(second.widgets().splitters().positions(), moved);
    EXPECT_EQ(second.widgets().splitters().outputSplitter()->sizes().value(0), moved.upperHeight);
    EXPECT_EQ(second.widgets().splitters().rosterSplitter()->sizes().value(0), moved.rosterWidth);
}

// After a draw the Meetings tab shows its table in the frames' place: it
// grows with the window like the grids in both layouts, and leaves the
// other controls whole.
TEST_F(WindowLayoutTest, MeetingsTableTakesTheFramesPlaceAndGrowsInBothLayouts) {
    addPilots({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"),
               QStringLiteral("Di"), QStringLiteral("Ed"), QStringLiteral("Flo")});
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    settle();
    QTabBar* tabs = window->widgets().tbsMain;
    ASSERT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("  Meetings  "));
    for (const bool wide : {false, true}) {
        useLayout(wide);
        const std::string where = wide ? "wide" : "normal";
        tabs->setCurrentIndex(tabs->count() - 1);
        settle();
        QWidget* table = find<QWidget>(QStringLiteral("grdMeetings"));
        ASSERT_TRUE(table->isVisible()) << where;
        // The table and its legend under it fill the frames' place.
        QWidget* page = table->parentWidget();
        const QSize shown = table->size();
        EXPECT_EQ(page->size(), growing(QStringLiteral("fraMain"))) << where;
        EXPECT_EQ(shown.width(), page->width()) << where;
        EXPECT_GT(shown.height(), page->height() / 2) << where;
        expectEveryControlWhole(where);
        window->resize(window->size() + QSize(300, 200));
        settle();
        EXPECT_GE(table->width(), shown.width() + 300) << where;
        EXPECT_GT(table->height(), shown.height() + 100) << where;
        tabs->setCurrentIndex(1);
        settle();
        EXPECT_EQ(growing(QStringLiteral("MatrixGrid(1)")), page->size()) << where;
        window->resize(window->size() - QSize(300, 200));
        settle();
    }
}

TEST_F(WindowLayoutTest, SmallestWindowShowsEveryControlWholeInBothLayouts) {
    for (const bool wide : {false, true}) {
        useLayout(wide);
        window->resize(100, 100);
        settle();
        const std::string where = wide ? "wide" : "normal";
        EXPECT_GE(window->width(), window->minimumSizeHint().width()) << where;
        EXPECT_GE(window->height(), window->minimumSizeHint().height()) << where;
        EXPECT_LE(window->width(), 900) << where; // still a small window
        expectEveryControlWhole(where);
        for (const QString& name :
             {QStringLiteral("cmdImport"), QStringLiteral("cmdSave"), QStringLiteral("cmdNew"),
              QStringLiteral("cmdExportExcel"), QStringLiteral("cmdExit"),
              QStringLiteral("cmdGenerate"), QStringLiteral("cmdAddPilot")}) {
            QWidget* button = window->commandButton(name);
            ASSERT_NE(button, nullptr);
            // The edit panels may scroll: a command there is brought into
            // view, as Tab brings it, and is then seen whole.
            auto* panels =
                qobject_cast<QScrollArea*>(window->widgets().splitters().editPanelsArea());
            ASSERT_NE(panels, nullptr);
            if (panels->isAncestorOf(button)) {
                panels->ensureWidgetVisible(button);
                settle();
            }
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                << where << " " << name.toStdString();
            const QRect onWindow(button->mapTo(window.get(), QPoint()), button->size());
            EXPECT_TRUE(window->rect().contains(onWindow)) << where << " " << name.toStdString();
        }
    }
}

// Hiding a bar leaves the window's size alone and gives the bar's height to
// the central area, where the output and grids grow; showing the bar takes
// it back.
TEST_F(WindowLayoutTest, TogglingTheBarsGivesTheirHeightToTheOutput) {
    for (const bool wide : {false, true}) {
        useLayout(wide);
        const int height = window->height();
        const int central = window->centralWidget()->height();
        const int output = find<QWidget>(QStringLiteral("fraMain"))->height();
        const int toolbar = extras->toolBar()->height();
        const int statusBar = window->statusBar()->height();
        const std::string where = wide ? "wide" : "normal";

        extras->runMenuItem(QStringLiteral("mnuViewToolbar"));
        settle();
        EXPECT_EQ(window->height(), height) << where;
        EXPECT_EQ(window->centralWidget()->height(), central + toolbar) << where;
        extras->runMenuItem(QStringLiteral("mnuViewStatusBar"));
        settle();
        EXPECT_EQ(window->height(), height) << where;
        EXPECT_EQ(window->centralWidget()->height(), central + toolbar + statusBar) << where;
        EXPECT_EQ(window->centralWidget()->y(), window->menuBar()->height()) << where;
        EXPECT_GT(find<QWidget>(QStringLiteral("fraMain"))->height(), output) << where;

        extras->runMenuItem(QStringLiteral("mnuViewToolbar"));
        extras->runMenuItem(QStringLiteral("mnuViewStatusBar"));
        settle();
        EXPECT_EQ(window->height(), height) << where;
        EXPECT_EQ(window->centralWidget()->height(), central) << where;
    }
}

TEST_F(WindowLayoutTest, GridColumnsShowWholeNamesAndShareAWiderWindow) {
    addPilots({QStringLiteral("Maximiliane_Alexandra"), QStringLiteral("Bo"),
               QStringLiteral("Christopher_Bartholomew"), QStringLiteral("Di")});
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    window->widgets().tbsMain->setCurrentIndex(1);
    settle();
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_GE(grid->columnCount(), 3);
    const auto expectWholeTexts = [&](const char* where) {
        for (int column = 0; column < grid->columnCount(); ++column)
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QTableWidgetItem* cell = grid->item(row, column);
                const int text = QFontMetrics(cell->font()).horizontalAdvance(cell->text());
                EXPECT_GT(grid->columnWidth(column), text)
                    << where << " " << cell->text().toStdString();
            }
    };
    expectWholeTexts("design size");
    QList<int> before;
    for (int column = 0; column < grid->columnCount(); ++column)
        before.append(grid->columnWidth(column));
    window->resize(window->size() + QSize(600, 0));
    settle();
    expectWholeTexts("wider");
    // The heat columns fill the grid and, with room enough, are equally wide.
    int used = 0;
    for (int column = 0; column < grid->columnCount(); ++column)
        used += grid->columnWidth(column);
    EXPECT_EQ(used, grid->viewport()->width());
    EXPECT_EQ(grid->columnWidth(0), before[0]);
    EXPECT_GT(grid->columnWidth(1), before[1] + 200);
    for (int column = 2; column < grid->columnCount(); ++column)
        EXPECT_NEAR(grid->columnWidth(column), grid->columnWidth(1), 1) << column;
}

// The window's place and size are kept on closing and come back at the next
// start, as long as they fit on a screen.
TEST_F(WindowLayoutTest, PlaceAndSizeAreKeptAndRestored) {
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->minimumSizeHint().expandedTo(QSize(720, 610));
    ASSERT_TRUE(screen.width() >= size.width() + 10 && screen.height() >= size.height() + 10)
        << "screen too small for the test";
    const QPoint place(screen.left() + 10, screen.top() + 5);
    window->resize(size);
    window->move(place);
    settle();
    ASSERT_TRUE(window->close());

    MainWindow second;
    auto* secondExtras =
        new MainWindowCommands(second, folder.filePath(QStringLiteral("rostrixv2.ini")), &chooser);
    second.load();
    second.show();
    settle();
    EXPECT_EQ(second.size(), size);
    EXPECT_EQ(second.pos(), place);
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(secondExtras->commands().view().placement().geometry(), QRect(place, size));
}

// Click a pilot, press Down, double-click another pilot (removed), type a
// new name, Shift+Tab twice back into the list: the typed name stays and
// nothing is being edited.
TEST_F(WindowLayoutTest, FocusReturningToThePilotListAfterKeysEntersNoEditing) {
    addPilots({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    auto* list = find<QListWidget>(QStringLiteral("lstPilots"));
    ASSERT_EQ(list->count(), 3);
    const auto rowCentre = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window->model().state().txtFirstName.text, QStringLiteral("Bob"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(2));
    ASSERT_EQ(list->count(), 2);

    auto* firstName = find<QLineEdit>(QStringLiteral("txtFirstName"));
    auto* lastName = find<QLineEdit>(QStringLiteral("txtLastName"));
    firstName->setFocus();
    firstName->clear();
    QTest::keyClicks(firstName, QStringLiteral("Dan"));
    lastName->setFocus();
    lastName->clear();
    QTest::keyClicks(lastName, QStringLiteral("Fox"));
    const QString status = window->model().state().statusLine;
    // Back to the list as Shift+Tab would bring the focus there.
    list->setCurrentItem(nullptr);
    list->clearFocus();
    list->setFocus(Qt::BacktabFocusReason);
    settle();

    EXPECT_EQ(firstName->text(), QStringLiteral("Dan"));
    EXPECT_EQ(lastName->text(), QStringLiteral("Fox"));
    EXPECT_FALSE(window->commandButton(QStringLiteral("cmdReplace"))->isEnabled());
    EXPECT_EQ(window->model().state().statusLine, status);
}

} // namespace
} // namespace rostrix::testing
