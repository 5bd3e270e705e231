#include "FakeFileServices.h"
#include "mainwindow/MenuModel.h"

namespace rostrix::testing {
namespace {

class ViewCommandsTest : public CommandsForm {
protected:
    void generateFourPilots() {
        addPilot(QStringLiteral("A01"), QStringLiteral("Ann"), QStringLiteral("Lee"));
        addPilot(QStringLiteral("A02"), QStringLiteral("Bob"), QStringLiteral("Moe"));
        addPilot(QStringLiteral("B01"), QStringLiteral("Cy"), QStringLiteral("Noe"));
        addPilot(QStringLiteral("B02"), QStringLiteral("Di"), QStringLiteral("Poe"));
        model->generate().clicked();
        ASSERT_TRUE(state().contest.hasMatrix());
    }

    QList<QRect> panelRects() const {
        QList<QRect> rects;
        for (const PanelGeometry& panel : commands->view().layout().panels())
            rects.append(panel.rect);
        return rects;
    }
};

TEST_F(ViewCommandsTest, HidingAndShowingTheToolbarMovesPanelsAndResizesTheWindow) {
    load();
    commands->setBarHeights(30, 20);
    const QList<QRect> before = panelRects();
    const QSize size = commands->view().windowSize();

    commands->runMenuItem(QStringLiteral("mnuViewToolbar"));
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewToolbar")).checked);
    const QList<QRect> hidden = panelRects();
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(hidden[i], before[i].translated(0, -30)) << i;
    EXPECT_EQ(commands->view().windowSize(), QSize(size.width(), size.height() - 30));

    commands->toolbarButtonPressed(QStringLiteral("Nothing")); // an unknown key does nothing
    commands->runMenuItem(QStringLiteral("mnuViewToolbar"));
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewToolbar")).checked);
    EXPECT_EQ(panelRects(), before);
    EXPECT_EQ(commands->view().windowSize(), size);
}

TEST_F(ViewCommandsTest, StatusBarToggleResizesOnlyTheWindow) {
    load();
    commands->setBarHeights(30, 20);
    const QList<QRect> before = panelRects();
    const QSize size = commands->view().windowSize();
    commands->runMenuItem(QStringLiteral("mnuViewStatusBar"));
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewStatusBar")).checked);
    EXPECT_EQ(commands->view().windowSize(), QSize(size.width(), size.height() - 20));
    EXPECT_EQ(panelRects(), before);
    commands->runMenuItem(QStringLiteral("mnuViewStatusBar"));
    EXPECT_EQ(commands->view().windowSize(), size);
}

TEST_F(ViewCommandsTest, PrintFromTheToolbarRunsAlthoughItsMenuItemIsDisabled) {
    load();
    ASSERT_FALSE(MenuModel::find(QStringLiteral("mnuFilePrint"))->enabled);
    setContest(QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
               QStringLiteral("12.05.2006"));

    // The Text Window tab: the explanation, then the "select a Tab" message.
    state().tbsMain.selected = 0;
    commands->toolbarButtonPressed(QStringLiteral("Print"));
    EXPECT_FALSE(commands->lastPrintJob().has_value());
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 2);
    EXPECT_EQ(fakes.messageBoxes.requests[0], PrintCommand::explanationMessage());
    EXPECT_TRUE(fakes.messageBoxes.requests[0].text.startsWith(
        QStringLiteral("This is a very rudimentry printing routine.  You must fist select")));
    EXPECT_EQ(fakes.messageBoxes.requests[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(fakes.messageBoxes.requests[1].text,
              QStringLiteral("You must first select a Tab for which Round you would like to "
                             "print."));

    model->fields().setRoundsText(QStringLiteral("3"));
    state().tbsMain.selected = 3;
    commands->toolbarButtonPressed(QStringLiteral("Print"));
    ASSERT_TRUE(commands->lastPrintJob().has_value());
    EXPECT_EQ(*commands->lastPrintJob(),
              (PrintJob{3, QStringLiteral("Round No. 3"),
                        QStringLiteral("Spring Cup F3A Ann Lee12.05.2006")}));
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 3);
}

TEST_F(ViewCommandsTest, CardsNeedAGenerationAndBringTheTextWindowToFront) {
    load();
    const QString readMe = state().txtInfo.text;
    commands->runMenuItem(QStringLiteral("mnuViewRoundCard"));
    commands->runMenuItem(QStringLiteral("mnuViewHeatCard"));
    EXPECT_EQ(state().txtInfo.text, readMe);

    generateFourPilots();
    // The round's tab is chosen as the user does, which shows its grid.
    const std::vector<bool> textWindowOnly = {true, false, false};
    model->roundGrids().selectTab(2);
    commands->runMenuItem(QStringLiteral("mnuViewHeatCard"));
    EXPECT_EQ(state().tbsMain.selected, 0);
    EXPECT_EQ(state().tbsMain.frameVisible, textWindowOnly);
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("Ann Lee")));
    const QString heatCards = state().txtInfo.text;

    model->roundGrids().selectTab(1);
    commands->runMenuItem(QStringLiteral("mnuViewRoundCard"));
    EXPECT_EQ(state().tbsMain.selected, 0);
    EXPECT_EQ(state().tbsMain.frameVisible, textWindowOnly);
    EXPECT_NE(state().txtInfo.text, heatCards);
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("Di Poe")));
}

TEST_F(ViewCommandsTest, UnknownMenuItemsAreNotRun) {
    load();
    EXPECT_FALSE(commands->runMenuItem(QStringLiteral("mnuNoSuchItem")));
}

TEST_F(ViewCommandsTest, WidescreenOneStartsWideAndCentred) {
    writeConfiguration({QStringLiteral("A01")}, "WIDESCREEN=1\r\n");
    load();
    EXPECT_TRUE(commands->view().layout().isWide());
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuWideLayout")).checked);
    const QSize size = commands->view().windowSize();
    EXPECT_EQ(size.width(), 11970 / 15);
    EXPECT_EQ(commands->view().windowPosition(),
              QPoint((1280 - size.width()) / 2, (900 - size.height()) / 2));
    const WideLayoutModel& layout = commands->view().layout();
    EXPECT_EQ(layout.gridWidth(), layout.infoLogWidth());
    EXPECT_GT(layout.infoLogWidth(), WideLayoutModel().infoLogWidth());
}

TEST_F(ViewCommandsTest, StartLayoutFollowsTheWholePartOfWidescreen) {
    struct Case {
        QByteArray value;
        bool wide;
    };
    const QList<Case> cases = {{"0", false}, {"0.5", false}, {"2", true}, {"1", true}};
    for (const Case& c : cases) {
        writeConfiguration({QStringLiteral("A01")}, "WIDESCREEN=" + c.value + "\r\n");
        load();
        EXPECT_EQ(commands->view().layout().isWide(), c.wide) << c.value.constData();
        EXPECT_EQ(state().menuState(QStringLiteral("mnuWideLayout")).checked, c.wide);
    }
}

TEST_F(ViewCommandsTest, WideLayoutTwiceReturnsToTheStartCentred) {
    load();
    const QList<QRect> start = panelRects();
    commands->setScreenSize(QSize(1024, 768));
    commands->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuWideLayout")).checked);
    EXPECT_NE(panelRects(), start);
    commands->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuWideLayout")).checked);
    EXPECT_EQ(panelRects(), start);
    const QSize size = commands->view().windowSize();
    EXPECT_EQ(commands->view().windowPosition(),
              QPoint((1024 - size.width()) / 2, (768 - size.height()) / 2));
}

} // namespace
} // namespace rostrix::testing
