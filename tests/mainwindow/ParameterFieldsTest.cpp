#include "FormFixture.h"

namespace rostrix::testing {
namespace {

using Field = ParameterFields::Field;

class ParameterFieldsTest : public LoadedForm {
protected:
    // Pretends a generation finished: export and card items on, a log shown.
    void markGenerated() {
        state().cmdExportExcel.enabled = true;
        state().menu(QStringLiteral("mnuViewHeatCard")).enabled = true;
        state().menu(QStringLiteral("mnuViewRoundCard")).enabled = true;
        state().setInfoText(QStringLiteral("Round cards"));
        for (RoundGrid& grid : state().tbsMain.grids)
            grid.setText(1, 1, QStringLiteral("[A01] Ann Lee"));
        state().setStatus(QStringLiteral("generated"));
    }
};

TEST_F(ParameterFieldsTest, HeatsTwoToThreeWithSevenPilotsReshapesEverything) {
    addPilots(7, QStringLiteral("A01"));
    ASSERT_EQ(state().txtContestants.text, QStringLiteral("4"));
    markGenerated();
    model.fields().spin(Field::Heats, +1);
    EXPECT_EQ(state().txtHeats.text, QStringLiteral("3"));
    EXPECT_EQ(state().HeatCount, 3);
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("3"));
    for (const RoundGrid& grid : state().tbsMain.grids) {
        EXPECT_EQ(grid.columns(), 4);
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.text(1, 1), QString());
    }
    EXPECT_EQ(state().infoText(), QString());
    EXPECT_EQ(state().statusLine, QStringLiteral("Matrix has been reset."));
    EXPECT_FALSE(state().cmdExportExcel.enabled);
    // Only the rounds field takes the card items away.
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
}

TEST_F(ParameterFieldsTest, RoundsTwoToFourGivesFourEmptyTabsAndDisablesCards) {
    markGenerated();
    model.fields().spin(Field::Rounds, +1);
    model.fields().spin(Field::Rounds, +1);
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("4"));
    ASSERT_EQ(state().tbsMain.roundCount(), 4);
    EXPECT_EQ(state().tbsMain.captions.last(), QStringLiteral("Round No. 4"));
    for (const RoundGrid& grid : state().tbsMain.grids)
        EXPECT_EQ(grid.text(1, 1), QString());
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewRoundCard")).enabled);
    EXPECT_FALSE(state().cmdExportExcel.enabled);
    EXPECT_EQ(state().infoText(), QString());
    EXPECT_EQ(state().statusLine, QStringLiteral("Matrix has been reset."));
}

TEST_F(ParameterFieldsTest, RoundsThreeToOneKeepsTextWindowAndFirstRound) {
    model.fields().setRoundsText(QStringLiteral("3"));
    model.roundGrids().selectTab(3);
    model.fields().setRoundsText(QStringLiteral("1"));
    EXPECT_EQ(state().tbsMain.captions,
              (QStringList{QStringLiteral("  Text Window  "), QStringLiteral("Round No. 1")}));
    EXPECT_EQ(state().tbsMain.selected, 0);
    EXPECT_EQ(state().tbsMain.frameVisible, (std::vector<bool>{true, false}));
}

TEST_F(ParameterFieldsTest, ContestantsAloneKeepExportAndInfoLog) {
    markGenerated();
    model.fields().spin(Field::Contestants, +1);
    EXPECT_EQ(state().SlotsPerHeat, 3);
    EXPECT_TRUE(state().cmdExportExcel.enabled);
    EXPECT_EQ(state().infoText(), QStringLiteral("Round cards"));
    EXPECT_EQ(state().statusLine, QStringLiteral("Matrix has been reset."));
    for (const RoundGrid& grid : state().tbsMain.grids) {
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.text(1, 1), QString());
    }
}

TEST_F(ParameterFieldsTest, SettingTheSameTextRunsNoChangeHandling) {
    markGenerated();
    model.fields().setRoundsText(QStringLiteral("2"));
    EXPECT_EQ(state().statusLine, QStringLiteral("generated"));
    EXPECT_TRUE(state().cmdExportExcel.enabled);
}

TEST_F(ParameterFieldsTest, SpinnersStayWithinOneAndAHundred) {
    struct Case {
        Field field;
        int start;
        int step;
        QString expected;
    };
    for (const Case& c : {Case{Field::Heats, 1, -1, QStringLiteral("1")},
                          Case{Field::Rounds, 100, +1, QStringLiteral("100")},
                          Case{Field::Contestants, 99, +1, QStringLiteral("100")},
                          Case{Field::Contestants, 150, +1, QStringLiteral("150")},
                          Case{Field::Contestants, 150, -1, QStringLiteral("149")}}) {
        model.fields().setText(c.field, QString::number(c.start));
        if (c.field == Field::Rounds)
            state().UpDown2 = c.start;
        else if (c.field == Field::Heats)
            state().UpDown3 = c.start;
        else
            state().UpDown4 = c.start;
        model.fields().spin(c.field, c.step);
        const ControlState& field = c.field == Field::Rounds  ? state().txtRounds
                                    : c.field == Field::Heats ? state().txtHeats
                                                              : state().txtContestants;
        EXPECT_EQ(field.text, c.expected);
    }
}

TEST_F(ParameterFieldsTest, NonNumericHeatsTextDividesByOneInsteadOfZero) {
    addPilots(5, QStringLiteral("A01"));
    model.fields().setHeatsText(QStringLiteral("many"));
    EXPECT_EQ(state().HeatCount, 0);
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("5"));
}

TEST_F(ParameterFieldsTest, ValuesOutsideTheCountsAreNamedOnTheStatusLine) {
    struct Case {
        Field field;
        QString text;
        QString status;
        int tabs;
    };
    const QString reset = QStringLiteral("Matrix has been reset.");
    for (const Case& c :
         {Case{Field::Rounds, QStringLiteral("40000"),
               QStringLiteral("The number of rounds must be a whole number from 1 to 32767, "
                              "not \"40000\"."),
               0},
          Case{Field::Rounds, QStringLiteral("150"),
               QStringLiteral("Only the first 100 rounds get a tab of their own."), 100},
          Case{Field::Rounds, QStringLiteral("3"), reset, 3},
          Case{Field::Heats, QStringLiteral("0"),
               QStringLiteral("The number of heats must be a whole number from 1 to 32767, "
                              "not \"0\"."),
               3},
          Case{Field::Contestants, QStringLiteral("-2"),
               QStringLiteral("The number of contestants per heat must be a whole number from "
                              "1 to 32767, not \"-2\"."),
               3}}) {
        SCOPED_TRACE(c.text.toStdString());
        model.fields().setText(c.field, c.text);
        EXPECT_EQ(state().statusLine, c.status);
        EXPECT_EQ(state().tbsMain.roundCount(), c.tabs);
    }
}

TEST_F(ParameterFieldsTest, FocusingAContestInfoBoxSelectsAllOfIt) {
    model.fields().contestInfoFocused(0);
    const ControlState& box = state().txtContestInfo[0];
    EXPECT_EQ(box.selectionStart, 0);
    EXPECT_EQ(box.selectionLength, QStringLiteral("      Contest Name").size());
    EXPECT_EQ(state().focusedControl, QStringLiteral("txtContestInfo(0)"));
}

} // namespace
} // namespace rostrix::testing
