/*
 * Tests the contest commands of the main window on a fixture that already holds a twelve-pilot
 * draw. It covers saving and opening contest files, refusing damaged or newer ones, and hand swaps
 * under frequency, zone and flown-round rules. It also covers redraws and balanced redraws with
 * Undo and Redo, the Meetings tab, rules of the field, the pilot schedule, and how replacing or
 * removing a pilot shows in the grids. ContestCommandsTest builds its draw in the constructor
 * through the same field setters and Generate! the window uses. Each test then drives
 * ContestCommands, DrawCommands or menu items and checks the document, the grid state and the
 * status line. Numbers come from FakeIntegerInput and file names from the fake dialogs, both
 * queued before the call that asks for them.
 */
#include "FakeFileServices.h"
#include "contest/ContestFile.h"
#include "contest/DrawFairness.h"
#include "contest/DrawReplay.h"
#include "mainwindow/DrawCommands.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace rostrix::testing {
namespace {

// A loaded window with 12 pilots generated into 4 rounds of 3 heats of 4.
class ContestCommandsTest : public CommandsForm {
protected:
    // The fixture uses 12 pilots in rounds of 3 heats of 4. Since 3 × 4 = 12, each pilot flies
    // exactly once per round and no slot is empty.
    ContestCommandsTest() {
        load();
        // The fake number input is set before any command can ask for a number.
        model->services().integerInput = &numbers;
        setContest(QStringLiteral("Spring Cup"), QStringLiteral("Open"), QStringLiteral("CD"),
                   QStringLiteral("1/1/2026"));
        // arg(i, 2, 10, '0') pads to two digits, giving frequencies F00 to F11 and names P0 to
        // P11.
        for (int i = 0; i < 12; ++i)
            addPilot(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
        model->fields().setRoundsText(QStringLiteral("4"));
        model->fields().setHeatsText(QStringLiteral("3"));
        model->fields().setContestantsText(QStringLiteral("4"));
        contest().generateClicked();
    }

    ContestCommands& contest() { return model->contest(); }
    const ContestMatrix& matrix() { return document().drawn().matrix; }
    // Returned by value, so a test can keep an earlier copy and compare it after later commands.
    std::vector<RoundGrid> grids() { return state().tbsMain.grids; }

    // Queues the full path as the file dialog's answer, runs the Save Contest menu item, and
    // returns that path for later reads and opens.
    QString save(const QString& name) {
        dialogs.answers = {path(name)};
        EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSaveContest")));
        return path(name);
    }

    FakeIntegerInput numbers;
};

// A saved contest, opened after the window has moved on to another roster and draw, must bring
// back the roster, the texts, the grids and the zone picker. Saving it again must then give the
// same bytes.
TEST_F(ContestCommandsTest, OpeningASavedContestRestoresRosterTextsAndGrids) {
    ASSERT_TRUE(document().drawn().hasMatrix());
    const std::vector<RoundGrid> before = grids();
    const QStringList roster = state().lstPilots.items;
    const QString file = save(QStringLiteral("cup.rxc"));
    EXPECT_EQ(state().statusLine,
              QStringLiteral("Contest saved as ") + QDir::toNativeSeparators(file));
    EXPECT_EQ(dialogs.requests.last().filter, QStringLiteral("Rostrix V2 contests (*.rxc)|*.rxc"));
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - cup.rxc"));

    // Another contest entirely, then the saved one again.
    model->roster().listDoubleClicked(0);
    setContest(QStringLiteral("Other"), QString(), QString(), QString());
    model->fields().setRoundsText(QStringLiteral("2"));
    contest().generateClicked();
    // The grids must really differ before the reopen, or restoring them would prove nothing.
    ASSERT_NE(grids(), before);

    // A fresh run's zone picker: the contest brings its pilots' zone.
    state().comboZone.items = state().comboZone.items.mid(0, 2);
    // Neither the changed roster nor the new draw is kept.
    fakes.messageBoxes.answers = {MessageAnswer::No, MessageAnswer::No};
    // File dialog answer for the Open Contest menu item that follows.
    dialogs.answers = {file};
    EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileOpenContest")));
    EXPECT_EQ(state().comboZone.items.mid(2), QStringList{QStringLiteral("None")});
    EXPECT_EQ(grids(), before);
    EXPECT_EQ(state().lstPilots.items, roster);
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Spring Cup"));
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("4"));
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewRoundCard")).enabled);
    // The contest was saved before any round was marked flown, so it opens with 0 flown.
    EXPECT_EQ(state().statusLine, QStringLiteral("Contest cup.rxc opened: 4 rounds, 0 flown."));
    // Saved again, the file is the same to the byte.
    save(QStringLiteral("again.rxc"));
    // A byte-for-byte match shows that opening restores everything that saving writes.
    EXPECT_EQ(readFile(QStringLiteral("again.rxc")), readFile(QStringLiteral("cup.rxc")));
    // The title follows the work to its new file.
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - again.rxc"));
}

// A contest drawn with shared frequencies keeps them when it is opened where
// the settings list others, and is saved again with its own list.
TEST_F(ContestCommandsTest, AnOpenedContestKeepsTheSharedFrequenciesItWasDrawnWith) {
    // F01 is made shared before the save and cleared before the open, so the shared list seen
    // after opening can only come from the file.
    document().rosterToEdit().setFrequencyRule(FrequencyRule({QStringLiteral("F01")}));
    const QString file = save(QStringLiteral("shared.rxc"));
    document().rosterToEdit().setFrequencyRule(FrequencyRule());

    dialogs.answers = {file};
    EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileOpenContest")));
    EXPECT_EQ(document().roster().frequencyRule().sharedFrequencies(), QStringList{"F01"});
    EXPECT_EQ(state().statusLine,
              QStringLiteral("Contest shared.rxc opened: 4 rounds, 0 flown. Shared frequencies "
                             "as it was drawn: F01."));
    save(QStringLiteral("again.rxc"));
    // The file saved after reopening carries the same shared list, so the two files match byte for
    // byte.
    EXPECT_EQ(readFile(QStringLiteral("again.rxc")), readFile(QStringLiteral("shared.rxc")));
}

// A file of a later format and a truncated file must each be refused with one message box. The
// draw, the grids and the roster stay as they were.
TEST_F(ContestCommandsTest, DamagedAndNewerFilesAreRefusedAndTheOpenContestIsKept) {
    const QString file = save(QStringLiteral("cup.rxc"));
    QByteArray newer = readFile(QStringLiteral("cup.rxc"));
    // Raising the saved version number from 1 to 3 makes a file of a later format than the one
    // written.
    newer.replace("\"version\": 1", "\"version\": 3");
    writeFile(QStringLiteral("newer.rxc"), newer);
    // Only the first 300 bytes are kept, so the JSON is cut off part way.
    writeFile(QStringLiteral("cut.rxc"), readFile(QStringLiteral("cup.rxc")).left(300));
    const GeneratedContest drawn = document().drawn();
    const std::vector<RoundGrid> shown = grids();
    const QStringList roster = state().lstPilots.items;
    // The file name's first letter picks the expected status wording: "newer version" for
    // newer.rxc, "damaged" for cut.rxc.
    for (const QString& name : {QStringLiteral("newer.rxc"), QStringLiteral("cut.rxc")}) {
        fakes.messageBoxes.requests.clear();
        dialogs.answers = {path(name)};
        EXPECT_FALSE(contest().openContestClicked()) << name.toStdString();
        ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
        EXPECT_TRUE(fakes.messageBoxes.requests[0].text.contains(
            QStringLiteral("the open contest is kept")));
        EXPECT_TRUE(state().statusLine.contains(name.startsWith(QLatin1Char('n'))
                                                    ? QStringLiteral("newer version")
                                                    : QStringLiteral("damaged")))
            << state().statusLine.toStdString();
        // The earlier draw, grids and roster are compared in full, so a refused open must leave no
        // partial change.
        EXPECT_EQ(document().drawn(), drawn);
        EXPECT_EQ(grids(), shown);
        EXPECT_EQ(state().lstPilots.items, roster);
    }
}

// A pilot added on the frequency of a pilot from another heat, then swapped into that pilot's
// heat, must be refused. The status line gives the reason, and neither the draw nor the undo
// history changes.
TEST_F(ContestCommandsTest, ARefusedSwapChangesNothingAndSaysWhy) {
    // A pilot on the frequency of a heat-mate of the other heat.
    const int other = matrix().at(1, 2, 1);
    addPilot(document().drawn().pilots[other].frequency, QStringLiteral("Zed"),
             QStringLiteral("Twin"));
    // Answering 1 to the redraw prompt redraws from round 1, so the new pilot is dealt into every
    // round.
    numbers.answers = {1};
    ASSERT_TRUE(contest().redrawClicked());
    const GeneratedContest drawn = document().drawn();
    const std::vector<RoundGrid> shown = grids();
    const int twin = drawn.pilotCount() - 1;
    // The test requires the two same-frequency pilots to sit in different heats of round 1, so
    // there is a heat to swap into.
    const int twinHeat = drawn.matrix.heatOf(1, static_cast<qint16>(twin));
    const int mate = drawn.matrix.heatOf(1, static_cast<qint16>(other));
    ASSERT_NE(twinHeat, mate);
    // Slots are numbered from 1. This walks heat twinHeat until it reaches the new pilot.
    int twinSlot = 1;
    while (drawn.matrix.at(1, twinHeat, twinSlot) != twin)
        ++twinSlot;
    // Picks the first slot in the other pilot's heat that the other pilot does not hold. Swapping
    // into it would put the two same-frequency pilots together.
    int target = 1;
    while (drawn.matrix.at(1, mate, target) == other)
        ++target;

    const HandSwap::Result result = contest().swapPlaces(1, {twinHeat, twinSlot}, {mate, target});
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(state().statusLine, result.message);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Swap refused: Zed Twin cannot fly")));
    EXPECT_EQ(document().drawn(), drawn);
    EXPECT_EQ(grids(), shown);
    // The undo name is still Redraw, so the refused swap recorded no step.
    EXPECT_EQ(document().undoName(), QStringLiteral("Redraw"));
}

// The same swap with the twins' frequency on the settings' shared list:
// they may fly together, so the window takes it.
TEST_F(ContestCommandsTest, ASwapOntoASharedFrequencyIsTaken) {
    // Same setup as the refused swap above. Here the frequency is added to the shared list between
    // two identical swap attempts.
    const int other = matrix().at(1, 2, 1);
    const QString frequency = document().drawn().pilots[other].frequency;
    addPilot(frequency, QStringLiteral("Zed"), QStringLiteral("Twin"));
    numbers.answers = {1};
    ASSERT_TRUE(contest().redrawClicked());
    const GeneratedContest drawn = document().drawn();
    const int twin = drawn.pilotCount() - 1;
    const int twinHeat = drawn.matrix.heatOf(1, static_cast<qint16>(twin));
    const int mate = drawn.matrix.heatOf(1, static_cast<qint16>(other));
    int twinSlot = 1;
    while (drawn.matrix.at(1, twinHeat, twinSlot) != twin)
        ++twinSlot;
    int target = 1;
    while (drawn.matrix.at(1, mate, target) == other)
        ++target;

    // Without the shared list the swap is refused, which makes the later acceptance depend on the
    // rule alone.
    EXPECT_FALSE(contest().swapPlaces(1, {twinHeat, twinSlot}, {mate, target}).accepted);
    // Setting the rule on the roster is enough; the test does not reload any settings.
    document().rosterToEdit().setFrequencyRule(FrequencyRule({frequency}));
    const HandSwap::Result result = contest().swapPlaces(1, {twinHeat, twinSlot}, {mate, target});
    EXPECT_TRUE(result.accepted) << result.message.toStdString();
    EXPECT_EQ(matrix().heatOf(1, static_cast<qint16>(twin)), mate);
    EXPECT_EQ(matrix().heatOf(1, static_cast<qint16>(other)), mate);
    EXPECT_EQ(document().undoName(), QStringLiteral("Swap"));
}

// Two swaps and a redraw with a late pilot, each undone in turn back to the generated matrix, then
// redone. Then a balanced redraw that keeps the earlier rounds and is undone the same way.
TEST_F(ContestCommandsTest, UndoAfterTwoSwapsAndARedrawGivesBackEachEarlierMatrix) {
    const ContestMatrix generated = matrix();
    EXPECT_EQ(document().undoName(), QStringLiteral("Generate"));
    // Arguments are the round, then the two places as {heat, slot}. Here slot 1 of heats 1 and 2
    // in round 2 trade pilots.
    ASSERT_TRUE(contest().swapPlaces(2, {1, 1}, {2, 1}).accepted);
    const ContestMatrix afterFirst = matrix();
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuEditUndo")).enabled);
    ASSERT_TRUE(contest().swapPlaces(3, {3, 2}, {1, 4}).accepted);
    const ContestMatrix afterSecond = matrix();
    // The grid of round 3 shows the swap.
    EXPECT_EQ(state().tbsMain.grid(3)->text(2, 3),
              document().drawn().pilots[matrix().at(3, 3, 2)].nameWithFrequency());

    // A 13th pilot no longer fits 3 heats of 4, which hold 12 places.
    addPilot(QStringLiteral("G01"), QStringLiteral("Late"), QStringLiteral("Comer"));
    // Redraw from round 3. The prompt's maximum of 4 is the number of rounds.
    numbers.answers = {3};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRedraw")));
    ASSERT_EQ(numbers.requests.size(), 1);
    EXPECT_EQ(numbers.requests[0].maximum, 4);
    const ContestMatrix afterRedraw = matrix();
    // With 13 pilots in 3 heats the test expects 5 slots per heat, shown in the contestants box.
    EXPECT_EQ(afterRedraw.slotsPerHeat(), 5);
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("5"));
    EXPECT_TRUE(
        state().statusLine.startsWith(QStringLiteral("Rounds 3 to 4 drawn again: 1 pilots added")));

    // Undoing the redraw also puts the contestants box back from 5 to 4.
    commands->runMenuItem(QStringLiteral("mnuEditUndo"));
    EXPECT_EQ(matrix(), afterSecond);
    EXPECT_EQ(state().statusLine, QStringLiteral("Undone: Redraw"));
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("4"));
    commands->runMenuItem(QStringLiteral("mnuEditUndo"));
    EXPECT_EQ(matrix(), afterFirst);
    commands->runMenuItem(QStringLiteral("mnuEditUndo"));
    // After three undos the matrix is the generated one, and Generate is the last step left.
    EXPECT_EQ(matrix(), generated);
    // What is left to undo is the draw itself.
    EXPECT_EQ(document().undoName(), QStringLiteral("Generate"));

    // Three redos replay the two swaps and the redraw.
    commands->runMenuItem(QStringLiteral("mnuEditRedo"));
    commands->runMenuItem(QStringLiteral("mnuEditRedo"));
    commands->runMenuItem(QStringLiteral("mnuEditRedo"));
    EXPECT_EQ(matrix(), afterRedraw);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuEditRedo")).enabled);

    // The balanced redraw keeps the rounds before it too, and is undone alike.
    numbers.answers = {3};
    // A budget is set before the balanced redraw is asked for.
    contest().setBalanceBudget(100'000);
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRedrawBalanced")));
    EXPECT_EQ(numbers.requests.last().title, QStringLiteral("Balanced redraw from round"));
    // A new seed from the clock for every balanced redraw, shown and recorded.
    EXPECT_TRUE(state().statusLine.contains(QStringLiteral("balanced (seed 123456)")))
        << state().statusLine.toStdString();
    EXPECT_EQ(document().contestToSave().steps.last().kind, DrawStep::Kind::Redraw);
    EXPECT_EQ(document().contestToSave().steps.last().seed, 123456u);
    // Rounds 1 and 2 come before the chosen round 3 and must match afterRedraw in every one of
    // their 5 slots.
    for (int round = 1; round <= 2; ++round)
        for (int heat = 1; heat <= 3; ++heat)
            for (int slot = 1; slot <= 5; ++slot)
                EXPECT_EQ(matrix().at(round, heat, slot), afterRedraw.at(round, heat, slot));
    commands->runMenuItem(QStringLiteral("mnuEditUndo"));
    EXPECT_EQ(matrix(), afterRedraw);
}

// The Meetings tab is one of the round tabs: it stands after the last round
// while there is a draw, is chosen like any tab, goes when Undo takes the
// draw back (the last round's tab chosen in its place) and comes back with
// Redo; a command that writes into the Text Window leaves it.
TEST_F(ContestCommandsTest, TheMeetingsTabComesAndGoesWithTheDraw) {
    // Tab 0 is not a round. With 4 rounds the captions are index 0, Rounds 1 to 4 at indices 1 to
    // 4, and Meetings at index 5: six in all.
    const RoundTabsState& tabs = state().tbsMain;
    const QString meetings = QStringLiteral("  Meetings  ");
    DrawCommands draw(state(), contest(), fakes.messageBoxes);
    ASSERT_EQ(tabs.captions.size(), 6);
    EXPECT_EQ(tabs.captions.last(), meetings);
    // Choosing index 5 shows the Meetings table. Only its frame, the sixth, is visible.
    model->roundGrids().selectTab(5);
    EXPECT_TRUE(draw.meetingsShowing());
    EXPECT_EQ(tabs.frameVisible, (std::vector<bool>{false, false, false, false, false, true}));

    // Undo is repeated until no matrix remains. Meetings then leaves the tabs, and index 4, the
    // last round, is selected.
    while (document().hasMatrix())
        ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditUndo")));
    EXPECT_FALSE(tabs.captions.contains(meetings));
    EXPECT_EQ(tabs.selected, 4);
    EXPECT_FALSE(draw.meetingsShowing());

    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRedo")));
    ASSERT_TRUE(document().hasMatrix());
    EXPECT_EQ(tabs.captions.last(), meetings);
    EXPECT_EQ(tabs.meetingsPosition(), 5);
    model->roundGrids().selectTab(5);
    ASSERT_TRUE(draw.meetingsShowing());
    // Print takes the round of the tab chosen: none while the table shows.
    fakes.messageBoxes.requests.clear();
    // Print with the Meetings table showing must produce no print job and show the select-tab
    // message.
    commands->toolbarButtonPressed(QStringLiteral("Print"));
    EXPECT_FALSE(commands->lastPrintJob().has_value());
    ASSERT_FALSE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(fakes.messageBoxes.requests.last().text, PrintCommand::selectTabMessage().text);
    // The fairness report writes into the Text Window, so tab 0 is selected and Meetings is no
    // longer showing.
    draw.fairnessClicked();
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_FALSE(draw.meetingsShowing());
}

// After two rounds are marked flown and a pilot is added, Generate! asks whether to redraw. Yes
// keeps rounds 1 and 2 and draws the rest for 13 pilots; No generates the whole contest afresh
// with nothing flown.
TEST_F(ContestCommandsTest, GenerateAfterFlownRoundsAndARosterChangeOffersTheRedraw) {
    const ContestMatrix generated = matrix();
    // Answering 2 marks rounds 1 to 2 as flown.
    numbers.answers = {2};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRoundsFlown")));
    EXPECT_EQ(state().statusLine, QStringLiteral("Rounds 1 to 2 are flown."));
    addPilot(QStringLiteral("G01"), QStringLiteral("Late"), QStringLiteral("Comer"));
    // Changing the roster after flown rounds marks a redraw as due.
    EXPECT_TRUE(document().contestToSave().redrawDue);

    fakes.messageBoxes.requests.clear();
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    contest().generateClicked();
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    // The question must be exactly the one built for 2 flown rounds out of 4.
    EXPECT_EQ(fakes.messageBoxes.requests[0], ContestCommands::redrawQuestion(2, 4));
    for (int round = 1; round <= 2; ++round)
        for (int heat = 1; heat <= 3; ++heat)
            for (int slot = 1; slot <= 4; ++slot)
                EXPECT_EQ(matrix().at(round, heat, slot), generated.at(round, heat, slot));
    // The late pilot makes 13, and the due flag is cleared by the redraw.
    EXPECT_EQ(document().drawn().pilotCount(), 13);
    EXPECT_FALSE(document().contestToSave().redrawDue);
    EXPECT_EQ(document().contestToSave().flownRounds, 2);

    // No: the whole contest is generated again and nothing is flown.
    model->roster().listDoubleClicked(0);
    fakes.messageBoxes.answers = {MessageAnswer::No};
    contest().generateClicked();
    EXPECT_EQ(document().contestToSave().flownRounds, 0);
    EXPECT_EQ(document().undoName(), QStringLiteral("Generate"));
}

} // namespace
} // namespace rostrix::testing

namespace rostrix::testing {
namespace {

// Balance after two flown rounds and a withdrawal: the flown rounds stay,
// the withdrawn pilot is dealt into no later round, every pilot still on
// the roster flies once in each, and Undo gives the redrawn matrix back.
TEST_F(ContestCommandsTest, BalanceKeepsTheFlownRoundsAndLeavesTheWithdrawnPilotOut) {
    // Marks 2 rounds flown, then removes the first listed pilot and redraws from round 3, so the
    // pilot is withdrawn from the later rounds.
    numbers.answers = {2};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRoundsFlown")));
    // The removed row's text is kept to check that the withdrawn pilot's first name appears in it.
    const QString gone = state().lstPilots.items[0];
    model->roster().listDoubleClicked(0);
    model->roster().clearAddEdit();
    ASSERT_TRUE(contest().redrawFrom(3));
    const ContestMatrix redrawn = matrix();
    // The index of the first true in the withdrawn flags is that pilot's number in the draw.
    const int withdrawn = static_cast<int>(document().contestToSave().withdrawn.indexOf(true));
    ASSERT_GE(withdrawn, 0);
    EXPECT_TRUE(
        gone.contains(document().drawn().pilots[withdrawn].name.section(QLatin1Char(' '), 0, 0)));

    DrawCommands draw(state(), contest(), fakes.messageBoxes);
    // balanceClicked builds the job without running it. The job must fix the 2 flown rounds and
    // carry seed 123456.
    draw.setBudget(200'000);
    const std::optional<DrawCommands::Job> job = draw.balanceClicked();
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->settings.fixedRounds, 2);
    EXPECT_EQ(job->settings.seed, 123456u);
    // The search is run and its outcome handed to balanceFinished in turn, here in the test's own
    // thread.
    draw.balanceFinished(*job, DrawCommands::run(*job, {}, nullptr));
    EXPECT_TRUE(state().statusLine.startsWith(QStringLiteral("Draw balanced: SD ")))
        << state().statusLine.toStdString();
    EXPECT_TRUE(state().statusLine.endsWith(QStringLiteral("Seed 123456.")));
    // Worked numbers: 12 pilots less the 1 withdrawn leave 11 per later round. Sorting lets
    // adjacent_find catch a pilot placed twice.
    for (int round = 1; round <= 4; ++round) {
        QList<int> placed;
        for (int heat = 1; heat <= matrix().heats(); ++heat)
            for (int slot = 1; slot <= matrix().slotsPerHeat(); ++slot) {
                if (round <= 2) {
                    EXPECT_EQ(matrix().at(round, heat, slot), redrawn.at(round, heat, slot));
                }
                // Empty slots are skipped, so only real pilots are counted.
                if (matrix().at(round, heat, slot) != EmptySlot)
                    placed.append(matrix().at(round, heat, slot));
            }
        std::sort(placed.begin(), placed.end());
        if (round > 2) {
            EXPECT_FALSE(placed.contains(withdrawn)) << round;
            EXPECT_EQ(placed.size(), 11) << round;
            EXPECT_EQ(std::adjacent_find(placed.begin(), placed.end()), placed.end()) << round;
        }
    }
    EXPECT_EQ(document().contestToSave().steps.last().kind, DrawStep::Kind::Balance);
    EXPECT_EQ(document().undoName(), QStringLiteral("Balance"));
    // The history keeps the flown rounds and the budget the Balance ran
    // with, so the saved contest's draw is made again from it.
    const DrawVerdict verdict = DrawReplay::verify(document().contestToSave());
    EXPECT_TRUE(verdict.matches) << verdict.differences.join(QLatin1Char('\n')).toStdString();
    // The fairness figures count the pilots still on the roster.
    EXPECT_EQ(draw.meetings().size(), 11);
    // Undoing the balance gives back the matrix from the redraw.
    ASSERT_TRUE(contest().undoClicked());
    EXPECT_EQ(matrix(), redrawn);
}

// The zone mode is read once, in any spelling the file may hold, and hand
// swaps follow it as Balance does.
class ZoneModeSwapTest : public CommandsForm {};

// Writes a ZONE section with USE set to "strict", "STRICK" or "Strict". Each must cap hand swaps
// so that a heat cannot take both pilots of a zone.
TEST_F(ZoneModeSwapTest, AStrictModeSpelledAnyWayCapsHandSwaps) {
    for (const char* spelling : {"strict", "STRICK", "Strict"}) {
        SCOPED_TRACE(spelling);
        // The frequency list is empty; only the zone mode is written.
        writeConfiguration({}, QByteArray("[ZONE]\r\nUSE=") + spelling + "\r\n");
        load();
        // Two North and two South pilots in 2 rounds of 2 heats of 2.
        const QStringList zones = {QStringLiteral("North"), QStringLiteral("North"),
                                   QStringLiteral("South"), QStringLiteral("South")};
        for (int i = 0; i < zones.size(); ++i)
            model->roster().addPilot(QStringLiteral("F0%1").arg(i), QStringLiteral("P%1").arg(i),
                                     QStringLiteral("Pilot"), zones[i]);
        model->roster().rebuildPilotList();
        model->fields().setRoundsText(QStringLiteral("2"));
        model->fields().setHeatsText(QStringLiteral("2"));
        model->fields().setContestantsText(QStringLiteral("2"));
        model->contest().generateClicked();
        const GeneratedContest drawn = document().drawn();
        ASSERT_TRUE(drawn.hasMatrix());
        // A round with the two North pilots in different heats (the draw
        // keeps them from meeting twice): moving one of them into the
        // other's heat puts two of a zone of two into one heat of two.
        const auto zoneOf = [&](int round, int heat, int slot) {
            return drawn.pilot(drawn.matrix.at(round, heat, slot))->zone;
        };
        // Finds the first round whose heat 1 mixes the zones. The assertion below requires that
        // round 1 or 2 does.
        int round = 1;
        while (round <= 2 && zoneOf(round, 1, 1) == zoneOf(round, 1, 2))
            ++round;
        ASSERT_LE(round, 2);
        // 3 - slot turns slot 1 into 2 and 2 into 1, so southSlot is the other place in heat 1.
        const int northSlot = zoneOf(round, 1, 1) == QStringLiteral("North") ? 1 : 2;
        const int southSlot = 3 - northSlot;
        const int otherNorth = zoneOf(round, 2, 1) == QStringLiteral("North") ? 1 : 2;
        // Swapping heat 1's South pilot with heat 2's North pilot would put both North pilots into
        // heat 1.
        const HandSwap::Result result =
            model->contest().swapPlaces(round, {1, southSlot}, {2, otherNorth});
        EXPECT_FALSE(result.accepted);
        EXPECT_EQ(document().drawn(), drawn);
    }
}

} // namespace
// Saving back over the contest file that was opened or saved here asks
// first when another program changed the file meanwhile: Yes overwrites it,
// No offers another name, Cancel keeps the other change.
TEST_F(ContestCommandsTest, SavingOverAContestChangedOnTheDiskAsksFirst) {
    // Each case gives whether the file is changed on disk before saving, the answer to the
    // question, whether saving reports success, and whether cup.rxc ends up holding the window's
    // bytes.
    const struct {
        const char* what;
        bool changedMeanwhile;
        MessageAnswer answer;
        bool saved;
        bool overwritten;
    } cases[] = {
        {"unchanged: no question", false, MessageAnswer::Ok, true, true},
        {"overwrite", true, MessageAnswer::Yes, true, true},
        {"save elsewhere", true, MessageAnswer::No, true, false},
        {"cancel", true, MessageAnswer::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case saves afresh, so the window holds the current file as its starting point.
        const QString file = save(QStringLiteral("cup.rxc"));
        const QByteArray ours = readFile(QStringLiteral("cup.rxc"));
        QByteArray edited = ours;
        edited.replace("Spring Cup", "Spring Cap");
        // The edited bytes are written to disk without the window knowing.
        if (c.changedMeanwhile)
            writeFile(QStringLiteral("cup.rxc"), edited);
        // other.rxc is removed so that only the No case should find the window's bytes there.
        QFile::remove(path(QStringLiteral("other.rxc")));
        fakes.messageBoxes.requests.clear();
        fakes.messageBoxes.answers = {c.answer};
        // The first name answers the save dialog; the second is the other name offered after No.
        dialogs.answers = {file, path(QStringLiteral("other.rxc"))};

        EXPECT_EQ(contest().saveContestClicked(), c.saved);
        EXPECT_EQ(readFile(QStringLiteral("cup.rxc")), c.overwritten ? ours : edited);
        EXPECT_EQ(readFile(QStringLiteral("other.rxc")),
                  c.answer == MessageAnswer::No ? ours : QByteArray());
        // The question must come up only when the file changed on disk.
        ASSERT_EQ(fakes.messageBoxes.requests.size(), c.changedMeanwhile ? 1 : 0);
        if (c.changedMeanwhile) {
            const MessageRequest& question = fakes.messageBoxes.requests.first();
            EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
            EXPECT_TRUE(question.text.startsWith(
                QStringLiteral("The contest file %1 was changed on the disk after it was opened "
                               "here (last changed ")
                    .arg(QDir::toNativeSeparators(file))))
                << question.text.toStdString();
        }
    }
    // A contest opened from the file is guarded the same way.
    const QString file = save(QStringLiteral("day.rxc"));
    // A file opened with Open Contest, then overwritten with "{}" on disk. Cancel must leave "{}"
    // in place and the save must report failure.
    dialogs.answers = {file};
    ASSERT_TRUE(contest().openContestClicked());
    writeFile(QStringLiteral("day.rxc"), "{}");
    fakes.messageBoxes.requests.clear();
    fakes.messageBoxes.answers = {MessageAnswer::Cancel};
    dialogs.answers = {file};
    EXPECT_FALSE(contest().saveContestClicked());
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_EQ(readFile(QStringLiteral("day.rxc")), "{}");
}

} // namespace rostrix::testing

namespace rostrix::testing {
namespace {

// A contest file drawn with rest 1 and timekeepers, opened in the window:
// Balance keeps the rules and gives the draw its timekeepers, and the Draw
// Fairness report lists the rules after the figures.
TEST_F(ContestCommandsTest, AnOpenedContestsRulesOfTheFieldSteerBalanceAndTheReport) {
    // The saved file is raised to version 2 and given a rules object, then opened again.
    save(QStringLiteral("cup.rxc"));
    QJsonObject object = QJsonDocument::fromJson(readFile(QStringLiteral("cup.rxc"))).object();
    object.insert(QStringLiteral("version"), 2);
    object.insert(QStringLiteral("rules"), QJsonObject{{QStringLiteral("rest"), 1},
                                                       {QStringLiteral("timekeepers"), true},
                                                       {QStringLiteral("teamTimekeepers"), false},
                                                       {QStringLiteral("channelSpacing"), 1},
                                                       {QStringLiteral("fairPlaces"), false}});
    writeFile(QStringLiteral("rules.rxc"), QJsonDocument(object).toJson());
    dialogs.answers = {path(QStringLiteral("rules.rxc"))};
    ASSERT_TRUE(contest().openContestClicked()) << state().statusLine.toStdString();
    // The opened contest takes rest 1 from the file's rules.
    EXPECT_EQ(contest().rules().rest, 1);

    DrawCommands draw(state(), contest(), fakes.messageBoxes);
    // The fairness report must list the rules after its figures.
    draw.fairnessClicked();
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("Rules of the field: rest 1, timekeepers")))
        << state().txtInfo.text.toStdString();
    draw.setBudget(200'000);
    // A balance on the opened contest must give the draw its timekeepers.
    const std::optional<DrawCommands::Job> job = draw.balanceClicked();
    ASSERT_TRUE(job.has_value());
    draw.balanceFinished(*job, DrawCommands::run(*job, {}, nullptr));
    ASSERT_TRUE(state().statusLine.startsWith(QStringLiteral("Draw balanced: SD ")))
        << state().statusLine.toStdString();
    ASSERT_TRUE(document().drawn().hasTimekeepers());
    const Contest now = document().contestToSave();
    // Only rest and timekeepers are set. Because the contest's rules must equal this value, the
    // file's other three entries are expected to match the defaults.
    DrawRules rules;
    rules.rest = 1;
    rules.timekeepers = true;
    // The balanced draw must have no rest breaks under those rules.
    for (const RuleBreak& ruleBreak :
         DrawFairness(now.drawn, now.withdrawn, {}, ZoneMode::None, rules).ruleBreaks())
        EXPECT_NE(ruleBreak.rule, RuleName::Rest) << ruleBreak.text.toStdString();
    EXPECT_EQ(now.rules, rules);
}

// A cancelled prompt leaves the Text Window alone. An answered one shows that pilot's schedule
// with the caret at the top, and the fairness report also opens at the top.
TEST_F(ContestCommandsTest, PilotScheduleAsksForTheStartNumberAndShowsTheDayAtTheTop) {
    DrawCommands draw(state(), contest(), fakes.messageBoxes);
    // 500 characters with the caret at the end give something for a cancel to leave and a new
    // report to move away from.
    state().setInfoText(QString(500, QLatin1Char('x')));
    state().showInfoEnd();
    // nullopt answers the first prompt as a cancel, and 3 answers the second.
    numbers.answers = {std::nullopt, 3};
    draw.pilotScheduleClicked(&numbers);
    EXPECT_EQ(state().txtInfo.text, QString(500, QLatin1Char('x'))) << "a cancel changes nothing";
    draw.pilotScheduleClicked(&numbers);
    ASSERT_EQ(numbers.requests.size(), 2);
    // The prompt's maximum of 12 is the pilot count. Start number 3 is the third pilot, P2.
    EXPECT_EQ(numbers.requests.last().maximum, 12);
    EXPECT_TRUE(state().txtInfo.text.startsWith(QStringLiteral("Pilot Schedule: P2 Pilot\r\n")))
        << state().txtInfo.text.toStdString();
    EXPECT_TRUE(state().txtInfo.text.contains(QStringLiteral("\r\nMeets\r\n")));
    EXPECT_EQ(state().infoCaret, 0);
    // The fairness report opens at its top too.
    state().showInfoEnd();
    draw.fairnessClicked();
    EXPECT_TRUE(state().txtInfo.text.startsWith(QStringLiteral("Draw Fairness\r\n")));
    EXPECT_EQ(state().infoCaret, 0);
}

} // namespace
} // namespace rostrix::testing

namespace rostrix::testing {
namespace {

// Rule breaks of a contest's draw, with no zones and an empty third argument.
std::vector<RuleBreak> breaksOf(const Contest& contest, const DrawRules& rules) {
    return DrawFairness(contest.drawn, contest.withdrawn, {}, ZoneMode::None, rules).ruleBreaks();
}

// True when any break carries the given rule name.
bool breaks(const std::vector<RuleBreak>& found, const QString& rule) {
    return std::any_of(found.begin(), found.end(),
                       [&rule](const RuleBreak& ruleBreak) { return ruleBreak.rule == rule; });
}

// Generate! with rules in Options: the usual draw (which flies pilots back
// to back here) is repaired by the balanced search from seed 0, the status
// line says so, the contest keeps the rules and its history makes the very
// draw again. With every rule off Generate! gives the usual draw.
TEST_F(ContestCommandsTest, GenerateDrawsByTheRulesInOptions) {
    // With rest 1, the usual draw already breaks the rule, and the contest holds no rules.
    DrawRules rules;
    rules.rest = 1;
    const Contest usual = document().contestToSave();
    ASSERT_TRUE(breaks(breaksOf(usual, rules), RuleName::Rest));
    EXPECT_EQ(usual.rules, DrawRules());
    EXPECT_FALSE(state().statusLine.contains(QStringLiteral("repaired")));

    // Rules set in Options make Generate! repair the draw. The status line names seed 0, and the
    // contest keeps the rules.
    state().settings.rules = rules;
    contest().generateClicked();
    EXPECT_TRUE(state().statusLine.contains(
        QStringLiteral("Draw repaired for the rules (rest 1) by the balanced "
                       "search, seed 0: SD ")))
        << state().statusLine.toStdString();
    const Contest repaired = document().contestToSave();
    EXPECT_EQ(repaired.rules, rules);
    EXPECT_TRUE(breaksOf(repaired, rules).empty())
        << breaksOf(repaired, rules).front().text.toStdString();
    // The repaired matrix differs from the usual one, and replaying its history gives it back.
    EXPECT_NE(repaired.drawn.matrix, usual.drawn.matrix);
    // The grids show the repaired draw.
    EXPECT_EQ(grids().size(), static_cast<std::size_t>(repaired.rounds()));
    EXPECT_TRUE(DrawReplay::verify(repaired).matches);

    // With timekeepers the draw gets its table of timekeepers (12 pilots in
    // heats of 4 leave nobody free next to a middle heat: those places are
    // named as without one).
    state().settings.rules.timekeepers = true;
    contest().generateClicked();
    EXPECT_TRUE(document().drawn().hasTimekeepers());
    EXPECT_TRUE(state().statusLine.contains(QStringLiteral("places have no timekeeper")))
        << state().statusLine.toStdString();

    // Options' rules switched off again: the usual draw, with no rules and
    // no timekeepers kept.
    state().settings.rules = DrawRules();
    contest().generateClicked();
    EXPECT_EQ(document().contestToSave().drawn.matrix, usual.drawn.matrix);
    EXPECT_EQ(document().contestToSave().rules, DrawRules());
    EXPECT_FALSE(document().drawn().hasTimekeepers());
}

// After 2 rounds are marked flown, their tabs say "(flown)". Swaps and redraws into them are
// refused, and with all rounds flown the redraw asks nothing.
TEST_F(ContestCommandsTest, FlownRoundsAreKeptFromSwapsAndRedrawsAndTheirTabsSaySo) {
    numbers.answers = {2};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRoundsFlown")));
    EXPECT_EQ(state().tbsMain.captions.mid(1),
              QStringList({QStringLiteral("Round No. 1 (flown)"),
                           QStringLiteral("Round No. 2 (flown)"), QStringLiteral("Round No. 3"),
                           QStringLiteral("Round No. 4"), QStringLiteral("  Meetings  ")}));
    const ContestMatrix flown = matrix();

    // A swap in flown round 2 is refused with a fixed message, and redrawFrom(1) fails too. The
    // matrix and the flown count stay unchanged.
    const HandSwap::Result swap = contest().swapPlaces(2, {1, 1}, {2, 1});
    EXPECT_FALSE(swap.accepted);
    EXPECT_EQ(swap.message, QStringLiteral("Swap refused: round 2 is flown, and flown rounds "
                                           "stay as they were flown."));
    EXPECT_FALSE(contest().redrawFrom(1));
    EXPECT_EQ(matrix(), flown);
    EXPECT_EQ(contest().flownRounds(), 2);

    // The redraw proposes and allows only the rounds not flown.
    numbers.requests.clear();
    // The redraw prompt's minimum is 3, the first round not flown. Round 2 keeps every one of its
    // 12 places.
    numbers.answers = {3};
    ASSERT_TRUE(contest().redrawClicked());
    EXPECT_EQ(numbers.requests.last().minimum, 3);
    for (int heat = 1; heat <= 3; ++heat)
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(matrix().at(2, heat, slot), flown.at(2, heat, slot));

    // All rounds flown: nothing left to redraw, and nothing asked.
    numbers.answers = {4};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRoundsFlown")));
    numbers.requests.clear();
    EXPECT_FALSE(contest().redrawClicked());
    EXPECT_TRUE(numbers.requests.isEmpty());
    EXPECT_EQ(state().statusLine,
              QStringLiteral("All 4 rounds are flown: there is no round left to redraw."));
}

// A balance job made before a pilot is removed still finishes balanced, but is set aside. Undo
// still names the removal. A balanced redraw job whose roster gains a pilot is set aside the same
// way.
TEST_F(ContestCommandsTest, ABalanceOrRedrawForARosterChangedMeanwhileIsSetAside) {
    DrawCommands draw(state(), contest(), fakes.messageBoxes);
    draw.setBudget(20'000);
    // The job is taken first; the roster then changes before the job runs.
    const std::optional<DrawCommands::Job> job = draw.balanceClicked();
    ASSERT_TRUE(job.has_value());
    // The director removes a pilot while the search runs.
    model->roster().listDoubleClicked(0);
    // The search does succeed, so the setting aside comes from balanceFinished seeing the changed
    // roster.
    const ContestBalancer::Outcome outcome = DrawCommands::run(*job, {}, nullptr);
    ASSERT_TRUE(outcome.balanced());
    draw.balanceFinished(*job, outcome);
    EXPECT_EQ(state().statusLine, DrawCommands::setAsideText());
    EXPECT_EQ(document().undoName(), QStringLiteral("Remove Pilot"));

    // The balanced redraw likewise.
    const ContestCommands::RedrawJob redraw = contest().redrawJobFrom(2, true);
    addPilot(QStringLiteral("G01"), QStringLiteral("Late"), QStringLiteral("Comer"));
    EXPECT_FALSE(contest().redrawFinished(redraw, ContestCommands::runRedraw(redraw, {}, nullptr)));
    EXPECT_TRUE(state().statusLine.startsWith(QStringLiteral("The roster or the matrix changed")));
    EXPECT_EQ(document().undoName(), QStringLiteral("Remove Pilot"));
}

// Renaming a drawn pilot keeps the matrix, withdraws nobody and sets no redraw due, and the grids
// show the new name. Giving the pilot a heat mate's frequency names the clash on the status line.
TEST_F(ContestCommandsTest, AReplacedPilotKeepsHisPlacesUnderHisNewNameAndAClashIsNamed) {
    // The first pilot of round 1, heat 1, and a heat mate of his.
    const qint16 pilot = matrix().at(1, 1, 1);
    const qint16 mate = matrix().at(1, 1, 2);
    const PilotRecord mateRecord = document().drawn().pilots[mate];
    // Selects a pilot by clicking each roster row that starts with "[" and that pilot's frequency.
    const auto select = [&](qint16 who) {
        const QString frequency = document().drawn().pilots[who].frequency;
        for (int row = 0; row < state().lstPilots.items.size(); ++row)
            if (state().lstPilots.items[row].startsWith(QLatin1Char('[') + frequency))
                model->roster().listClicked(row);
    };
    const ContestMatrix before = matrix();

    select(pilot);
    state().txtFirstName.text = QStringLiteral("Anna");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model->roster().replaceClicked();
    // The matrix is unchanged, and the draw holds the new name.
    EXPECT_EQ(matrix(), before);
    EXPECT_EQ(document().drawn().pilots[pilot].name, QStringLiteral("Anna Pilot"));
    EXPECT_FALSE(document().contestToSave().withdrawn.contains(true));
    EXPECT_FALSE(document().contestToSave().redrawDue);
    bool shown = false;
    for (int row = 0; row < grids()[0].rows(); ++row)
        for (int column = 0; column < grids()[0].columns(); ++column)
            shown = shown || grids()[0].text(row, column).contains(QStringLiteral("Anna Pilot"));
    EXPECT_TRUE(shown);

    // Her heat mate's frequency breaks round 1, heat 1.
    select(pilot);
    state().txtFreq.text = mateRecord.frequency;
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model->roster().replaceClicked();
    EXPECT_EQ(state().statusLine,
              QStringLiteral("Anna Pilot now shares frequency %1 with %2 in round 1, heat 1: "
                             "redraw from round 1 (Edit, Redraw) to mend it.")
                  .arg(mateRecord.frequency, mateRecord.name));
}

// With a channel spacing, a new frequency on the channel next to a heat
// mate's is named too, not only an equal one.
TEST_F(ContestCommandsTest, AReplacedFrequencyTooCloseToAHeatMatesChannelIsNamed) {
    // A channel spacing of 2 and a channel list of F00 to F11 plus F0A are put into the contest
    // through amend.
    Contest spaced = document().contest();
    spaced.rules.channelSpacing = 2;
    for (int i = 0; i < 12; ++i)
        spaced.channelList.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    spaced.channelList.append(QStringLiteral("F0A")); // between F09 and F10
    document().amend(spaced);
    const GeneratedContest& drawn = document().drawn();
    // The pilot's index in the draw for a frequency, or -1 when no pilot uses it.
    const auto onFrequency = [&](const QString& frequency) {
        for (qint16 i = 0; i < drawn.pilots.size(); ++i)
            if (drawn.pilots[i].frequency == frequency)
                return i;
        return qint16(-1);
    };
    const qint16 pilot = onFrequency(QStringLiteral("F00"));
    // The pilots on F09 and F10 are the ones F0A is checked against.
    const QList<qint16> neighbours = {onFrequency(QStringLiteral("F09")),
                                      onFrequency(QStringLiteral("F10"))};
    // The first heat where he meets the pilot on F09 or F10.
    int clashRound = 0;
    int clashHeat = 0;
    // Finds the first round and heat where the F00 pilot meets one of them. Both loops stop once
    // clashRound is set.
    for (int round = 1; round <= matrix().rounds() && clashRound == 0; ++round)
        for (int heat = 1; heat <= matrix().heats() && clashRound == 0; ++heat) {
            bool flies = false;
            bool neighbour = false;
            for (int slot = 1; slot <= matrix().slotsPerHeat(); ++slot) {
                flies = flies || matrix().at(round, heat, slot) == pilot;
                neighbour = neighbour || neighbours.contains(matrix().at(round, heat, slot));
            }
            if (flies && neighbour) {
                clashRound = round;
                clashHeat = heat;
            }
        }
    ASSERT_GT(clashRound, 0);

    for (int row = 0; row < state().lstPilots.items.size(); ++row)
        if (state().lstPilots.items[row].startsWith(QStringLiteral("[F00]")))
            model->roster().listClicked(row);
    // Moving the F00 pilot to F0A must be reported as too close to a neighbour, in the round and
    // heat found above.
    state().txtFreq.text = QStringLiteral("F0A");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model->roster().replaceClicked();
    EXPECT_TRUE(state().statusLine.startsWith(
        QStringLiteral("P0 Pilot now flies on F0A, closer than the channel spacing of 2 to ")))
        << state().statusLine.toStdString();
    EXPECT_TRUE(state().statusLine.endsWith(
        QStringLiteral("in round %1, heat %2: redraw from round %1 (Edit, Redraw) to mend it.")
            .arg(clashRound)
            .arg(clashHeat)))
        << state().statusLine.toStdString();
}

// Removing a pilot after 2 flown rounds keeps the 4 rounds. The pilot's places read as usual in
// rounds 1 and 2 and gain "(withdrawn)" in rounds 3 and 4, and a redraw becomes due.
TEST_F(ContestCommandsTest, APilotRemovedAfterFlownRoundsIsMarkedWithdrawnInTheLaterRounds) {
    // The pilot in round 1, heat 1, place 1, and every place he flies in.
    const qint16 pilot = matrix().at(1, 1, 1);
    const QString name = document().drawn().pilots[pilot].nameWithFrequency();
    const auto placesOf = [&](int round) {
        QStringList texts;
        const RoundGrid grid = grids()[static_cast<size_t>(round - 1)];
        // Row 0 and column 0 are skipped; only cells from index 1 on are compared with the pilot's
        // name.
        for (int row = 1; row < grid.rows(); ++row)
            for (int column = 1; column < grid.columns(); ++column)
                if (grid.text(row, column).startsWith(name))
                    texts.append(grid.text(row, column));
        return texts;
    };
    // Rounds 1 to 2 are marked flown first, then the pilot's row is double-clicked to remove him.
    numbers.answers = {2};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuEditRoundsFlown")));
    const QString frequency = document().drawn().pilots[pilot].frequency;
    for (int row = 0; row < state().lstPilots.items.size(); ++row)
        if (state().lstPilots.items[row].startsWith(QLatin1Char('[') + frequency)) {
            model->roster().listDoubleClicked(row);
            break;
        }

    EXPECT_EQ(document().drawn().matrix.rounds(), 4);
    for (int round = 1; round <= 2; ++round)
        EXPECT_EQ(placesOf(round), QStringList{name}) << round;
    for (int round = 3; round <= 4; ++round)
        EXPECT_EQ(placesOf(round), QStringList{name + QStringLiteral(" (withdrawn)")}) << round;
    EXPECT_TRUE(state().statusLine.endsWith(
        QStringLiteral("Rounds 1 to 2 stay as flown; press Generate! to draw rounds 3 to 4 "
                       "again for the roster.")))
        << state().statusLine.toStdString();
    // The removal leaves a redraw due, as the status line's advice to press Generate! says.
    EXPECT_TRUE(document().contestToSave().redrawDue);
}

} // namespace
} // namespace rostrix::testing
