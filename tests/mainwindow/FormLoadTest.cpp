#include "FormFixture.h"

namespace rostrix::testing {
namespace {

using FormLoadTest = LoadedForm;

TEST_F(FormLoadTest, ShowsTheDefaultContestBeforeAnyConfiguration) {
    const MainFormState& s = state();
    EXPECT_TRUE(s.windowShown);
    EXPECT_EQ(s.caption, QStringLiteral("Rostrix V2"));
    EXPECT_EQ(s.txtRounds.text, QStringLiteral("2"));
    EXPECT_EQ(s.txtHeats.text, QStringLiteral("2"));
    EXPECT_EQ(s.txtContestants.text, QStringLiteral("2"));
    EXPECT_EQ(s.HeatCount, 2);
    EXPECT_EQ(s.SlotsPerHeat, 2);
    EXPECT_FALSE(s.PilotListChanged);
    EXPECT_EQ(s.configurationFileName, QStringLiteral("rostrixv2.ini"));
    EXPECT_EQ(s.statusLine, QStringLiteral("Matrix has been reset."));
}

TEST_F(FormLoadTest, EmptyRosterLeavesRosterCommandsDisabled) {
    const MainFormState& s = state();
    EXPECT_TRUE(s.lstPilots.items.isEmpty());
    EXPECT_EQ(s.lbllstPilots.text, QStringLiteral("\"0\" pilots loaded."));
    EXPECT_FALSE(s.cmdReplace.enabled);
    EXPECT_FALSE(s.cmdGenerate.enabled);
    EXPECT_FALSE(s.cmdExportExcel.enabled);
    EXPECT_FALSE(s.menuState(QStringLiteral("mnuViewHeatCard")).enabled);
    EXPECT_FALSE(s.menuState(QStringLiteral("mnuViewRoundCard")).enabled);
}

TEST_F(FormLoadTest, CreatesTwoRoundTabsShapedByTheFields) {
    const RoundTabsState& tabs = state().tbsMain;
    EXPECT_EQ(tabs.captions,
              (QStringList{QStringLiteral("  Text Window  "), QStringLiteral("Round No. 1"),
                           QStringLiteral("Round No. 2")}));
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{true, false, false}));
    for (const RoundGrid& grid : tabs.grids) {
        EXPECT_EQ(grid.rows(), 3);
        EXPECT_EQ(grid.columns(), 3);
    }
}

TEST_F(FormLoadTest, PutsTodayIntoTheDateBoxAndKeepsTheOtherInfoTexts) {
    EXPECT_EQ(state().txtContestInfo[3].text, QStringLiteral("12/12/2026"));
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("      Contest Name"));
    EXPECT_EQ(state().txtContestInfo[2].text, QStringLiteral("  CD's Name"));
}

TEST_F(FormLoadTest, PanelsAndPickersStartInTheirDesignState) {
    const MainFormState& s = state();
    ASSERT_NE(s.panel(QStringLiteral("ADDEDIT")), nullptr);
    ASSERT_NE(s.panel(QStringLiteral("ZONE")), nullptr);
    EXPECT_TRUE(s.panel(QStringLiteral("ADDEDIT"))->visible);
    EXPECT_FALSE(s.panel(QStringLiteral("ZONE"))->visible);
    EXPECT_EQ(s.comboZone.items,
              (QStringList{QStringLiteral("New zone ..."), QStringLiteral("None!")}));
    EXPECT_EQ(s.comboZone.shownText(), QStringLiteral("Select a Zone"));
    EXPECT_EQ(s.txtFreq.text, QStringLiteral("35"));
    EXPECT_FALSE(s.txtFreq.visible);
    EXPECT_EQ(s.cancelButton, QStringLiteral("cmdExit"));
}

TEST(FormLoadSteps, AddedStepsRunAfterTheWindowIsShownInOrder) {
    FakeServices fakes;
    MainFormModel model(fakes.services());
    QStringList ran;
    model.addLoadStep([&] {
        ran.append(model.state().windowShown ? QStringLiteral("configuration")
                                             : QStringLiteral("too early"));
    });
    model.addLoadStep([&] { ran.append(QStringLiteral("read-me")); });
    model.formLoad();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("configuration"), QStringLiteral("read-me")}));
}

} // namespace
} // namespace rostrix::testing
