#include "FormFixture.h"

#include <algorithm>

namespace rostrix::testing {
namespace {

using GenerateCommandTest = LoadedForm;

const QString SuccessPrefix =
    QStringLiteral("Matrix generated sucessfully.   Largest No. of Iterations:: ");

// Counts how often each "[freq] name" text stands in the grid's pilot cells.
QMap<QString, int> pilotCells(const RoundGrid& grid) {
    QMap<QString, int> counts;
    for (int row = 1; row < grid.rows(); ++row)
        for (int column = 1; column < grid.columns(); ++column)
            if (!grid.text(row, column).isEmpty())
                ++counts[grid.text(row, column)];
    return counts;
}

TEST_F(GenerateCommandTest, FivePilotsOnOneFrequencyAskForFiveHeatsAndYesRaisesThem) {
    addPilots(5, QStringLiteral("A01"));
    addPilots(3, QStringLiteral("B02"));
    model.fields().setHeatsText(QStringLiteral("4"));
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    const GenerationResult result = model.generate().clicked();

    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    const MessageRequest& question = fakes.messageBoxes.requests.front();
    EXPECT_EQ(question.title, QStringLiteral("CONSISTANCY ERROR"));
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("Minimum Heats =  5")));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(state().statusHistory.contains(QStringLiteral("Consistancy errors detected")));

    EXPECT_EQ(state().txtHeats.text, QStringLiteral("5"));
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("2")); // 8 pilots over 5 heats
    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
    EXPECT_EQ(document().drawn().matrix.heats(), 5);
    EXPECT_EQ(document().drawn().matrix.slotsPerHeat(), 2);
    ASSERT_EQ(state().tbsMain.roundCount(), 2);
    EXPECT_EQ(state().tbsMain.grids[0].columns(), 6);
    // The heats field's change handling runs between the question and the
    // rounds: its reset comes before the first round, and the draw's own
    // outcome and round cards are what the window is left showing.
    const QStringList& statuses = state().statusHistory;
    const qsizetype asked = statuses.indexOf(QStringLiteral("Consistancy errors detected"));
    const qsizetype reset = statuses.indexOf(ParameterFields::resetMessage(), asked);
    const qsizetype firstRound = statuses.indexOf(QStringLiteral("Calculating Round No. :: 1"));
    EXPECT_LT(asked, reset);
    EXPECT_LT(reset, firstRound);
    EXPECT_TRUE(state().statusLine.startsWith(SuccessPrefix)) << state().statusLine.toStdString();
    EXPECT_TRUE(state().infoText().contains(QStringLiteral("P0 Pilot")));
}

TEST_F(GenerateCommandTest, TwoPilotsSharingAFrequencyFitTwoHeatsWithoutAQuestion) {
    addPilots(2, QStringLiteral("A01"));
    addPilots(2, QStringLiteral("B01"));
    const GenerationResult result = model.generate().clicked();
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(result.outcome, GenerationOutcome::Completed);
}

TEST_F(GenerateCommandTest, ANonNumericHeatsFieldCountsAsNoHeats) {
    addPilots(2, QStringLiteral("A01"));
    state().txtHeats.text = QStringLiteral("lots");
    fakes.messageBoxes.answers = {MessageAnswer::No};
    const GenerationResult result = model.generate().clicked();
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_TRUE(
        fakes.messageBoxes.requests.front().text.endsWith(QStringLiteral("Minimum Heats =  2")));
    EXPECT_EQ(result.outcome, GenerationOutcome::Declined);
    EXPECT_EQ(state().txtHeats.text, QStringLiteral("lots"));
    // Nothing was ever generated: the commands that read a matrix stay off.
    EXPECT_FALSE(document().drawn().hasMatrix());
    EXPECT_FALSE(state().cmdExportExcel.enabled);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewRoundCard")).enabled);
}

TEST_F(GenerateCommandTest, SuccessReportsTheLargestRoundCountAndShowsRoundCards) {
    addPilots(4, QStringLiteral("A01"));
    addPilots(4, QStringLiteral("B02"));
    addPilots(4, QStringLiteral("C03"));
    model.fields().setRoundsText(QStringLiteral("3"));
    model.fields().setHeatsText(QStringLiteral("4"));
    const GenerationResult result = model.generate().clicked();

    ASSERT_EQ(result.outcome, GenerationOutcome::Completed);
    ASSERT_EQ(result.roundIterations.size(), 3);
    const int largest =
        *std::max_element(result.roundIterations.begin(), result.roundIterations.end());
    EXPECT_EQ(state().statusLine, SuccessPrefix + QString::number(largest));
    for (const QString& step : {QStringLiteral("Running Consistency Checks ..."),
                                QStringLiteral("Calculating Round No. :: 1"),
                                QStringLiteral("Calculating Round No. :: 3")})
        EXPECT_TRUE(state().statusHistory.contains(step)) << step.toStdString();
    EXPECT_TRUE(state().infoText().contains(QStringLiteral("P0 Pilot")));
    EXPECT_EQ(state().infoCaret, state().infoText().size() - 1);
}

TEST_F(GenerateCommandTest, FillsEveryRoundGridWithEveryPilotOnce) {
    addPilots(3, QStringLiteral("A01"));
    addPilots(3, QStringLiteral("B01"));
    addPilots(1, QStringLiteral("C03"));
    model.fields().setHeatsText(QStringLiteral("3"));
    ASSERT_EQ(model.generate().clicked().outcome, GenerationOutcome::Completed);
    for (const RoundGrid& grid : state().tbsMain.grids) {
        const QMap<QString, int> cells = pilotCells(grid);
        EXPECT_EQ(cells.size(), 7);
        for (int count : cells)
            EXPECT_EQ(count, 1);
        EXPECT_EQ(grid.text(0, 3), QStringLiteral("Heat No. 3"));
        EXPECT_EQ(grid.cell(2, 1).background, LightYellow);
    }
    EXPECT_TRUE(pilotCells(state().tbsMain.grids[0]).contains(QStringLiteral("[C03] P0 Pilot")));
}

TEST_F(GenerateCommandTest, EnablesExportAndCardsAndMovesTheDefaultButton) {
    addPilots(2, QStringLiteral("A01"));
    model.generate().clicked();
    EXPECT_TRUE(state().cmdExportExcel.enabled);
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewRoundCard")).enabled);
    EXPECT_EQ(state().defaultButton, QStringLiteral("cmdExportExcel"));
    // Generation empties the edit fields before placing the rounds.
    EXPECT_EQ(state().txtFirstName.text, QString());
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("35"));
}

TEST_F(GenerateCommandTest, WithoutTheSpreadsheetTheExportStaysDisabled) {
    state().ExcelAvailable = false;
    addPilots(2, QStringLiteral("A01"));
    model.generate().clicked();
    EXPECT_FALSE(state().cmdExportExcel.enabled);
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
}

TEST_F(GenerateCommandTest, DeclinedRunKeepsShowingThePreviousContestWithItsOwnPilots) {
    addPilots(2, QStringLiteral("A01"));
    ASSERT_EQ(model.generate().clicked().outcome, GenerationOutcome::Completed);
    const GeneratedContest before = document().drawn();

    // A new roster with three pilots on A02 would need three heats.
    document().rosterToEdit().clearMaster();
    model.roster().rebuildPilotList();
    addPilots(3, QStringLiteral("A02"));
    addThroughPanel(QStringLiteral("Zed"), QStringLiteral("Last"), QStringLiteral("C03"));
    fakes.messageBoxes.answers = {MessageAnswer::No};
    model.generate().clicked();

    EXPECT_EQ(document().drawn().pilots, before.pilots);
    EXPECT_EQ(document().drawn().matrix, before.matrix);
    const QMap<QString, int> cells = pilotCells(state().tbsMain.grids[0]);
    EXPECT_EQ(cells.keys(),
              (QList<QString>{QStringLiteral("[A01] P0 Pilot"), QStringLiteral("[A01] P1 Pilot")}));
}

TEST_F(GenerateCommandTest, ContestantsChangedAfterGenerationRefillUsesTheMatrixShape) {
    addPilots(4, QStringLiteral("A01"));
    addPilots(2, QStringLiteral("B02"));
    model.fields().setHeatsText(QStringLiteral("4"));
    ASSERT_EQ(model.generate().clicked().outcome, GenerationOutcome::Completed);
    const int slots = document().drawn().matrix.slotsPerHeat();
    model.fields().setContestantsText(QStringLiteral("1"));
    ASSERT_EQ(state().tbsMain.grids[0].rows(), 2);
    model.roundGrids().fillRoundGrids(document().drawn());
    EXPECT_EQ(state().tbsMain.grids[0].rows(), slots + 1);
    int shown = 0;
    for (int count : pilotCells(state().tbsMain.grids[0]))
        shown += count;
    EXPECT_EQ(shown, 6);
}

TEST_F(GenerateCommandTest, TheWindowGetsToShowEachRoundWhileItIsPlaced) {
    addPilots(3, QStringLiteral("A01"));
    addPilots(3, QStringLiteral("B02"));
    model.fields().setHeatsText(QStringLiteral("3"));
    QStringList shown;
    state().eventPump = [&] {
        if (shown.isEmpty() || shown.last() != state().statusLine)
            shown.append(state().statusLine);
    };
    model.generate().clicked();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Calculating Round No. :: 1"),
                                  QStringLiteral("Calculating Round No. :: 2")}));
}

TEST_F(GenerateCommandTest, IterationLimitComesFromTheSettingsInForce) {
    addPilots(2, QStringLiteral("A01"));
    state().settings.iterationLimit = 0;
    const GenerationResult refused = model.generate().clicked();
    EXPECT_EQ(refused.outcome, GenerationOutcome::Refused);
    EXPECT_FALSE(document().drawn().hasMatrix());

    state().settings.iterationLimit = 50;
    const GenerationResult done = model.generate().clicked();
    EXPECT_EQ(done.iterationLimit, 50);
}

} // namespace
} // namespace rostrix::testing
