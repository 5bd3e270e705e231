#include "WidgetTestApp.h"
#include "results/FakeScoreDocument.h"
#include "results/widgets/FlyOffDialog.h"
#include "results/widgets/ScoresView.h"
#include "results/widgets/StandingsView.h"
#include "support/FixedAnswer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// Three pilots in one heat, then a round of one heat the other way round.
class ScoresViewTest : public ::testing::Test {
protected:
    ScoresViewTest() : document(3, {{{0, 1, 2}}, {{2, 1, 0}}}), model(document) {
        widgetTestApp();
        view = std::make_unique<ScoresView>(model);
        view->resize(700, 400);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    template <typename Widget> Widget* find(const QString& name) {
        auto* widget = view->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // The open cell editor (closed ones wait to be deleted).
    QLineEdit* editor() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QLineEdit* line : view->findChildren<QLineEdit*>(QStringLiteral("txtScoreEntry")))
            if (line->isVisible())
                return line;
        return nullptr;
    }

    // Types into the open editor and presses Enter.
    void typeAndEnter(const QString& text) {
        QLineEdit* line = editor();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    FakeScoreDocument document;
    ScoreEntryModel model;
    std::unique_ptr<ScoresView> view;
};

TEST_F(ScoresViewTest, EnterTakesTheScoreAndGoesOnToTheNextPilot) {
    view->startEntry();
    typeAndEnter(QStringLiteral("800"));
    EXPECT_EQ(document.current.results.at({1, 0}), RoundResult::points(800));
    auto* table = find<QTableWidget>(QStringLiteral("grdScores"));
    EXPECT_EQ(table->currentRow(), 1);
    typeAndEnter(QStringLiteral("1000"));
    // The heat's scores follow as it fills: 800 is now 800.0 of 1000.
    EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("800.0"));
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("1000.0"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblScoresStatus"))->text(),
              QStringLiteral("2 of 3 results are in."));
}

TEST_F(ScoresViewTest, AValueThatCannotBeIsRefusedOnTheSpotWithTheReason) {
    view->startEntry();
    typeAndEnter(QStringLiteral("-5"));
    EXPECT_TRUE(document.current.results.empty());
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblScoresStatus"))->text(),
              QStringLiteral("The score cannot be negative. Type a number, DNS or NF."));
    // The editor stays on the cell for the corrected value.
    auto* table = find<QTableWidget>(QStringLiteral("grdScores"));
    EXPECT_EQ(table->currentRow(), 0);
    typeAndEnter(QStringLiteral("dns"));
    EXPECT_EQ(document.current.results.at({1, 0}), RoundResult::marked(ResultMark::DidNotStart));
    EXPECT_EQ(table->currentRow(), 1);
}

TEST_F(ScoresViewTest, AnotherRoundPickedIsTypedIntoFromItsFirstPilot) {
    // The first round filled to its last pilot leaves the cursor there.
    view->startEntry();
    for (const char* score : {"700", "800", "900"})
        typeAndEnter(QString::fromLatin1(score));
    auto* table = find<QTableWidget>(QStringLiteral("grdScores"));
    EXPECT_EQ(table->currentRow(), 2);

    auto* rounds = find<QComboBox>(QStringLiteral("comboScoresRound"));
    ASSERT_EQ(rounds->count(), 2);
    rounds->setCurrentIndex(1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("[F02] Pilot 2"));
    // Typing into the table without a click goes to the new round's first pilot.
    table->setFocus();
    QTest::keyClicks(table, QStringLiteral("5"));
    QLineEdit* line = editor();
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(document.current.results.at({2, 2}), RoundResult::points(5));
    EXPECT_FALSE(document.current.results.contains({2, 0}));
}

TEST(StandingsViewTest, StrikesTheDiscardedScoreAndShowsTheTeams) {
    widgetTestApp();
    FakeScoreDocument document(2, {{{0, 1}}, {{1, 0}}});
    document.contest.pilots[0].zone = QStringLiteral("North");
    document.current.settings.discards = 1;
    document.current.settings.teams = true;
    document.current.results[{1, 0}] = RoundResult::points(500);
    document.current.results[{1, 1}] = RoundResult::points(1000);
    document.current.results[{2, 0}] = RoundResult::points(1000);
    document.current.results[{2, 1}] = RoundResult::points(250);
    StandingsViewModel model(document);
    StandingsView view(model);
    auto* table = view.findChild<QTableWidget*>(QStringLiteral("grdStandings"));
    ASSERT_NE(table, nullptr);
    // Pilot 0: 500 dropped, 1000 kept; pilot 1: 250 dropped.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("Pilot 0"));
    EXPECT_TRUE(table->item(0, 2)->font().strikeOut());
    EXPECT_FALSE(table->item(0, 3)->font().strikeOut());
    EXPECT_TRUE(table->item(1, 3)->font().strikeOut());
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("lblStandingsStatus"))->text(),
              QStringLiteral("Final standings: every result of the 2 rounds is in."));
    auto* teams = view.findChild<QTableWidget*>(QStringLiteral("grdTeams"));
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->rowCount(), 1);
    EXPECT_EQ(teams->item(0, 1)->text(), QStringLiteral("North"));
}

TEST(FlyOffDialogTest, ShowsWhoGoesThroughAndStaysOpenOnARefusal) {
    widgetTestApp();
    FakeScoreDocument document(3, {{{0}, {1}, {2}}});
    document.current.settings.normalise = false;
    document.current.results[{1, 0}] = RoundResult::points(5);
    document.current.results[{1, 1}] = RoundResult::points(7);
    document.current.results[{1, 2}] = RoundResult::points(5);
    FixedAnswer yes(MessageAnswer::Yes);
    FlyOffModel model(document, yes);
    FlyOffDialog dialog(model);
    auto* places = dialog.findChild<QSpinBox*>(QStringLiteral("spnFlyOffPlaces"));
    auto* preview = dialog.findChild<QLabel*>(QStringLiteral("lblFlyOffPreview"));
    ASSERT_NE(places, nullptr);
    places->setValue(2);
    EXPECT_EQ(preview->text(),
              QStringLiteral("The top 2 places take 3 pilots: Pilot 1, Pilot 0, Pilot 2"));
    document.current.results.clear();
    dialog.accept();
    EXPECT_EQ(preview->text(), QStringLiteral("No preliminary round has results yet."));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(document.current.flyOff.isEmpty());
}

} // namespace
} // namespace rostrix::testing
