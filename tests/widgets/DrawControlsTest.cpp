#include "mainwindow/widgets/DrawControls.h"

#include "WidgetTestApp.h"
#include "draw/widgets/MeetingsTableWidget.h"
#include "mainwindow/FakeFileServices.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The main window with 24 pilots (frequency pairs) generated into 6 rounds
// of 4 heats.
class DrawControlsTest : public ::testing::Test {
protected:
    DrawControlsTest() {
        widgetTestApp();
        window = std::make_unique<MainWindow>();
        extras = new MainWindowCommands(*window, folder.filePath(QStringLiteral("rostrixv2.ini")),
                                        &chooser);
        window->load();
        window->show();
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

    QTemporaryDir folder;
    FakeFileDialogs chooser;
    std::unique_ptr<MainWindow> window;
    MainWindowCommands* extras = nullptr;
};

TEST_F(DrawControlsTest, BalanceWaitsForAMatrixThenBalancesOffTheWindowThread) {
    auto* balance = find<QPushButton>(QStringLiteral("cmdBalance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_FALSE(balance->isEnabled());
    EXPECT_FALSE(extras->menuAction(QStringLiteral("mnuViewBalance"))->isEnabled());
    generate();
    ASSERT_TRUE(balance->isEnabled());
    const ContestMatrix generated = window->model().state().contest.matrix;

    QTest::mouseClick(balance, Qt::LeftButton);
    EXPECT_TRUE(controls().balancing());
    EXPECT_EQ(status(), QStringLiteral("Balancing the draw ..."));
    EXPECT_TRUE(find<QProgressBar>(QStringLiteral("prgBalance"))->isVisible());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdCancelBalance"))->isVisible());
    EXPECT_FALSE(window->commandButton(QStringLiteral("cmdGenerate"))->isEnabled());
    ASSERT_TRUE(waitForBalance());

    EXPECT_TRUE(status().startsWith(QStringLiteral("Draw balanced: SD "))) << status().toStdString();
    EXPECT_NE(window->model().state().contest.matrix, generated);
    EXPECT_FALSE(find<QProgressBar>(QStringLiteral("prgBalance"))->isVisible());
    EXPECT_TRUE(window->commandButton(QStringLiteral("cmdGenerate"))->isEnabled());
    EXPECT_TRUE(balance->isEnabled());
}

TEST_F(DrawControlsTest, CancelKeepsTheMatrixAsItWas) {
    generate();
    controls().model().setBudget(2'000'000'000);
    const ContestMatrix generated = window->model().state().contest.matrix;
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdBalance")), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdCancelBalance")), Qt::LeftButton);
    ASSERT_TRUE(waitForBalance());
    EXPECT_EQ(status(), QStringLiteral("Balancing cancelled; the matrix is as it was."));
    EXPECT_EQ(window->model().state().contest.matrix, generated);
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

} // namespace
} // namespace rostrix::testing
