#include "display/RoundGridsModel.h"

#include <gtest/gtest.h>

namespace rostrix {
namespace {

// Every character 7 pixels wide, 8 in bold, 15 twips per pixel.
class SevenPixelMeasurer : public TextMeasurer {
public:
    int textWidth(const QString& text, const MeasureFont& font) const override {
        return static_cast<int>(text.size()) * (font.bold ? 8 : 7);
    }
};

// Pilots 0..n-1 named "Pilot i" on frequency "Fii".
GeneratedContest contestOf(int pilots, int rounds, int heats, int slots) {
    GeneratedContest contest;
    for (int i = 0; i < pilots; ++i)
        contest.pilots.append(PilotRecord{QStringLiteral("Pilot %1").arg(i),
                                          QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                                          QString()});
    contest.matrix = ContestMatrix(rounds, heats, slots);
    return contest;
}

class RoundGridsModelTest : public ::testing::Test {
protected:
    RoundTabsState tabs;
    SevenPixelMeasurer measurer;
    RoundGridsModel model{tabs, measurer};
};

TEST_F(RoundGridsModelTest, TwoRoundsTwoHeatsThreeContestantsGiveFourRowsThreeColumns) {
    model.addRoundTabs(2, 3 + 1, 2 + 1);
    GeneratedContest contest = contestOf(6, 2, 2, 3);
    for (int round = 1; round <= 2; ++round)
        for (int heat = 1; heat <= 2; ++heat)
            for (int slot = 1; slot <= 3; ++slot)
                contest.matrix.set(round, heat, slot,
                                   static_cast<qint16>((heat - 1) * 3 + slot - 1));
    model.fillRoundGrids(contest);

    ASSERT_EQ(tabs.roundCount(), 2);
    for (const RoundGrid& grid : tabs.grids) {
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.columns(), 3);
        for (int heat = 1; heat <= 2; ++heat) {
            const GridCell heading = grid.cell(0, heat);
            EXPECT_EQ(heading.text, QStringLiteral("Heat No. %1").arg(heat));
            EXPECT_TRUE(heading.bold);
            EXPECT_TRUE(heading.centred);
        }
        EXPECT_EQ(grid.text(1, 1), QStringLiteral("[F00] Pilot 0"));
        EXPECT_EQ(grid.text(3, 2), QStringLiteral("[F05] Pilot 5"));
        EXPECT_EQ(grid.text(1, 0), QString());
    }
}

TEST_F(RoundGridsModelTest, RowsAreBandedWhiteAndLightYellowBelowTheHeadings) {
    model.addRoundTabs(1, 5, 3);
    model.fillRoundGrids(contestOf(8, 1, 2, 4));
    const RoundGrid& grid = tabs.grids.front();
    struct Case {
        int row;
        int column;
        std::optional<RgbColour> colour;
    };
    for (const Case& c : {Case{0, 1, std::nullopt}, Case{1, 0, std::nullopt}, Case{1, 1, White},
                          Case{2, 1, LightYellow}, Case{3, 2, White}, Case{4, 2, LightYellow}}) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(c.row).arg(c.column).toStdString());
        EXPECT_EQ(grid.cell(c.row, c.column).background, c.colour);
    }
    EXPECT_EQ(LightYellow, (RgbColour{255, 255, 192}));
}

TEST_F(RoundGridsModelTest, ColumnsAreAsWideAsTheirWidestTextPlusAWAndAMargin) {
    model.addRoundTabs(1, 3, 3);
    GeneratedContest contest = contestOf(2, 1, 2, 2);
    contest.pilots[0].name = QStringLiteral("Maximilian Longname-Smith");
    contest.pilots[1].name = QStringLiteral("Al Bo");
    contest.matrix.set(1, 1, 1, 0);
    contest.matrix.set(1, 2, 1, 1);
    model.fillRoundGrids(contest);
    const RoundGrid& grid = tabs.grids.front();
    const qsizetype longPilot = QStringLiteral("[F00] Maximilian Longname-Smith").size() * 7;
    const qsizetype heading = QStringLiteral("Heat No. 2").size() * 8;
    ASSERT_GT(heading, QStringLiteral("[F01] Al Bo").size() * 7);
    EXPECT_EQ(grid.columnWidth(1), (longPilot + 7) * 15 + 100);
    EXPECT_EQ(grid.columnWidth(2), (heading + 7) * 15 + 100);
    EXPECT_EQ(grid.columnWidth(0), 250);
}

TEST_F(RoundGridsModelTest, EmptyPlacesShowNoPilotEvenAfterAnEarlierFill) {
    model.addRoundTabs(1, 4, 2);
    tabs.grids.front().setText(3, 1, QStringLiteral("[F09] Old Name"));
    GeneratedContest contest = contestOf(2, 1, 1, 3);
    contest.matrix.set(1, 1, 1, 0);
    contest.matrix.set(1, 1, 2, 1);
    model.fillRoundGrids(contest);
    EXPECT_EQ(tabs.grids.front().text(2, 1), QStringLiteral("[F01] Pilot 1"));
    EXPECT_EQ(tabs.grids.front().text(3, 1), QString());
}

TEST_F(RoundGridsModelTest, FillFollowsTheMatrixBoundsNotTheGridShape) {
    // The grids were reshaped by field edits after the generation.
    model.addRoundTabs(2, 2, 5);
    GeneratedContest contest = contestOf(3, 3, 1, 3);
    for (int round = 1; round <= 3; ++round)
        for (int slot = 1; slot <= 3; ++slot)
            contest.matrix.set(round, 1, slot, static_cast<qint16>(slot - 1));
    contest.matrix.set(2, 1, 3, 7); // an index without a pilot record
    model.fillRoundGrids(contest);
    ASSERT_EQ(tabs.roundCount(), 2);
    const RoundGrid& first = tabs.grids[0];
    EXPECT_EQ(first.rows(), 4);
    EXPECT_EQ(first.columns(), 2);
    EXPECT_EQ(first.text(3, 1), QStringLiteral("[F02] Pilot 2"));
    EXPECT_EQ(tabs.grids[1].text(3, 1), QString());
}

TEST_F(RoundGridsModelTest, TabClicksShowOnlyTheChosenFrame) {
    model.addRoundTabs(3, 2, 2);
    EXPECT_EQ(tabs.captions,
              (QStringList{QStringLiteral("  Text Window  "), QStringLiteral("Round No. 1"),
                           QStringLiteral("Round No. 2"), QStringLiteral("Round No. 3")}));
    model.selectTab(2);
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{false, false, true, false}));
    model.selectTab(0);
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{true, false, false, false}));
    model.selectTab(9);
    EXPECT_EQ(tabs.selected, 0);
}

TEST_F(RoundGridsModelTest, RemovingTabsLeavesTheTextWindowSelected) {
    model.addRoundTabs(3, 2, 2);
    model.selectTab(3);
    model.removeRoundTabs();
    EXPECT_EQ(tabs.captions, QStringList{QStringLiteral("  Text Window  ")});
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_EQ(tabs.frameVisible, std::vector<bool>{true});
    EXPECT_TRUE(tabs.grids.empty());
}

TEST_F(RoundGridsModelTest, AddingTabsOnlyAddsMissingRoundsAndCapsTheCount) {
    model.addRoundTabs(2, 3, 3);
    tabs.grids[0].setText(1, 1, QStringLiteral("kept"));
    model.addRoundTabs(3, 5, 5);
    ASSERT_EQ(tabs.roundCount(), 3);
    EXPECT_EQ(tabs.grids[0].text(1, 1), QStringLiteral("kept"));
    EXPECT_EQ(tabs.grids[2].rows(), 5);
    model.addRoundTabs(30000, 2, 2);
    EXPECT_EQ(tabs.roundCount(), RoundGridsModel::LargestRoundCount);
}

// The Meetings tab stands after the round tabs while there is a draw: round
// tabs come and go before it, the flown marks leave it alone, and when it
// goes while chosen the last round's tab is chosen instead.
TEST_F(RoundGridsModelTest, TheMeetingsTabStaysAfterTheRoundTabs) {
    const QString text = QStringLiteral("  Text Window  ");
    const QString meetings = QStringLiteral("  Meetings  ");
    model.addRoundTabs(2, 2, 2);
    EXPECT_EQ(tabs.meetingsPosition(), -1);
    model.showMeetingsTab(true);
    model.showMeetingsTab(true);
    EXPECT_EQ(tabs.captions, (QStringList{text, QStringLiteral("Round No. 1"),
                                          QStringLiteral("Round No. 2"), meetings}));
    EXPECT_EQ(tabs.meetingsPosition(), 3);
    model.selectTab(3);
    EXPECT_TRUE(tabs.meetingsSelected());
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{false, false, false, true}));

    model.addRoundTabs(3, 2, 2);
    EXPECT_EQ(tabs.captions, (QStringList{text, QStringLiteral("Round No. 1"),
                                          QStringLiteral("Round No. 2"),
                                          QStringLiteral("Round No. 3"), meetings}));
    EXPECT_TRUE(tabs.meetingsSelected()) << "the chosen tab moves with its caption";
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{false, false, false, false, true}));
    model.markFlown(3);
    EXPECT_EQ(tabs.captions.last(), meetings);
    EXPECT_EQ(tabs.captions[3], QStringLiteral("Round No. 3 (flown)"));

    model.showMeetingsTab(false);
    EXPECT_EQ(tabs.captions.size(), 4);
    EXPECT_EQ(tabs.selected, 3);
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{false, false, false, true}));
    model.selectTab(4);
    EXPECT_EQ(tabs.selected, 3) << "no tab where the Meetings tab stood";

    model.showMeetingsTab(true);
    model.removeRoundTabs();
    EXPECT_EQ(tabs.captions, (QStringList{text, meetings}));
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_EQ(tabs.meetingsPosition(), 1);
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{true, false}));
}

TEST(RoundGridTest, ReshapeKeepsFittingCellsAndIgnoresWritesOutside) {
    RoundGrid grid(3, 3);
    grid.setText(1, 1, QStringLiteral("a"));
    grid.setText(2, 2, QStringLiteral("b"));
    grid.setRows(2);
    grid.setText(5, 1, QStringLiteral("outside"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.text(2, 2), QString());
    grid.setRows(3);
    EXPECT_EQ(grid.text(2, 2), QString());
    grid.clearTexts();
    EXPECT_EQ(grid.text(1, 1), QString());
}

} // namespace
} // namespace rostrix
