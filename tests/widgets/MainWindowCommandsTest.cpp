/*
 * Drives the assembled main window through its menus, toolbar, shortcuts, status bar and layout
 * commands, and checks what each command leaves on screen and in the model. The fixture inherits
 * `window`, `extras`, `folder` and `chooser` from `CommandWindowTest`. Tests change model state
 * inside `window->runEvent`, then act through Qt key and mouse clicks, `QAction::trigger` or
 * `extras->runMenuItem`, and read the widgets back. `chooser.answers` lists the files to hand back
 * and `chooser.requests` records what was asked, so a save runs without a real dialog. The last
 * test builds an `ExcelSaveWindow` by itself after `widgetTestApp`, since it needs no main window.
 */
#include "mainwindow/widgets/MainWindowCommands.h"

#include "CommandWindowTest.h"
#include "excel/widgets/ExcelSaveWindow.h"
#include "mainwindow/FakeFileServices.h"
#include "mainwindow/MenuModel.h"
#include "mainwindow/RosterEditor.h"
#include "mainwindow/widgets/MainToolBar.h"
#include "mainwindow/widgets/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

class MainWindowCommandsTest : public CommandWindowTest {
protected:
    // Looks in the menu bar's children first and falls back to `extras->menuAction`, so items kept
    // outside the menu bar are found by the same name.
    QAction* action(const QString& name) {
        QAction* found = window->menuBar()->findChild<QAction*>(name);
        if (found == nullptr)
            found = extras->menuAction(name);
        return found;
    }
};

// Every entry of `MenuModel::items()` must exist as an action whose separator flag, caption,
// shortcut, enabled, visible and checked states match the model; separators are not compared on
// caption.
TEST_F(MainWindowCommandsTest, EveryMenuItemHasItsCaptionShortcutAndInitialState) {
    for (const MenuItem& item : MenuModel::items()) {
        QAction* found = action(item.name);
        ASSERT_NE(found, nullptr) << item.name.toStdString();
        EXPECT_EQ(found->isSeparator(), item.separator) << item.name.toStdString();
        if (!item.separator) {
            EXPECT_EQ(found->text(), item.caption) << item.name.toStdString();
        }
        // PortableText gives a platform-independent string such as "Ctrl+S", so the model can
        // store shortcuts as plain text.
        EXPECT_EQ(found->shortcut().toString(QKeySequence::PortableText), item.shortcut)
            << item.name.toStdString();
        // Qt counts a hidden action as disabled.
        EXPECT_EQ(found->isEnabled(), item.enabled && item.visible) << item.name.toStdString();
        EXPECT_EQ(found->isVisible(), item.visible) << item.name.toStdString();
        EXPECT_EQ(found->isChecked(), item.checked) << item.name.toStdString();
    }
    // The menu bar's own actions are the top-level menus, read in order with their mnemonic
    // ampersands.
    QStringList menus;
    for (QAction* top : window->menuBar()->actions())
        menus.append(top->text());
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                  QStringLiteral("&View"), QStringLiteral("Sc&ores"),
                                  QStringLiteral("&Help")}));
}

// Separators are written as "|" so the joined string shows the grouping; every real button must
// have its text as tooltip and a non-null icon.
TEST_F(MainWindowCommandsTest, ToolbarHasItsButtonsInOrderWithHints) {
    MainToolBar* toolbar = window->findChild<MainToolBar*>(QStringLiteral("tbToolBar"));
    ASSERT_NE(toolbar, nullptr);
    QStringList shown;
    for (QAction* button : toolbar->actions()) {
        shown.append(button->isSeparator() ? QStringLiteral("|") : button->text());
        if (!button->isSeparator()) {
            EXPECT_EQ(button->toolTip(), button->text());
            EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
        }
    }
    EXPECT_EQ(shown.join(QLatin1Char(' ')),
              QStringLiteral("New Open Save | Print | Cut Copy Paste | Options"));
}

// Ctrl+S asks for a file only while the roster has none; once saved, it
// writes to that file without a chooser and the title follows it.
TEST_F(MainWindowCommandsTest, CtrlSAsksForANewRosterThenWritesToItsFile) {
    // Held by reference so the dirty flag can be read again after each save.
    MainFormState& state = window->model().state();
    window->runEvent([&] {
        // These two fields make up the proposed file name checked below: "Spring Cup" and "Open"
        // give "Spring Cup-Open.rx2".
        window->model().contestTextEdited(0, QStringLiteral("Spring Cup"));
        window->model().contestTextEdited(1, QStringLiteral("Open"));
        window->model().roster().addPilot(QStringLiteral("A01"), QStringLiteral("Ann"),
                                          QStringLiteral("Lee"), QStringLiteral("None"));
        window->model().roster().rebuildPilotList();
        // Marks the pilot list dirty, so each save is expected to clear it.
        state.PilotListChanged = true;
    });
    const QString target = folder.filePath(QStringLiteral("cup.rx2"));
    // Only one answer is supplied, matching the single request this test expects.
    chooser.answers = {target};
    // Ctrl+S is delivered as a window shortcut, so the window must be active for the key click to
    // reach it.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests.first().proposedName, QStringLiteral("Spring Cup-Open.rx2"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A saved pilot line is quoted and ends in CRLF, in the same text the list shows.
    EXPECT_TRUE(saved.readAll().contains("\"[A01] - {None} - Ann Lee\"\r\n"));
    saved.close();
    EXPECT_FALSE(state.PilotListChanged);
    // The title shows only the file name, not the folder it sits in.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rostrix V2 - cup.rx2"));

    window->runEvent([&] {
        window->model().roster().addPilot(QStringLiteral("A01"), QStringLiteral("Bo"),
                                          QStringLiteral("Ray"), QStringLiteral("None"));
        window->model().roster().rebuildPilotList();
        state.PilotListChanged = true;
    });
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // Still one request: with a file already set, the second Ctrl+S writes straight to it.
    EXPECT_EQ(chooser.requests.size(), 1);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Bo Ray"));
    EXPECT_FALSE(state.PilotListChanged);
    EXPECT_TRUE(window->statusPanel()->text().startsWith(QStringLiteral("Pilots saved to ")))
        << window->statusPanel()->text().toStdString();
}

// The selection covers "ith" of "Smithers"; a normal paste would give "SmLeeers", so "Lee" proves
// the shortcut replaces the whole field.
TEST_F(MainWindowCommandsTest, PasteShortcutReplacesTheWholeField) {
    auto* lastName = window->findChild<QLineEdit*>(QStringLiteral("txtLastName"));
    ASSERT_NE(lastName, nullptr);
    lastName->setText(QStringLiteral("Smithers"));
    QApplication::setActiveWindow(window.get());
    lastName->setFocus();
    lastName->setSelection(2, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("Lee"));
    QTest::keyClick(lastName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lastName->text(), QStringLiteral("Lee"));
}

// The date panel must match the clock service's short date, and the View item toggles both the bar
// and its own check mark.
TEST_F(MainWindowCommandsTest, StatusBarHasThreePanelsWithDateAndTime) {
    const QLabel* status = window->statusPanel();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(extras->datePanel()->text().isEmpty());
    EXPECT_FALSE(extras->timePanel()->text().isEmpty());
    EXPECT_EQ(extras->datePanel()->text(), window->model().services().clock.todayShortDate());

    // The status bar toggle hides and shows it.
    extras->runMenuItem(QStringLiteral("mnuViewStatusBar"));
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_FALSE(action(QStringLiteral("mnuViewStatusBar"))->isChecked());
    // A second run of the same item restores the bar.
    extras->runMenuItem(QStringLiteral("mnuViewStatusBar"));
    EXPECT_TRUE(window->statusBar()->isVisible());
}

TEST_F(MainWindowCommandsTest, ToolbarToggleHidesItAndKeepsTheWindowSize) {
    // Height is compared after each toggle, so hiding the toolbar must neither shrink nor grow the
    // window.
    const int height = window->height();
    extras->runMenuItem(QStringLiteral("mnuViewToolbar"));
    EXPECT_FALSE(extras->toolBar()->isVisible());
    EXPECT_EQ(window->height(), height);
    extras->runMenuItem(QStringLiteral("mnuViewToolbar"));
    EXPECT_TRUE(extras->toolBar()->isVisible());
    EXPECT_EQ(window->height(), height);
}

TEST_F(MainWindowCommandsTest, WideLayoutWidensTheOutputAndMovesTheCommandPanel) {
    QGroupBox* output = window->widgets().panel(QStringLiteral("OUTPUT"));
    QGroupBox* buttons = window->widgets().panel(QStringLiteral("BUTTON"));
    ASSERT_NE(output, nullptr);
    ASSERT_NE(buttons, nullptr);
    // The window takes its first size once it is up.
    QTest::qWait(100);
    // The panels sit in different splitter panes: compared on the window,
    // as far as they are seen (the edit panels scroll in a short window).
    const auto onWindow = [&](const QWidget* panel) {
        // `visibleRegion` is in the panel's own coordinates; shifting it by the panel's origin
        // mapped onto the window gives the seen part in window coordinates.
        return panel->visibleRegion().boundingRect().translated(
            panel->mapTo(window.get(), QPoint()));
    };
    const QRect normalOutput = onWindow(output);
    const QRect normalButtons = onWindow(buttons);
    const int normalWidth = window->width();

    // Taken before the switch, so the wide info log can be shown to be wider.
    const int normalInfoWidth = window->findChild<QWidget*>(QStringLiteral("txtInfo"))->width();
    extras->runMenuItem(QStringLiteral("mnuWideLayout"));
    QTest::qWait(50);
    EXPECT_TRUE(action(QStringLiteral("mnuWideLayout"))->isChecked());
    EXPECT_GT(output->width(), normalOutput.width());
    // Wider where the screen has the room (the test screen may not).
    EXPECT_GE(window->width(), normalWidth);
    const int wideWidth = window->width();
    // A smaller y means the command panel has moved up, away from beside the output, and it must
    // not overlap it.
    EXPECT_LT(onWindow(buttons).y(), normalButtons.y());
    EXPECT_FALSE(onWindow(buttons).intersects(onWindow(output)));
    // Every round grid is as wide as the info log when its tab is shown.
    const QWidget* info = window->findChild<QWidget*>(QStringLiteral("txtInfo"));
    const int infoWidth = info->width();
    EXPECT_GT(infoWidth, normalInfoWidth);
    // At least two rounds are needed; tab index `round` shows the grid named "MatrixGrid(round)",
    // and index 0 is the text window.
    const int rounds = window->model().state().tbsMain.roundCount();
    ASSERT_GE(rounds, 2);
    for (int round = 1; round <= rounds; ++round) {
        window->widgets().tbsMain->setCurrentIndex(round);
        // Lets the tab switch show the grid and lay it out before its width is read.
        QApplication::processEvents();
        const auto grids =
            window->findChildren<QWidget*>(QStringLiteral("MatrixGrid(%1)").arg(round));
        ASSERT_EQ(grids.size(), 1);
        EXPECT_EQ(grids.first()->width(), infoWidth) << round;
    }

    extras->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_FALSE(action(QStringLiteral("mnuWideLayout"))->isChecked());
    QTest::qWait(50);
    // The test screen (800 wide) is narrower than the wide layout's
    // smallest window, which the window keeps: the panels are back in
    // their normal places, the command panel right of the output.
    EXPECT_LE(window->width(), wideWidth);
    EXPECT_EQ(onWindow(output).left(), normalOutput.left());
    EXPECT_EQ(onWindow(buttons).y(), onWindow(output).y());
    // `right()` is the output's last pixel, so +1 is the first pixel past it and 6 is the gap: an
    // output ending at x=400 puts the command panel at 407.
    EXPECT_EQ(onWindow(buttons).left(), onWindow(output).right() + 1 + 6);
}

// The zero-time timer fires inside the message box's own event loop, reads its text and clicks
// Cancel. If no modal box is up, `asked` stays empty and the final check fails.
TEST_F(MainWindowCommandsTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow) {
    window->runEvent([&] { window->model().state().PilotListChanged = true; });
    QString asked;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    window->close();
    // Cancel refuses the close, so the window is still shown.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(asked.startsWith(QStringLiteral("You have made changes to you Pilots list.")))
        << asked.toStdString();
}

// The whole window as the program builds it: every text of a panel is seen whole.
TEST_F(MainWindowCommandsTest, ControlsOfAPanelNeitherOverlapNorLeaveIt) {
    // Lets pending layout and show events run before geometries are read.
    QTest::qWait(0);
    // Checks each visible group box and its visible direct children. Each child must lie inside
    // the panel, and each label must fit its text. Wrapped labels are checked by `heightForWidth`,
    // others by the width of their size hint.
    for (const QGroupBox* panel : window->findChildren<QGroupBox*>()) {
        if (!panel->isVisible())
            continue;
        QList<const QWidget*> controls;
        for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                controls.append(child);
        const std::string tag = panel->property("tag").toString().toStdString();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget* control = controls[i];
            const std::string name = control->objectName().toStdString();
            EXPECT_TRUE(panel->rect().contains(control->geometry())) << tag << " " << name;
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(label->width()), label->height())
                        << label->text().toStdString();
                else
                    EXPECT_LE(label->sizeHint().width(), label->width())
                        << label->text().toStdString();
            }
            // Starting at i+1 compares each pair of controls once.
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(control->geometry().intersects(controls[j]->geometry()))
                    << tag << " " << name << " / " << controls[j]->objectName().toStdString();
        }
    }
}

// After four pilots and a Generate, both card views must switch from a round tab back to the text
// window and hide the round's grid.
TEST_F(MainWindowCommandsTest, CardViewsShowTheInfoLogInsteadOfTheRoundOnScreen) {
    window->runEvent([&] {
        RosterEditor& roster = window->model().roster();
        for (const QString& frequency : {QStringLiteral("A01"), QStringLiteral("B02"),
                                         QStringLiteral("C03"), QStringLiteral("D04")})
            roster.addPilot(frequency, QStringLiteral("Pilot"), frequency, QStringLiteral("None!"));
        roster.rebuildPilotList();
    });
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    auto* tabs = window->findChild<QTabBar*>(QStringLiteral("tbsMain"));
    auto* info = window->findChild<QPlainTextEdit*>(QStringLiteral("txtInfo"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(info, nullptr);
    for (const QString& item :
         {QStringLiteral("mnuViewHeatCard"), QStringLiteral("mnuViewRoundCard")}) {
        // Reset to round 2 before each item, so each one's switch to tab 0 is seen on its own.
        tabs->setCurrentIndex(2);
        // Precondition: while a round tab is shown, the info log is hidden.
        ASSERT_FALSE(info->isVisible()) << item.toStdString();
        action(item)->trigger();
        EXPECT_EQ(tabs->currentIndex(), 0) << item.toStdString();
        EXPECT_TRUE(info->isVisible()) << item.toStdString();
        EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("MatrixGrid(2)"))->isVisible())
            << item.toStdString();
    }
}

// A message that ends in a long line (a failed Generate's hint, the pilots
// a load left out) keeps the Text Window at the start of its lines: the last
// line is scrolled into view, but not sideways to its end, which would hide
// the beginning of every line above it.
TEST_F(MainWindowCommandsTest, TheTextWindowShowsTheLastLineFromItsStart) {
    auto* info = window->findChild<QPlainTextEdit*>(QStringLiteral("txtInfo"));
    ASSERT_NE(info, nullptr);
    QString text;
    // Sixty lines force a vertical scroll; the last line of 400 extra characters has no line break
    // and forces a horizontal one.
    for (int line = 1; line <= 60; ++line)
        text += QStringLiteral("Line %1 of the message\r\n").arg(line);
    text += QStringLiteral("The last line is far wider than the Text Window: ") +
            QString(400, QLatin1Char('x'));
    window->runEvent([&] {
        window->model().state().setInfoText(text);
        window->model().state().showInfoEnd();
    });
    QApplication::processEvents();
    ASSERT_TRUE(info->isVisible());
    // Without a horizontal range, the value-0 check below would pass trivially.
    ASSERT_GT(info->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(info->horizontalScrollBar()->value(), 0);
    // The last line is still in view.
    const QRect lastLine = info->cursorRect();
    EXPECT_GE(lastLine.top(), 0);
    EXPECT_LT(lastLine.top(), info->viewport()->height());
    EXPECT_GT(info->verticalScrollBar()->value(), 0);
}

TEST(ExcelSaveWindowTest, ShowsCaptionMessageFileAndBars) {
    widgetTestApp();
    ExcelSaveWindow window;
    window.start(QStringLiteral("Generating Excel Spread Sheet"),
                 QStringLiteral("Please wait.\r\n\r\nGenerating Exel WorkBook"),
                 QStringLiteral("/c/Spring Cup-B.xlsx"));
    EXPECT_EQ(window.objectName(), QStringLiteral("frmExcelSave"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Generating Excel Spread Sheet"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblForm"))->text(),
              QStringLiteral("Please wait.\n\nGenerating Exel WorkBook"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("/c/Spring Cup-B.xlsx"));

    // As the checks show, the second, third and fourth fields set the current bar's maximum, its
    // value and the overall bar's value.
    window.showProgress({0, 12, 5, 35});
    EXPECT_EQ(window.currentBar()->maximum(), 12);
    EXPECT_EQ(window.currentBar()->value(), 5);
    EXPECT_EQ(window.overallBar()->value(), 35);
    // A sheet without steps yet shows an empty bar, not a busy one.
    window.showProgress({0, 0, 0, 100});
    // `QProgressBar` shows a busy indicator when minimum and maximum are both zero, so a maximum
    // above the minimum means a plain empty bar.
    EXPECT_GT(window.currentBar()->maximum(), window.currentBar()->minimum());
    EXPECT_EQ(window.overallBar()->value(), 100);
}

} // namespace
} // namespace rostrix::testing
