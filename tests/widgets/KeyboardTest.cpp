#include "CommandWindowTest.h"
#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/widgets/SpinnerButtons.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The main window worked by keyboard alone: focus moves with Tab, the size
// fields take typing and arrow keys, the grid's places are swapped with
// Space, and every control reads out its own name.
class KeyboardTest : public CommandWindowTest {
protected:
    KeyboardTest() {
        window->activateWindow();
        activated = QTest::qWaitForWindowActive(window.get());
    }

    template <typename T> T* find(const QString& name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QString status() const { return window->model().state().statusLine; }

    void addPilots(int count) {
        window->runEvent([&] {
            RosterEditor& roster = window->model().roster();
            for (int i = 0; i < count; ++i)
                roster.addPilot(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Pilot"), QStringLiteral("No%1").arg(i),
                                QStringLiteral("None!"));
            roster.rebuildPilotList();
        });
    }

    bool activated = false;
};

TEST_F(KeyboardTest, SizeFieldsTakeTheFocusTypingAndArrowKeys) {
    ASSERT_TRUE(activated);
    auto* rounds = find<QLineEdit>(QStringLiteral("txtRounds"));
    rounds->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(rounds->hasFocus());
    rounds->selectAll();
    QTest::keyClicks(rounds, QStringLiteral("5"));
    EXPECT_EQ(window->model().state().txtRounds.text, QStringLiteral("5"));
    // One tab per round beside the Text Window.
    EXPECT_EQ(find<QTabBar>(QStringLiteral("tbsMain"))->count(), 6);

    QTest::keyClick(rounds, Qt::Key_Up);
    EXPECT_EQ(rounds->text(), QStringLiteral("6"));
    QTest::keyClick(rounds, Qt::Key_Down);
    QTest::keyClick(rounds, Qt::Key_Down);
    EXPECT_EQ(rounds->text(), QStringLiteral("4"));

    // A count past 16 bits is typed in full and refused with the field's
    // message, as every other change of the field is checked.
    auto* heats = find<QLineEdit>(QStringLiteral("txtHeats"));
    heats->setFocus(Qt::TabFocusReason);
    heats->selectAll();
    QTest::keyClicks(heats, QStringLiteral("99999"));
    EXPECT_EQ(heats->text(), QStringLiteral("99999"));
    EXPECT_FALSE(status().isEmpty());
    EXPECT_NE(status(), ParameterFields::resetMessage());
}

TEST_F(KeyboardTest, TabGoesFromRosterToEditPanelDetailsSizeGenerateAndOutput) {
    ASSERT_TRUE(activated);
    addPilots(4);
    find<QWidget>(QStringLiteral("lstPilots"))->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 40; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        visited.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    const QStringList expected = {
        QStringLiteral("lstPilots"),         QStringLiteral("txtFirstName"),
        QStringLiteral("txtLastName"),       QStringLiteral("comboFreq"),
        QStringLiteral("comboZone"),         QStringLiteral("txtContestInfo(0)"),
        QStringLiteral("txtContestInfo(3)"), QStringLiteral("txtRounds"),
        QStringLiteral("txtHeats"),          QStringLiteral("txtContestants"),
        QStringLiteral("cmdGenerate"),       QStringLiteral("tbsMain"),
        QStringLiteral("cmdImport"),         QStringLiteral("cmdExit")};
    qsizetype from = 0;
    for (const QString& name : expected) {
        const qsizetype at = visited.indexOf(name, from);
        EXPECT_GE(at, 0) << name.toStdString() << " not reached in order after "
                         << visited.mid(0, from).join(QLatin1Char(' ')).toStdString();
        if (at >= 0)
            from = at + 1;
    }
}

TEST_F(KeyboardTest, EveryControlReadsOutItsOwnName) {
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"txtFirstName", "First Name"},
        {"txtLastName", "Last Name"},
        {"comboFreq", "Frequency"},
        {"comboZone", "Zone"},
        {"txtZone", "New Zone"},
        {"txtRounds", "Rounds"},
        {"txtHeats", "Heats"},
        {"txtContestants", "Contestants / Heat"},
        {"txtContestInfo(0)", "Contest Name"},
        {"txtContestInfo(3)", "Date"},
        {"UpDown2Up", "Increase Rounds"},
        {"UpDown4Down", "Decrease Contestants / Heat"},
        {"lstPilots", "Pilots"},
        {"MatrixGrid(2)", "Round 2"},
    };
    for (const auto& c : cases) {
        QWidget* control = find<QWidget>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(reader, nullptr) << c.control;
        EXPECT_EQ(reader->text(QAccessible::Name), QString::fromLatin1(c.name)) << c.control;
    }
}

TEST_F(KeyboardTest, SpacePicksAPlaceAndSpaceOnAnotherSwapsThemAsADragDoes) {
    ASSERT_TRUE(activated);
    addPilots(12);
    window->runEvent([&] {
        window->model().fields().setRoundsText(QStringLiteral("2"));
        window->model().fields().setHeatsText(QStringLiteral("3"));
    });
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    find<QTabBar>(QStringLiteral("tbsMain"))->setCurrentIndex(1);
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus(Qt::TabFocusReason);
    // The keyboard comes in at the first place and never lands on a heading.
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    const ContestMatrix before = window->model().state().contest.matrix;
    const QString first = grid->item(1, 1)->text();
    const QString second = grid->item(1, 2)->text();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(grid->item(1, 1)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Round 1, Heat No. 1, place 1: ") + first);

    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->pickedPlace().has_value());
    EXPECT_TRUE(status().startsWith(QStringLiteral("Round 1, Heat No. 1, place 1: ") + first +
                                    QStringLiteral(" picked")))
        << status().toStdString();
    // Esc lets go of the pick and leaves the window alone (it presses Exit
    // only when nothing is picked).
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(grid->pickedPlace().has_value());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->model().state().contest.matrix, before);

    // Every pilot has a frequency of his own, so the swap keeps the rules.
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    grid->setCurrentCell(1, 2);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_FALSE(grid->pickedPlace().has_value());
    EXPECT_NE(window->model().state().contest.matrix, before);
    EXPECT_EQ(grid->item(1, 1)->text(), second);
    EXPECT_EQ(grid->item(1, 2)->text(), first);
}

// A double-click on a place, or Enter on it, shows that pilot's day in the
// info log without asking a number; it swaps nothing, leaves a keyboard
// pick alone and does not press the window's default button.
TEST_F(KeyboardTest, DoubleClickOrEnterOnAPlaceShowsThatPilotsDay) {
    ASSERT_TRUE(activated);
    addPilots(12);
    window->runEvent([&] {
        window->model().fields().setRoundsText(QStringLiteral("2"));
        window->model().fields().setHeatsText(QStringLiteral("3"));
    });
    QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    tabs->setCurrentIndex(2);
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(2)"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const ContestMatrix before = window->model().state().contest.matrix;
    const QString pilot = grid->item(2, 3)->text();
    ASSERT_FALSE(pilot.isEmpty());
    const qint16 record = before.at(2, 3, 2);
    ASSERT_NE(record, EmptySlot);
    const QString day = QStringLiteral("Pilot Schedule: ") +
                        window->model().state().contest.pilots[record].name;

    const QPoint centre = grid->visualRect(grid->model()->index(2, 3)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(window->model().state().txtInfo.text.startsWith(day))
        << window->model().state().txtInfo.text.left(80).toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window->model().state().contest.matrix, before);
    EXPECT_FALSE(grid->pickedPlace().has_value());

    // By keyboard: a place picked with Space stays picked while Enter on
    // another place shows its pilot's day; nothing is swapped.
    window->runEvent([&] { window->model().state().setInfoText(QStringLiteral("x")); });
    tabs->setCurrentIndex(2);
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    ASSERT_TRUE(grid->pickedPlace().has_value());
    grid->setCurrentCell(2, 3);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(window->model().state().txtInfo.text.startsWith(day));
    EXPECT_TRUE(grid->pickedPlace().has_value());
    EXPECT_EQ(window->model().state().contest.matrix, before);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace rostrix::testing
