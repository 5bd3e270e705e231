#include "CommandWindowTest.h"
#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/widgets/SpinnerButtons.h"

#include <QAccessible>
#include <QApplication>
#include <functional>
#include <QTimer>
#include <QRadioButton>
#include <QFile>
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

    // Twelve pilots drawn by Generate! into 2 rounds of 3 heats.
    void drawTwelveInTwoRoundsOfThreeHeats() {
        addPilots(12);
        window->runEvent([&] {
            window->model().fields().setRoundsText(QStringLiteral("2"));
            window->model().fields().setHeatsText(QStringLiteral("3"));
        });
        QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    }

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
        QStringLiteral("cmdGenerate"),       QStringLiteral("cmdShowSpash"),
        QStringLiteral("tbsMain"),
        QStringLiteral("cmdImport"),         QStringLiteral("cmdExit")};
    // The scroll area round the edit panels is no stop of its own.
    EXPECT_FALSE(visited.contains(QStringLiteral("scrEditPanels")));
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
    drawTwelveInTwoRoundsOfThreeHeats();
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
    const ContestMatrix before = window->model().document().drawn().matrix;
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
    EXPECT_EQ(window->model().document().drawn().matrix, before);

    // Every pilot has a frequency of his own, so the swap keeps the rules.
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    grid->setCurrentCell(1, 2);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_FALSE(grid->pickedPlace().has_value());
    EXPECT_NE(window->model().document().drawn().matrix, before);
    EXPECT_EQ(grid->item(1, 1)->text(), second);
    EXPECT_EQ(grid->item(1, 2)->text(), first);
}

// A double-click on a place, or Enter on it, shows that pilot's day in the
// info log without asking a number; it swaps nothing, leaves a keyboard
// pick alone and does not press the window's default button.
TEST_F(KeyboardTest, DoubleClickOrEnterOnAPlaceShowsThatPilotsDay) {
    ASSERT_TRUE(activated);
    drawTwelveInTwoRoundsOfThreeHeats();
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    tabs->setCurrentIndex(2);
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(2)"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const ContestMatrix before = window->model().document().drawn().matrix;
    const QString pilot = grid->item(2, 3)->text();
    ASSERT_FALSE(pilot.isEmpty());
    const qint16 record = before.at(2, 3, 2);
    ASSERT_NE(record, EmptySlot);
    const QString day = QStringLiteral("Pilot Schedule: ") +
                        window->model().document().drawn().pilots[record].name;

    const QPoint centre = grid->visualRect(grid->model()->index(2, 3)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(window->model().state().txtInfo.text.startsWith(day))
        << window->model().state().txtInfo.text.left(80).toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window->model().document().drawn().matrix, before);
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
    EXPECT_EQ(window->model().document().drawn().matrix, before);
    EXPECT_TRUE(window->isVisible());
}

// A contest made without the mouse, as a director with only a keyboard
// would: Ctrl+O opens a roster (the question about its frequencies answered
// with Enter), Tab leads to Generate! and Space presses it, Alt+F, D asks
// for the PDF, the arrow keys choose the heat cards and Enter takes them.
TEST_F(KeyboardTest, ARosterToTheHeatCardsPdfWithoutTheMouse) {
    ASSERT_TRUE(activated);
    const QString roster = folder.filePath(QStringLiteral("club.rx2"));
    {
        QFile file(roster);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"Club Day\"\r\n\"F3J\"\r\n\"J. Doe\"\r\n\"6/14/2026\"\r\n"
                   "\"3\"\r\n\"2\"\r\n\"4\"\r\n");
        for (int i = 0; i < 8; ++i)
            file.write(QStringLiteral("\"[A%1] - {None!} - Pilot No%2\"\r\n")
                           .arg(i + 1, 2, 10, QLatin1Char('0'))
                           .arg(i)
                           .toUtf8());
    }
    const QString pdf = folder.filePath(QStringLiteral("heat cards.pdf"));
    chooser.answers = {roster, pdf};
    // Keys for the modal windows the commands open, once they are up.
    QStringList modals;
    const auto onNextModal = [&](const std::function<void(QWidget*)>& keys) {
        auto* poll = new QTimer(window.get());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, keys, &modals] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            poll->stop();
            poll->deleteLater();
            modals.append(modal->objectName() + QLatin1Char(':') + modal->windowTitle());
            // A dialog may show a moment before it takes the focus (a busy
            // machine): the keys go in once it has it, as a user's would.
            EXPECT_TRUE(QTest::qWaitFor(
                [modal] {
                    const QWidget* focused = QApplication::focusWidget();
                    return focused != nullptr && modal->isAncestorOf(focused);
                },
                2000))
                << modal->objectName().toStdString() << " takes the keyboard focus";
            keys(modal);
        });
        poll->start();
    };
    const auto pressOnFocus = [](QWidget* modal, Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr && modal->isAncestorOf(target) ? target : modal, key);
    };

    // The settings know none of the roster's frequencies: Enter takes the
    // question's default answer, adding them.
    onNextModal([&](QWidget* modal) { pressOnFocus(modal, Qt::Key_Return); });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::qWait(50);
    ASSERT_EQ(window->model().state().lstPilots.items.size(), 8) << status().toStdString();
    ASSERT_EQ(modals.size(), 1);
    // The window manager gives the window back its activation (the
    // offscreen platform has none to do it).
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QWidget* generate = window->commandButton(QStringLiteral("cmdGenerate"));
    for (int i = 0; i < 40 && QApplication::focusWidget() != generate; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), generate);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(window->model().document().drawn().hasMatrix()) << status().toStdString();

    // The printout dialog: Down moves the choice to the heat cards, Enter
    // takes it; the file chooser gives the PDF's name.
    bool heatCardsChosen = false;
    onNextModal([&](QWidget* modal) {
        auto* heatCards = modal->findChild<QRadioButton*>(QStringLiteral("optPrintoutHeatCards"));
        for (int i = 0; i < 20 && heatCards != nullptr && !heatCards->isChecked(); ++i)
            pressOnFocus(modal, Qt::Key_Down);
        heatCardsChosen = heatCards != nullptr && heatCards->isChecked();
        pressOnFocus(modal, Qt::Key_Return);
    });
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
    QTest::keyClick(menu, Qt::Key_D);
    QTest::qWait(50);
    EXPECT_TRUE(heatCardsChosen);
    ASSERT_EQ(modals.size(), 2);
    EXPECT_TRUE(modals[1].startsWith(QStringLiteral("frmPrintout:"))) << modals[1].toStdString();

    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << status().toStdString();
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("PDF saved as "))) << status().toStdString();
    ASSERT_EQ(chooser.requests.size(), 2);
    EXPECT_TRUE(chooser.requests[1].proposedName.contains(QStringLiteral("Heat"), Qt::CaseInsensitive))
        << chooser.requests[1].proposedName.toStdString();
}

} // namespace
} // namespace rostrix::testing
