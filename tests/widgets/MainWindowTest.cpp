/*
 * Builds a real `MainWindow`, loads it, gives the frequency picker three entries and shows it.
 * Each test then works the widgets as a user would: typing, clicks on buttons, spinners, tabs and
 * list items, and focus changes. Results are read back from the widgets, the status panel and
 * `window->model().state()`. `addPilot` is the shared path for filling the roster through the edit
 * panel and the Add button. Several tests build on it before checking Generate, list editing or
 * removal.
 */
#include "mainwindow/widgets/MainWindow.h"

#include "WidgetTestApp.h"
#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/widgets/SpinnerButtons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        // The test application must exist before the first widget is built.
        widgetTestApp();
        window = std::make_unique<MainWindow>();
        // Loads the defaults that the default-values test reads back, such as two rounds and two
        // heats.
        window->load();
        // The frequencies the configuration would put into the picker.
        window->runEvent([this] {
            window->model().state().comboFreq.items = {QStringLiteral("A01"), QStringLiteral("B02"),
                                                       QStringLiteral("C03")};
        });
        // Shown so that `isVisible` checks reflect each widget's own state rather than a hidden
        // window.
        window->show();
    }

    // Uses `EXPECT`, not `ASSERT`, so a missing name is reported with the name and the test goes
    // on with a null pointer.
    template <typename T> T* find(const QString& name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Clears both name fields first, since `keyClicks` appends to existing text. `frequency` is a
    // picker index: 0, 1 and 2 select A01, B02 and C03 from the fixture's list.
    void addPilot(const QString& first, const QString& last, int frequency) {
        auto* firstName = find<QLineEdit>(QStringLiteral("txtFirstName"));
        auto* lastName = find<QLineEdit>(QStringLiteral("txtLastName"));
        firstName->clear();
        lastName->clear();
        QTest::keyClicks(firstName, first);
        QTest::keyClicks(lastName, last);
        find<QComboBox>(QStringLiteral("comboFreq"))->setCurrentIndex(frequency);
        QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdAddPilot")), Qt::LeftButton);
    }

    // Owned by the fixture; a new window is built for each test and destroyed with it.
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ControlsCarryTheirNames) {
    for (const QString& name :
         {QStringLiteral("cmdGenerate"), QStringLiteral("cmdAddPilot"),
          QStringLiteral("cmdReplace"), QStringLiteral("cmdClearEntry"),
          QStringLiteral("cmdZoneOk"), QStringLiteral("cmdZoneCancel"), QStringLiteral("cmdImport"),
          QStringLiteral("cmdSave"), QStringLiteral("cmdNew"), QStringLiteral("cmdExportExcel"),
          QStringLiteral("cmdExit")})
        EXPECT_NE(find<QPushButton>(name), nullptr);
    for (const QString& name :
         {QStringLiteral("txtFirstName"), QStringLiteral("txtLastName"), QStringLiteral("txtFreq"),
          QStringLiteral("txtZone"), QStringLiteral("txtRounds"), QStringLiteral("txtHeats"),
          QStringLiteral("txtContestants"), QStringLiteral("txtContestInfo(0)"),
          QStringLiteral("txtContestInfo(3)"), QStringLiteral("txtFileIO(2)")})
        EXPECT_NE(find<QLineEdit>(name), nullptr);
    EXPECT_NE(find<QListWidget>(QStringLiteral("lstPilots")), nullptr);
    EXPECT_NE(find<QComboBox>(QStringLiteral("comboZone")), nullptr);
    EXPECT_NE(find<QTabBar>(QStringLiteral("tbsMain")), nullptr);
    EXPECT_NE(find<QPlainTextEdit>(QStringLiteral("txtInfo")), nullptr);
    EXPECT_NE(find<QLabel>(QStringLiteral("lbllstPilots")), nullptr);
    EXPECT_NE(find<QLabel>(QStringLiteral("lblMatrix")), nullptr);
    EXPECT_NE(find<SpinnerButtons>(QStringLiteral("UpDown3")), nullptr);
    EXPECT_NE(find<RoundGridWidget>(QStringLiteral("MatrixGrid(2)")), nullptr);
    QStringList tags;
    // Panels are identified by their "tag" property, not their object names.
    for (const QGroupBox* panel : window->findChildren<QGroupBox*>())
        tags.append(panel->property("tag").toString());
    EXPECT_TRUE(tags.contains(QStringLiteral("ADDEDIT")));
    EXPECT_TRUE(tags.contains(QStringLiteral("ZONE")));
    // With no file saved yet, the title has no file name after it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rostrix V2"));
}

TEST_F(MainWindowTest, LoadShowsTheDefaultsInTheWidgets) {
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtRounds"))->text(), QStringLiteral("2"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtHeats"))->text(), QStringLiteral("2"));
    // The size fields take typing and the focus.
    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("txtHeats"))->isReadOnly());
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtHeats"))->focusPolicy(), Qt::StrongFocus);
    // Generate stays disabled until pilots are added.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("cmdGenerate"))->isEnabled());
    // Three tabs are the text window plus one per round, matching the two default rounds.
    EXPECT_EQ(find<QTabBar>(QStringLiteral("tbsMain"))->count(), 3);
    EXPECT_EQ(find<QTabBar>(QStringLiteral("tbsMain"))->tabText(0),
              QStringLiteral("  Text Window  "));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("comboZone"))->placeholderText(),
              QStringLiteral("Select a Zone"));
    EXPECT_EQ(window->statusPanel()->text(), QStringLiteral("Matrix has been reset."));
}

// Three pilots with two heats per round give a 3 by 3 grid: row 0 and column 0 hold headers,
// leaving four cells for three pilots.
TEST_F(MainWindowTest, ThreePilotsThroughTheWidgetsThenGenerateFillsTheGrids) {
    addPilot(QStringLiteral("Ann"), QStringLiteral("Lee"), 0);
    addPilot(QStringLiteral("Bob"), QStringLiteral("Ray"), 1);
    addPilot(QStringLiteral("Cy"), QStringLiteral("Moe"), 2);
    auto* list = find<QListWidget>(QStringLiteral("lstPilots"));
    ASSERT_EQ(list->count(), 3);
    // A list line is "[frequency] - {zone} - first last"; pilots added here get the zone "None!".
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("[A01] - {None!} - Ann Lee"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("lbllstPilots"))->text(),
              QStringLiteral("\"3\" pilots loaded."));
    auto* generate = find<QPushButton>(QStringLiteral("cmdGenerate"));
    ASSERT_TRUE(generate->isEnabled());
    // Generate is the default button before the run; Export Excel takes over that role after it.
    EXPECT_TRUE(generate->isDefault());

    QTest::mouseClick(generate, Qt::LeftButton);

    EXPECT_TRUE(
        window->statusPanel()->text().startsWith(QStringLiteral("Matrix generated sucessfully.")));
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Heat No. 1"));
    EXPECT_TRUE(grid->item(0, 1)->font().bold());
    EXPECT_EQ(grid->item(0, 2)->textAlignment(), int(Qt::AlignCenter));
    QStringList pilots;
    for (int row = 1; row < 3; ++row)
        for (int column = 1; column < 3; ++column)
            if (!grid->item(row, column)->text().isEmpty())
                pilots.append(grid->item(row, column)->text());
    // Sorted so the check does not depend on which cell each pilot lands in; the empty fourth cell
    // is skipped.
    pilots.sort();
    EXPECT_EQ(pilots, (QStringList{QStringLiteral("[A01] Ann Lee"), QStringLiteral("[B02] Bob Ray"),
                                   QStringLiteral("[C03] Cy Moe")}));
    // Rows 1 and 2 differ in background: white, then a pale yellow.
    EXPECT_EQ(grid->item(1, 1)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(grid->item(2, 1)->background().color(), QColor(255, 255, 192));
    EXPECT_GT(grid->columnWidth(1), grid->columnWidth(0));
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdExportExcel"))->isDefault());
    EXPECT_FALSE(find<QPlainTextEdit>(QStringLiteral("txtInfo"))->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, SpinnerClickReshapesTheGridsAndTabClickShowsARound) {
    // The rounds spinner goes from 2 to 3, which adds a fourth tab.
    QTest::mouseClick(find<SpinnerButtons>(QStringLiteral("UpDown2"))->upButton(), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtRounds"))->text(), QStringLiteral("3"));
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    ASSERT_EQ(tabs->count(), 4);
    // Selecting tab 3 is mirrored into the model's `tbsMain.selected`, shows round 3's grid and
    // hides the info log.
    tabs->setCurrentIndex(3);
    EXPECT_EQ(window->model().state().tbsMain.selected, 3);
    EXPECT_TRUE(find<RoundGridWidget>(QStringLiteral("MatrixGrid(3)"))->isVisible());
    EXPECT_FALSE(find<QPlainTextEdit>(QStringLiteral("txtInfo"))->isVisible());
    QTest::mouseClick(find<SpinnerButtons>(QStringLiteral("UpDown3"))->downButton(),
                      Qt::LeftButton);
    // Heats drop from 2 to 1, leaving round 1's grid with the header column and one heat column.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtHeats"))->text(), QStringLiteral("1"));
    EXPECT_EQ(find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"))->columnCount(), 2);
}

TEST_F(MainWindowTest, NewZoneSwapsThePanelsAndOkBringsTheEditPanelBack) {
    auto* zones = find<QComboBox>(QStringLiteral("comboZone"));
    // Index 0 of the zone picker swaps the edit panel Frame2(4) for the zone panel Frame2(5).
    zones->setCurrentIndex(0);
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame2(5)"))->isVisible());
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("Frame2(4)"))->isVisible());
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("txtZone")), QStringLiteral("North"));
    // Return in the zone field acts as OK: the new zone becomes current and the edit panel
    // returns.
    QTest::keyClick(find<QLineEdit>(QStringLiteral("txtZone")), Qt::Key_Return);
    EXPECT_EQ(zones->currentText(), QStringLiteral("North"));
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("Frame2(4)"))->isVisible());
}

TEST_F(MainWindowTest, ArrowKeysInTheListEditTheHighlightedPilot) {
    addPilot(QStringLiteral("Ann"), QStringLiteral("Lee"), 0);
    addPilot(QStringLiteral("Bob"), QStringLiteral("Ray"), 1);
    auto* list = find<QListWidget>(QStringLiteral("lstPilots"));
    const QRect first = list->visualItemRect(list->item(0));
    // Clicking the first item loads that pilot into the edit fields.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(find<QLineEdit>(QStringLiteral("txtFirstName"))->text(), QStringLiteral("Ann"));
    // The Down key moves to Bob and also loads him for editing: fields, status text, the model's
    // selection and the Replace button follow.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(window->model().state().lstPilots.selected, 1);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtFirstName"))->text(), QStringLiteral("Bob"));
    EXPECT_EQ(window->statusPanel()->text(),
              QStringLiteral("EDITING Pilot [B02] - {None!} - Bob Ray"));
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdReplace"))->isEnabled());
}

TEST_F(MainWindowTest, FocusInAContestBoxSelectsItsWholeText) {
    // Focus moves, and FocusIn arrives, only in the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* className = find<QLineEdit>(QStringLiteral("txtContestInfo(1)"));
    // Typed text is added to what the field already holds, hence the `endsWith` check.
    QTest::keyClicks(className, QStringLiteral(" Open"));
    // Focus goes elsewhere first, so the selection seen next comes from focus arriving, not from
    // the typing.
    find<QLineEdit>(QStringLiteral("txtContestInfo(0)"))->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(className->hasSelectedText());
    className->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(className->text().endsWith(QStringLiteral(" Open")));
    EXPECT_EQ(className->selectedText(), className->text());
    // The model records the object name of the focused control.
    EXPECT_EQ(window->model().state().focusedControl, QStringLiteral("txtContestInfo(1)"));
}

TEST_F(MainWindowTest, DoubleClickRemovesThePilotFromTheList) {
    addPilot(QStringLiteral("Ann"), QStringLiteral("Lee"), 0);
    addPilot(QStringLiteral("Bob"), QStringLiteral("Ray"), 1);
    auto* list = find<QListWidget>(QStringLiteral("lstPilots"));
    const QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdReplace"))->isEnabled());
    // The double-click is followed by an explicit release, the case that could otherwise start
    // editing the item now under the pointer.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("[B02] - {None!} - Bob Ray"));
    // Ann's name stays in the fields from the first click, though she is no longer in the list.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtFirstName"))->text(), QStringLiteral("Ann"));
    // The release after the double-click did not start editing Bob Ray.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("cmdReplace"))->isEnabled());
}

} // namespace
} // namespace rostrix::testing
