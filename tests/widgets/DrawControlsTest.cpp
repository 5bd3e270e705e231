#include "mainwindow/widgets/DrawControls.h"

#include "CommandWindowTest.h"
#include "display/PaletteTint.h"
#include "display/widgets/RoundGridWidget.h"
#include "draw/widgets/MeetingsTableWidget.h"
#include "mainwindow/FakeFileServices.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/FormWidgets.h"
#include "mainwindow/widgets/MainWindowCommands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QPalette>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The main window with 24 pilots (frequency pairs) generated into 6 rounds
// of 4 heats.
class DrawControlsTest : public CommandWindowTest {
protected:
    DrawControlsTest() {
        window->runEvent([&] {
            RosterEditor& roster = window->model().roster();
            for (int i = 0; i < 24; ++i)
                roster.addPilot(QStringLiteral("A%1").arg(i / 2, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Pilot"), QStringLiteral("No%1").arg(i),
                                QStringLiteral("None!"));
            roster.rebuildPilotList();
            window->model().fields().setRoundsText(QStringLiteral("6"));
            window->model().fields().setHeatsText(QStringLiteral("4"));
        });
        controls().model().setBudget(400'000);
    }

    DrawControls& controls() { return extras->drawControls(); }
    template <typename T> T* find(const QString& name) { return window->findChild<T*>(name); }
    QString status() { return window->model().state().statusLine; }

    void generate() {
        QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    }
    // Waits for the balancing thread to end, at most a minute.
    bool waitForBalance() {
        QElapsedTimer timer;
        timer.start();
        while (controls().balancing() && timer.elapsed() < 60000)
            QTest::qWait(20);
        return !controls().balancing();
    }

    // The meeting count of the first two pilots of heat 1 of round 1.
    int meetingsOfHeatOneLeaders(MeetingsTableWidget* table) {
        const ContestMatrix& m = window->model().document().drawn().matrix;
        return table->item(m.at(1, 1, 1), m.at(1, 1, 2))->text().toInt();
    }
};

TEST_F(DrawControlsTest, BalanceWaitsForAMatrixThenBalancesOffTheWindowThread) {
    auto* balance = find<QPushButton>(QStringLiteral("cmdBalance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_FALSE(balance->isEnabled());
    EXPECT_FALSE(extras->menuAction(QStringLiteral("mnuViewBalance"))->isEnabled());
    generate();
    ASSERT_TRUE(balance->isEnabled());
    const ContestMatrix generated = window->model().document().drawn().matrix;

    QTest::mouseClick(balance, Qt::LeftButton);
    EXPECT_TRUE(controls().balancing());
    EXPECT_TRUE(status().startsWith(QStringLiteral("Balancing the draw (seed ")))
        << status().toStdString();
    EXPECT_TRUE(find<QProgressBar>(QStringLiteral("prgBalance"))->isVisible());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdCancelBalance"))->isVisible());
    EXPECT_FALSE(window->commandButton(QStringLiteral("cmdGenerate"))->isEnabled());
    ASSERT_TRUE(waitForBalance());

    EXPECT_TRUE(status().startsWith(QStringLiteral("Draw balanced: SD ")))
        << status().toStdString();
    EXPECT_NE(window->model().document().drawn().matrix, generated);
    EXPECT_FALSE(find<QProgressBar>(QStringLiteral("prgBalance"))->isVisible());
    EXPECT_TRUE(window->commandButton(QStringLiteral("cmdGenerate"))->isEnabled());
    EXPECT_TRUE(balance->isEnabled());
}

// With the status bar hidden the progress, what runs and Cancel still
// show, under the output, and Cancel still stops the work.
TEST_F(DrawControlsTest, ProgressAndCancelShowWithTheStatusBarHidden) {
    generate();
    extras->runMenuItem(QStringLiteral("mnuViewStatusBar"));
    ASSERT_FALSE(window->statusBar()->isVisible());
    controls().model().setBudget(2'000'000'000);
    const ContestMatrix generated = window->model().document().drawn().matrix;
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdBalance")), Qt::LeftButton);
    auto* cancel = find<QPushButton>(QStringLiteral("cmdCancelBalance"));
    EXPECT_TRUE(find<QProgressBar>(QStringLiteral("prgBalance"))->isVisible());
    ASSERT_TRUE(cancel->isVisible());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("lblProgress"))->text().startsWith(
        QStringLiteral("Balancing the draw")));
    const QWidget* output = window->widgets().panel(QStringLiteral("OUTPUT"));
    EXPECT_TRUE(output->isAncestorOf(cancel));
    EXPECT_TRUE(output->rect().contains(QRect(cancel->mapTo(output, QPoint()), cancel->size())));
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitForBalance());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(window->model().document().drawn().matrix, generated);
}

// Answers the next message box with `button` and notes its text.
void answerNextBox(QMessageBox::StandardButton button, QString* asked) {
    QTimer::singleShot(0, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->button(button) == nullptr)
            return;
        *asked = box->text();
        box->button(button)->click();
    });
}

TEST_F(DrawControlsTest, EscAfterABalanceAsksAboutTheContestAndCancelKeepsTheWindow) {
    generate();
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdBalance")), Qt::LeftButton);
    ASSERT_TRUE(waitForBalance());
    window->runEvent([&] { window->model().state().PilotListChanged = false; });
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1Char('*')))
        << window->windowTitle().toStdString();
    const ContestMatrix balanced = window->model().document().drawn().matrix;

    // A click on a grid cell, then Esc, as a director would.
    auto* grid = find<RoundGridWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_NE(grid, nullptr);
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QString asked;
    answerNextBox(QMessageBox::Cancel, &asked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The contest has changes that are not saved")))
        << asked.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->model().document().drawn().matrix, balanced);

    // The close box asks the same; Don't Save lets the window close.
    asked.clear();
    answerNextBox(QMessageBox::Cancel, &asked);
    window->close();
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_TRUE(window->isVisible());
    answerNextBox(QMessageBox::Discard, &asked);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DrawControlsTest, CancelKeepsTheMatrixAsItWas) {
    generate();
    controls().model().setBudget(2'000'000'000);
    const ContestMatrix generated = window->model().document().drawn().matrix;
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdBalance")), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdCancelBalance")), Qt::LeftButton);
    ASSERT_TRUE(waitForBalance());
    EXPECT_EQ(status(), QStringLiteral("Balancing cancelled; the matrix is as it was."));
    EXPECT_EQ(window->model().document().drawn().matrix, generated);
}

TEST_F(DrawControlsTest, DrawFairnessWritesTheReportIntoTheTextWindow) {
    generate();
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    tabs->setCurrentIndex(2);
    extras->menuAction(QStringLiteral("mnuViewFairness"))->trigger();
    EXPECT_EQ(tabs->currentIndex(), 0);
    const QString text = find<QPlainTextEdit>(QStringLiteral("txtInfo"))->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Draw Fairness\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pairs that may meet: 264")));
}

// Answers the "Redraw from round" question with a given round.
class RoundAnswer : public IntegerInputService {
public:
    std::optional<int> askInteger(const IntegerRequest&) override { return round; }
    std::optional<int> round;
};

TEST_F(DrawControlsTest, BalanceIsUndoneAndRedoneAndRecordedWithItsSeed) {
    generate();
    const ContestMatrix generated = window->model().document().drawn().matrix;
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdBalance")), Qt::LeftButton);
    ASSERT_TRUE(waitForBalance());
    const ContestMatrix balanced = window->model().document().drawn().matrix;
    ASSERT_NE(balanced, generated);
    const Contest contest = window->model().document().contestToSave();
    ASSERT_EQ(contest.steps.size(), 2);
    EXPECT_EQ(contest.steps[1].kind, DrawStep::Kind::Balance);
    EXPECT_NE(contest.steps[1].seed, 0u);
    EXPECT_TRUE(status().endsWith(QStringLiteral("Seed %1.").arg(contest.steps[1].seed)))
        << status().toStdString();

    QAction* undo = extras->menuAction(QStringLiteral("mnuEditUndo"));
    ASSERT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    undo->trigger();
    EXPECT_EQ(window->model().document().drawn().matrix, generated);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Undone: Balance   SD ")))
        << status().toStdString();
    EXPECT_EQ(window->model().document().contestToSave().steps.size(), 1);
    extras->menuAction(QStringLiteral("mnuEditRedo"))->trigger();
    EXPECT_EQ(window->model().document().drawn().matrix, balanced);
}

TEST_F(DrawControlsTest, MeetingsTabAppearsAfterADrawAndShowsTheCountsInThePlaceOfTheGrids) {
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    EXPECT_NE(tabs->tabText(tabs->count() - 1), QStringLiteral("  Meetings  "));
    generate();
    ASSERT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("  Meetings  "));
    EXPECT_EQ(tabs->count(), 8); // Text Window, six rounds, Meetings
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* table = find<MeetingsTableWidget>(QStringLiteral("grdMeetings"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    auto* frames = find<QStackedWidget>(QStringLiteral("fraMain"));
    EXPECT_TRUE(frames->currentWidget()->isAncestorOf(table));
    // The legend under the table says what each colour means.
    auto* legend = find<QLabel>(QStringLiteral("lblMeetingsLegend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(legend->text().contains(QStringLiteral("never met")));
    EXPECT_TRUE(legend->text().contains(QStringLiteral("can never meet")));
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    ASSERT_EQ(table->rowCount(), 24);
    // Pilots 0 and 1 share a frequency: their cell is greyed, not counted.
    EXPECT_EQ(table->item(0, 1)->background().color(),
              MeetingsTableWidget::colourOf(MeetingsTable::Mark::NotCounted));
    // Every count is what the matrix says; pairs never met are coloured.
    const MeetingsTable counts = controls().model().meetings();
    int never = 0;
    for (int a = 0; a < 24; ++a)
        for (int b = 0; b < 24; ++b) {
            if (a == b)
                continue;
            EXPECT_EQ(table->item(a, b)->text().toInt(), counts.count(a, b));
            if (counts.mark(a, b) == MeetingsTable::Mark::Never) {
                ++never;
                EXPECT_EQ(table->item(a, b)->background().color(),
                          MeetingsTableWidget::colourOf(MeetingsTable::Mark::Never));
            }
        }
    EXPECT_GT(never, 0); // 6 rounds of 6 cannot bring 24 pilots all together
    // Another tab brings its own frame back, and Draw Fairness leaves the table.
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("MatrixGrid(1)"))->isVisible());
    tabs->setCurrentIndex(tabs->count() - 1);
    extras->menuAction(QStringLiteral("mnuViewFairness"))->trigger();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(find<QPlainTextEdit>(QStringLiteral("txtInfo"))->isVisible());
}

// The palette with dark window, base and button colours under white text.
QPalette darkened(QPalette palette) {
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

// The light tints of the grids and the Meetings tab under a dark palette
// would leave the light text unreadable: every coloured cell keeps a
// readable contrast with the palette's text, and plain cells are the base.
TEST_F(DrawControlsTest, DarkPalettesKeepTheGridsAndTheMeetingsReadable) {
    window->setPalette(darkened(QPalette()));
    generate();
    const auto readable = [&](const QTableWidget* grid) {
        int coloured = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem* cell = grid->item(row, column);
                if (cell == nullptr || cell->background().style() == Qt::NoBrush)
                    continue;
                const QColor c = cell->background().color();
                const double contrast = PaletteTint::contrast(
                    {c.red(), c.green(), c.blue()}, {255, 255, 255});
                EXPECT_GE(contrast, PaletteTint::ReadableContrast)
                    << grid->objectName().toStdString() << " " << row << "," << column;
                ++coloured;
            }
        return coloured;
    };
    auto* roundGrid = window->findChild<QTableWidget*>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_NE(roundGrid, nullptr);
    EXPECT_GT(readable(roundGrid), 0);
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* table = find<MeetingsTableWidget>(QStringLiteral("grdMeetings"));
    EXPECT_GT(readable(table), 0);
    EXPECT_NE(table->item(0, 1)->background().color(),
              MeetingsTableWidget::colourOf(MeetingsTable::Mark::NotCounted));
    if (const QByteArray shot = qgetenv("ROSTRIX_SHOT_DIR"); !shot.isEmpty())
        window->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/dark-meetings.png"));
}

// The desktop switching to a dark palette while the program runs: the
// grids, the Meetings table and its legend take readable shades at once,
// and take their light colours back when the light palette returns.
TEST_F(DrawControlsTest, APaletteChangeWhileRunningRecoloursTheGridsTheMeetingsAndTheLegend) {
    generate();
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* table = find<MeetingsTableWidget>(QStringLiteral("grdMeetings"));
    auto* legend = find<QLabel>(QStringLiteral("lblMeetingsLegend"));
    auto* grid = find<QTableWidget>(QStringLiteral("MatrixGrid(1)"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(legend, nullptr);
    ASSERT_NE(grid, nullptr);
    // A pair never met, and a grid cell with a tint of its own.
    const MeetingsTable counts = controls().model().meetings();
    QPoint never(-1, -1);
    for (int a = 0; a < counts.size() && never.x() < 0; ++a)
        for (int b = 0; b < counts.size(); ++b)
            if (counts.mark(a, b) == MeetingsTable::Mark::Never) {
                never = {a, b};
                break;
            }
    ASSERT_GE(never.x(), 0);
    QPoint tinted(-1, -1);
    for (int row = 1; row < grid->rowCount() && tinted.x() < 0; ++row)
        for (int column = 1; column < grid->columnCount(); ++column)
            if (grid->item(row, column)->background().style() != Qt::NoBrush) {
                tinted = {column, row};
                break;
            }
    ASSERT_GE(tinted.x(), 0);
    const auto neverColour = [&] { return table->item(never.x(), never.y())->background().color(); };
    const auto gridColour = [&] { return grid->item(tinted.y(), tinted.x())->background().color(); };
    const QColor lightNever = neverColour();
    const QColor lightGrid = gridColour();
    const QString lightLegend = legend->text();
    EXPECT_EQ(lightNever, MeetingsTableWidget::colourOf(MeetingsTable::Mark::Never));

    const QPalette light = QApplication::palette();
    struct Restore {
        QPalette palette;
        ~Restore() { QApplication::setPalette(palette); }
    } restore{light};
    QApplication::setPalette(darkened(light));
    QApplication::processEvents();
    const auto readableOnDark = [](const QColor& c) {
        return PaletteTint::contrast({c.red(), c.green(), c.blue()}, {255, 255, 255}) >=
               PaletteTint::ReadableContrast;
    };
    EXPECT_NE(neverColour(), lightNever);
    EXPECT_TRUE(readableOnDark(neverColour())) << neverColour().name().toStdString();
    EXPECT_EQ(neverColour(), table->shownColourOf(MeetingsTable::Mark::Never));
    EXPECT_NE(gridColour(), lightGrid);
    EXPECT_TRUE(readableOnDark(gridColour())) << gridColour().name().toStdString();
    // The legend's swatches are the table's colours as now shown.
    EXPECT_NE(legend->text(), lightLegend);
    EXPECT_TRUE(legend->text().contains(neverColour().name())) << legend->text().toStdString();

    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_EQ(neverColour(), lightNever);
    EXPECT_EQ(gridColour(), lightGrid);
    EXPECT_EQ(legend->text(), lightLegend);
}

TEST_F(DrawControlsTest, ASwapAndItsUndoRefreshTheMeetingsAndTheFairnessReport) {
    generate();
    auto* tabs = find<QTabBar>(QStringLiteral("tbsMain"));
    extras->menuAction(QStringLiteral("mnuViewFairness"))->trigger();
    auto* info = find<QPlainTextEdit>(QStringLiteral("txtInfo"));
    const QString report = info->toPlainText();
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* table = find<MeetingsTableWidget>(QStringLiteral("grdMeetings"));
    const ContestMatrix before = window->model().document().drawn().matrix;
    const int leaders = meetingsOfHeatOneLeaders(table);
    ASSERT_GT(leaders, 0);

    // The second pilot of heat 1 goes to heat 2 (pilots 2k and 2k+1 share
    // a frequency, so look for a partner that keeps the rule).
    HandSwap::Result result;
    for (int slot = 1; slot <= 6 && !result.accepted; ++slot)
        window->runEvent([&] {
            result = window->model().contest().swapPlaces(1, {1, 2}, {2, slot});
        });
    ASSERT_TRUE(result.accepted);
    // The status line gives the swap and the draw's figures after it.
    EXPECT_TRUE(status().startsWith(result.message + QStringLiteral("   SD ")))
        << status().toStdString();
    const GeneratedContest& swapped = window->model().document().drawn();
    const FairnessReport figures =
        FairnessReport::measure(DrawLayout::fromMatrix(swapped.matrix),
                                DrawRoster::fromPilots(swapped.pilots, {}, ZoneMode::None));
    EXPECT_TRUE(status().endsWith(QStringLiteral("never met %1.").arg(figures.neverMet)))
        << status().toStdString();
    const int firstOfHeat1 = before.at(1, 1, 1);
    const int secondOfHeat1 = before.at(1, 1, 2);
    const int after = table->item(firstOfHeat1, secondOfHeat1)->text().toInt();
    EXPECT_EQ(after, leaders - 1);
    EXPECT_EQ(after, controls().model().meetings().count(firstOfHeat1, secondOfHeat1));
    // The report in the Text Window follows the new matrix.
    EXPECT_TRUE(info->toPlainText().startsWith(QStringLiteral("Draw Fairness\n")));
    EXPECT_EQ(window->model().state().txtInfo.text.startsWith(QStringLiteral("Draw Fairness")),
              true);

    extras->menuAction(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(window->model().document().drawn().matrix, before);
    EXPECT_EQ(info->toPlainText(), report);
    tabs->setCurrentIndex(tabs->count() - 1);
    EXPECT_EQ(table->item(firstOfHeat1, secondOfHeat1)->text().toInt(), leaders);
}

TEST_F(DrawControlsTest, BalancedRedrawRunsOffTheWindowThreadWithASeedAndCanBeCancelled) {
    RoundAnswer answer;
    answer.round = 4;
    window->model().services().integerInput = &answer;
    generate();
    const ContestMatrix generated = window->model().document().drawn().matrix;
    QAction* redraw = extras->menuAction(QStringLiteral("mnuEditRedrawBalanced"));

    controls().model().setBudget(2'000'000'000);
    redraw->trigger();
    EXPECT_TRUE(controls().balancing());
    EXPECT_TRUE(find<QProgressBar>(QStringLiteral("prgBalance"))->isVisible());
    EXPECT_TRUE(
        status().startsWith(QStringLiteral("Redrawing rounds 4 to 6 and balancing them (seed ")))
        << status().toStdString();
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdCancelBalance")), Qt::LeftButton);
    ASSERT_TRUE(waitForBalance());
    EXPECT_EQ(status(), QStringLiteral("Redraw cancelled; the contest is as it was."));
    EXPECT_EQ(window->model().document().drawn().matrix, generated);

    controls().model().setBudget(200'000);
    redraw->trigger();
    ASSERT_TRUE(waitForBalance());
    EXPECT_TRUE(
        status().startsWith(QStringLiteral("Rounds 4 to 6 drawn again and balanced (seed ")))
        << status().toStdString();
    const ContestMatrix redrawn = window->model().document().drawn().matrix;
    for (int heat = 1; heat <= 4; ++heat)
        for (int slot = 1; slot <= 6; ++slot)
            for (int round = 1; round <= 3; ++round)
                EXPECT_EQ(redrawn.at(round, heat, slot), generated.at(round, heat, slot));
    const Contest contest = window->model().document().contestToSave();
    EXPECT_EQ(contest.steps.last().kind, DrawStep::Kind::Redraw);
    EXPECT_TRUE(contest.steps.last().balanced);
    EXPECT_TRUE(status().contains(QStringLiteral("(seed %1)").arg(contest.steps.last().seed)));
    extras->menuAction(QStringLiteral("mnuEditUndo"))->trigger();
    EXPECT_EQ(window->model().document().drawn().matrix, generated);
}

} // namespace
} // namespace rostrix::testing
