#include "mainwindow/widgets/ResultsControls.h"

#include "CommandWindowTest.h"
#include "results/widgets/ScoresView.h"
#include "results/widgets/StandingsView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The main window with 6 pilots of their own frequencies generated into 2
// rounds of 2 heats of 3.
class ResultsControlsTest : public CommandWindowTest {
protected:
    ResultsControlsTest() {
        window->runEvent([&] {
            RosterEditor& roster = window->model().roster();
            for (int i = 0; i < 6; ++i)
                roster.addPilot(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Pilot"), QStringLiteral("No%1").arg(i),
                                QStringLiteral("None!"));
            roster.rebuildPilotList();
            window->model().fields().setRoundsText(QStringLiteral("2"));
            window->model().fields().setHeatsText(QStringLiteral("2"));
        });
    }

    ResultsControls& controls() { return extras->resultsControls(); }
    QAction* action(const char* name) { return extras->menuAction(QString::fromLatin1(name)); }
    const ContestScores& scores() { return window->model().contest().record().scores; }

    void generate() {
        QTest::mouseClick(window->commandButton(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    }

    QLineEdit* editor() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QLineEdit* line :
             controls().resultsWindow()->findChildren<QLineEdit*>(QStringLiteral("txtScoreEntry")))
            if (line->isVisible())
                return line;
        return nullptr;
    }

    void typeAndEnter(const QString& text) {
        QLineEdit* line = editor();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(ResultsControlsTest, TheScoresMenuWaitsForADrawThenEntersScoresAsUndoableChanges) {
    for (const char* name : {"mnuScoresEntry", "mnuScoresStandings", "mnuScoresSettings",
                             "mnuScoresFlyOff"}) {
        ASSERT_NE(action(name), nullptr) << name;
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    }
    generate();
    ASSERT_TRUE(action("mnuScoresEntry")->isEnabled());

    action("mnuScoresEntry")->trigger();
    ASSERT_TRUE(controls().resultsWindow()->isVisible());
    typeAndEnter(QStringLiteral("800"));
    typeAndEnter(QStringLiteral("1000"));
    QCoreApplication::processEvents();
    EXPECT_EQ(scores().results.size(), 2u);
    EXPECT_TRUE(action("mnuEditUndo")->isEnabled());

    // The standings tab has the two results; the rest are missing.
    action("mnuScoresStandings")->trigger();
    auto* tabs = controls().resultsWindow()->findChild<QTabWidget*>(QStringLiteral("tabsResults"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    auto* status = controls().standingsView()->findChild<QLabel*>(QStringLiteral("lblStandingsStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Provisional"))) << status->text().toStdString();

    // Undo takes the last score back, and the score table follows.
    action("mnuEditUndo")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(scores().results.size(), 1u);
    auto* progress = controls().scoresView()->findChild<QLabel*>(QStringLiteral("lblScoresStatus"));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->text().startsWith(QStringLiteral("1 of 6"))) << progress->text().toStdString();
}

TEST_F(ResultsControlsTest, ScoresAreSavedInTheContestFileAndOpenedAgain) {
    generate();
    action("mnuScoresEntry")->trigger();
    typeAndEnter(QStringLiteral("750"));
    QCoreApplication::processEvents();
    ASSERT_EQ(scores().results.size(), 1u);
    const QString path = folder.filePath(QStringLiteral("cup.rxc"));
    chooser.answers.push_back(path);
    window->runEvent([&] { window->model().contest().saveContestClicked(); });
    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"version\": 2"));

    window->runEvent([&] {
        window->model().contest().changeScores(QStringLiteral("Score"), ContestScores{});
    });
    EXPECT_TRUE(scores().results.empty());
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1Char('*')));
    // Opening the saved file again asks about the cleared scores first.
    window->runEvent([&] { window->model().state().PilotListChanged = false; });
    QString asked;
    QTimer::singleShot(0, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->button(QMessageBox::Discard) == nullptr)
            return;
        asked = box->text();
        box->button(QMessageBox::Discard)->click();
    });
    chooser.answers.push_back(path);
    window->runEvent([&] { window->model().contest().openContestClicked(); });
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The contest has changes that are not saved")));
    EXPECT_EQ(scores().results.size(), 1u);
    EXPECT_FALSE(window->windowTitle().startsWith(QLatin1Char('*')));
}

} // namespace
} // namespace rostrix::testing
