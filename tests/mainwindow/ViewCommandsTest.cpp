/*
 * Tests the View commands: toggling the toolbar and status bar, printing from the toolbar, round
 * and heat cards, unknown menu items, and the wide layout. The wide layout is tested both as set
 * by WIDESCREEN in the configuration and as toggled from the menu. Menu items are run by name
 * through the commands, and their checked state is read from the form state. The fixture compares
 * whole panel arrangements, window sizes and positions through the view. Positions are centred on
 * a 1280 by 900 screen unless setScreenSize gives another.
 */
#include "FakeFileServices.h"
#include "mainwindow/MenuModel.h"

namespace rostrix::testing {
namespace {

class ViewCommandsTest : public CommandsForm {
protected:
    // Four pilots on four distinct frequencies, then Generate. In gtest a failed ASSERT here
    // returns only from this helper, though the test is still marked failed.
    void generateFourPilots() {
        addPilot(QStringLiteral("A01"), QStringLiteral("Ann"), QStringLiteral("Lee"));
        addPilot(QStringLiteral("A02"), QStringLiteral("Bob"), QStringLiteral("Moe"));
        addPilot(QStringLiteral("B01"), QStringLiteral("Cy"), QStringLiteral("Noe"));
        addPilot(QStringLiteral("B02"), QStringLiteral("Di"), QStringLiteral("Poe"));
        model->generate().clicked();
        ASSERT_TRUE(document().drawn().hasMatrix());
    }

    QList<PanelCell> panelCells() const {
        QList<PanelCell> cells;
        // Each of the PanelCount cells is collected, so whole arrangements can be compared before
        // and after a change.
        for (int i = 0; i < WideLayoutModel::PanelCount; ++i)
            cells.append(commands->view().layout().cell(i));
        return cells;
    }
};

// A bar hidden or shown leaves the window's size and the panels'
// arrangement alone (the room goes to the output and grids).
TEST_F(ViewCommandsTest, HidingAndShowingABarKeepsTheWindowSize) {
    struct Case {
        const char* item;
    };
    // Both bars start shown: the first run hides the bar and the second shows it again.
    for (const Case& c : {Case{"mnuViewToolbar"}, Case{"mnuViewStatusBar"}}) {
        load();
        const QString item = QString::fromLatin1(c.item);
        const QList<PanelCell> before = panelCells();
        const QSize size = commands->view().windowSize();

        commands->runMenuItem(item);
        EXPECT_FALSE(state().menuState(item).checked) << c.item;
        EXPECT_EQ(commands->view().windowSize(), size) << c.item;
        EXPECT_EQ(panelCells(), before) << c.item;

        // A key with no command must change nothing; the next toggle still brings the bar back.
        commands->toolbarButtonPressed(QStringLiteral("Nothing")); // an unknown key does nothing
        commands->runMenuItem(item);
        EXPECT_TRUE(state().menuState(item).checked) << c.item;
        EXPECT_EQ(commands->view().windowSize(), size) << c.item;

        WindowPlacement& placement = commands->view().placement();
        // The window is marked maximised at its current geometry, and a toggle must still leave
        // its size alone.
        placement.sync(placement.geometry(), true);
        commands->runMenuItem(item);
        EXPECT_EQ(commands->view().windowSize(), size) << c.item;
    }
}

TEST_F(ViewCommandsTest, PrintFromTheToolbarRunsAlthoughItsMenuItemIsDisabled) {
    load();
    // The menu item is disabled, yet the toolbar button still reaches the print command.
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

    // A rounds count of 3 and tab 3 give "Round No. 3". The footer joins contest name, class,
    // director and date with middle dots.
    model->fields().setRoundsText(QStringLiteral("3"));
    state().tbsMain.selected = 3;
    commands->toolbarButtonPressed(QStringLiteral("Print"));
    ASSERT_TRUE(commands->lastPrintJob().has_value());
    EXPECT_EQ(*commands->lastPrintJob(),
              (PrintJob{3, QStringLiteral("Round No. 3"),
                        QStringLiteral("Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006")}));
    // A printable tab adds exactly one more message.
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 3);
}

TEST_F(ViewCommandsTest, CardsNeedAGenerationAndBringTheTextWindowToFront) {
    load();
    const QString readMe = state().txtInfo.text;
    commands->runMenuItem(QStringLiteral("mnuViewRoundCard"));
    commands->runMenuItem(QStringLiteral("mnuViewHeatCard"));
    // Before any draw, neither card item replaces the read-me text.
    EXPECT_EQ(state().txtInfo.text, readMe);

    generateFourPilots();
    // The round's tab is chosen as the user does, which shows its grid.
    // Text Window, two rounds and the Meetings tab of the draw.
    const std::vector<bool> textWindowOnly = {true, false, false, false};
    // Round 2's tab is chosen first; the card command must then switch to tab 0.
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
    // Round cards must differ from heat cards while still naming the pilots.
    EXPECT_NE(state().txtInfo.text, heatCards);
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("Di Poe")));
}

TEST_F(ViewCommandsTest, UnknownMenuItemsAreNotRun) {
    load();
    // runMenuItem returns false for a name that no menu item has.
    EXPECT_FALSE(commands->runMenuItem(QStringLiteral("mnuNoSuchItem")));
}

TEST_F(ViewCommandsTest, WidescreenOneStartsWideAndCentred) {
    writeConfiguration({QStringLiteral("A01")}, "WIDESCREEN=1\r\n");
    load();
    EXPECT_TRUE(commands->view().layout().isWide());
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuWideLayout")).checked);
    const QSize size = commands->view().windowSize();
    // 11970 / 15 is 798 pixels wide. Centred on 1280 by 900, that gives x = (1280 - 798) / 2 =
    // 241.
    EXPECT_EQ(size.width(), 11970 / 15);
    EXPECT_EQ(commands->view().windowPosition(),
              QPoint((1280 - size.width()) / 2, (900 - size.height()) / 2));
}

TEST_F(ViewCommandsTest, StartLayoutFollowsTheWholePartOfWidescreen) {
    struct Case {
        QByteArray value;
        bool wide;
    };
    // Only the whole part of the value counts: 0.5 reads as 0 and stays narrow, while 2 is wide
    // just like 1.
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
    const QList<PanelCell> start = panelCells();
    const QSize startSize = commands->view().windowSize();
    // A 1024 by 768 screen, so the return to the start layout must be centred on that screen.
    commands->setScreenSize(QSize(1024, 768));
    commands->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuWideLayout")).checked);
    EXPECT_NE(panelCells(), start);
    EXPECT_GT(commands->view().windowSize().width(), startSize.width());
    commands->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuWideLayout")).checked);
    EXPECT_EQ(panelCells(), start);
    const QSize size = commands->view().windowSize();
    // Toggling twice returns exactly to the start size, and the window is centred rather than left
    // where it was.
    EXPECT_EQ(size, startSize);
    EXPECT_EQ(commands->view().windowPosition(),
              QPoint((1024 - size.width()) / 2, (768 - size.height()) / 2));
}

// A window the user made larger keeps its size when the layout changes; a
// maximised one stays where and as it is.
TEST_F(ViewCommandsTest, WideLayoutKeepsAWindowTheUserEnlargedOrMaximised) {
    load();
    WindowPlacement& placement = commands->view().placement();
    // A 1200 by 800 window, not maximised, is larger than the layout needs. It keeps its size and
    // is centred at (40, 50).
    placement.sync(QRect(10, 20, 1200, 800), false);
    commands->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_EQ(commands->view().windowSize(), QSize(1200, 800));
    EXPECT_EQ(commands->view().windowPosition(), QPoint((1280 - 1200) / 2, (900 - 800) / 2));

    // When maximised, toggling back changes the layout but leaves the geometry and the maximised
    // state untouched.
    placement.sync(QRect(10, 20, 1200, 800), true);
    commands->runMenuItem(QStringLiteral("mnuWideLayout"));
    EXPECT_FALSE(commands->view().layout().isWide());
    EXPECT_EQ(placement.geometry(), QRect(10, 20, 1200, 800));
    EXPECT_TRUE(placement.isMaximized());
}

} // namespace
} // namespace rostrix::testing
