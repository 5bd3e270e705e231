/*
 * Tests for the main form's roster editor, run on the LoadedForm fixture. Each test drives
 * model.roster() or model.pickers() the way the window's controls would, then checks the
 * document's master roster and the fake form state(). Answers for questions are queued in
 * fakes.messageBoxes.answers before the call that asks, and every question asked is recorded in
 * requests. Entries use the text form "[freq] - {zone} - first last", and several tests rely on
 * that form to find rows and check names.
 */
#include "FormFixture.h"
#include "core/PilotEntry.h"

namespace rostrix::testing {
namespace {

using RosterEditorTest = LoadedForm;

// Both names are trimmed, and the blank inside the first name becomes "_", so "  Mary Ann  " gives
// "Mary_Ann". The blank inside the last name is kept ("van Dam"). With no zone picked, the zone
// part reads "None!".
TEST_F(RosterEditorTest, AddNewNormalisesNamesAndChoosesNoneWithoutAZone) {
    addThroughPanel(QStringLiteral("  Mary Ann  "), QStringLiteral("  van Dam "),
                    QStringLiteral("A01"));
    EXPECT_EQ(document().roster().master(),
              QStringList{QStringLiteral("[A01] - {None!} - Mary_Ann van Dam")});
    // After Add New, the visible list holds exactly the master roster.
    EXPECT_EQ(state().lstPilots.items, document().roster().master());
    EXPECT_EQ(state().comboZone.selectedText(), QStringLiteral("None!"));
    // The flag records that the roster has changed since it was last saved or loaded.
    EXPECT_TRUE(state().PilotListChanged);
    // The panel keeps its texts, so a second click adds the same pilot again.
    EXPECT_EQ(state().txtFirstName.text, QStringLiteral("  Mary Ann  "));
}

// Zones are registered after the two fixed picker items. "north" is not added next to "North"
// because the comparison ignores case.
TEST_F(RosterEditorTest, AddPilotRegistersZonesIgnoringCaseButKeepsTheGivenText) {
    model.roster().addPilot(QStringLiteral("A01"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                            QStringLiteral("North"));
    model.roster().addPilot(QStringLiteral("A02"), QStringLiteral("Bob"), QStringLiteral("Ray"),
                            QStringLiteral("north"));
    EXPECT_EQ(state().comboZone.items,
              (QStringList{QStringLiteral("New zone ..."), QStringLiteral("None!"),
                           QStringLiteral("North")}));
    // The entry still stores the zone exactly as given, lower case included.
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A02] - {north} - Bob Ray")));
    // AddPilot leaves the visible list to its callers.
    EXPECT_TRUE(state().lstPilots.items.isEmpty());
}

// A same-name check that ignores case and frequency, and asks before adding.
TEST_F(RosterEditorTest, ANameAlreadyOnTheRosterIsAddedOnlyWhenAnsweredYes) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    // The flag is cleared so the test can show that a refused add leaves it unset.
    state().PilotListChanged = false;
    // Another frequency and the name in other case: still the same name.
    fakes.messageBoxes.answers = {MessageAnswer::No};
    addThroughPanel(QStringLiteral("ann"), QStringLiteral("LEE"), QStringLiteral("B02"));
    // Exactly one question is expected; it is built from the typed name and the entry already on
    // the roster.
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_EQ(fakes.messageBoxes.requests.front(),
              RosterEditor::sameNameQuestion(QStringLiteral("ann LEE"),
                                             QStringLiteral("[A01] - {None!} - Ann Lee")));
    // No is the default button, so Enter on the question never adds a duplicate.
    EXPECT_EQ(fakes.messageBoxes.requests.front().defaultButton, MessageAnswer::No);
    // Answering No leaves the roster with its single entry.
    EXPECT_EQ(document().roster().size(), 1);
    EXPECT_FALSE(state().PilotListChanged);
    EXPECT_EQ(state().statusLine,
              QStringLiteral("ann LEE was not added: the roster has a pilot of this name."));

    // Yes: the same pilot twice gives two entries in a conflict group.
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    // The same frequency and name once more, answered Yes, gives two identical entries.
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    EXPECT_EQ(state().lstPilots.items, (QStringList{QStringLiteral("[A01] - {None!} - Ann Lee"),
                                                    QStringLiteral("[A01] - {None!} - Ann Lee")}));
    // Both identical entries count as conflicts, so the label reads 2.
    EXPECT_EQ(state().lblMatrix.text, QStringLiteral("2 pilots with conflicts."));
    EXPECT_EQ(state().lbllstPilots.text, QStringLiteral("\"2\" pilots loaded."));
    // Another name is added without a question.
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Leeds"), QStringLiteral("A01"));
    // The count of questions stays at 2, so "Leeds" is not taken as a match for "Lee".
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 2);
    EXPECT_EQ(document().roster().size(), 3);
}

// The search box filters the visible list to the entries whose parts contain every typed word.
TEST_F(RosterEditorTest, TheSearchShowsTheEntriesMatchingEveryWord) {
    // These entries go straight into the master, skipping the panel, so rebuildPilotList is needed
    // to fill the visible list.
    for (const char* entry : {"[A01] - {North} - Mary_Ann Lee", "[B02] - {South} - Bob Ray",
                              "[C03] - {North} - Cy Young", "[A02] - {East} - Dee Northcott"})
        document().rosterToEdit().addToMaster(QString::fromLatin1(entry));
    model.roster().rebuildPilotList();
    // shownPositions are row indexes into lstPilots.items; the lambda turns them into name parts
    // for readable comparisons.
    const auto shownNames = [this] {
        QStringList names;
        for (const int position : model.roster().shownPositions())
            names.append(PilotEntry::namePart(state().lstPilots.items[position]));
        return names;
    };
    struct Case {
        const char* search;
        QStringList names;
    };
    // The expected order follows the frequencies A01, A02, B02, C03, not the order in which the
    // entries were added. "north" matches the zone of Mary_Ann and Cy and the name of Dee
    // Northcott. "{North}" matches nothing because the braces are not part of any searched part.
    const QList<Case> cases = {
        {"", {"Mary_Ann Lee", "Dee Northcott", "Bob Ray", "Cy Young"}},
        {"north", {"Mary_Ann Lee", "Dee Northcott", "Cy Young"}}, // zone or name
        {"a0", {"Mary_Ann Lee", "Dee Northcott"}},                // frequency
        {"mary ann", {"Mary_Ann Lee"}},                           // "_" read as a blank
        {"  north   young ", {"Cy Young"}},                       // every word
        {"{North}", {}},                                          // parts, not the entry text
    };
    // SCOPED_TRACE tags each failure with the search text that caused it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        model.roster().searchChanged(QString::fromLatin1(c.search));
        EXPECT_EQ(shownNames(), c.names);
    }
    // Down or Enter in the box picks the first shown entry for editing.
    model.roster().searchChanged(QStringLiteral("young"));
    // searchAccepted returns the row of the picked entry in lstPilots. It returns -1 when no entry
    // is shown, as checked below.
    const int picked = model.roster().searchAccepted();
    EXPECT_EQ(state().lstPilots.items.value(picked), QStringLiteral("[C03] - {North} - Cy Young"));
    EXPECT_EQ(state().txtFirstName.text, QStringLiteral("Cy"));
    // Picking from the search starts an edit, just as a click does, so Replace is enabled.
    EXPECT_TRUE(state().cmdReplace.enabled);
    model.roster().searchChanged(QStringLiteral("nobody"));
    EXPECT_EQ(model.roster().searchAccepted(), -1);
}

// Checks the contestants-per-heat value set from the pilot count. 7 gives 4 and 6 gives 3, so an
// odd count rounds up; zero pilots still gives 1.
TEST_F(RosterEditorTest, ContestantsPerHeatFollowThePilotCount) {
    struct Case {
        int pilots;
        QString contestants;
    };
    for (const Case& c : {Case{7, QStringLiteral("4")}, Case{6, QStringLiteral("3")},
                          Case{0, QStringLiteral("1")}}) {
        SCOPED_TRACE(c.pilots);
        // Each case starts from an empty master. The loop makes frequencies A00 upward and a
        // distinct name per pilot.
        document().rosterToEdit().clearMaster();
        for (int i = 0; i < c.pilots; ++i)
            document().rosterToEdit().addToMaster(QStringLiteral("[A0%1] - {None!} - P%1 Q").arg(i));
        // updatePilotCount is called by hand after the direct master edits.
        model.roster().updatePilotCount();
        EXPECT_EQ(state().txtContestants.text, c.contestants);
        // The text box, the UpDown4 value and SlotsPerHeat must all hold the same number.
        EXPECT_EQ(state().UpDown4, c.contestants.toInt());
        EXPECT_EQ(state().SlotsPerHeat, c.contestants.toInt());
    }
}

// One pilot is not enough to draw. The second pilot enables Generate and makes it the button that
// Enter presses.
TEST_F(RosterEditorTest, GenerateNeedsTwoPilotsAndThenBecomesTheDefaultButton) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    EXPECT_FALSE(state().cmdGenerate.enabled);
    EXPECT_NE(state().defaultButton, QStringLiteral("cmdGenerate"));
    addThroughPanel(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("A02"));
    EXPECT_TRUE(state().cmdGenerate.enabled);
    EXPECT_EQ(state().defaultButton, QStringLiteral("cmdGenerate"));
}

// Clicking a row fills the edit fields, both frequency controls and the zone picker from the
// entry's parts, and enters edit mode.
TEST_F(RosterEditorTest, ClickingAnEntryCopiesItIntoTheEditFields) {
    model.roster().addPilot(QStringLiteral("B01"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                            QStringLiteral("North"));
    model.roster().rebuildPilotList();
    model.roster().listClicked(0);
    EXPECT_TRUE(state().cmdReplace.enabled);
    EXPECT_EQ(state().txtFirstName.text, QStringLiteral("Ann"));
    EXPECT_EQ(state().txtLastName.text, QStringLiteral("Lee"));
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("B01"));
    EXPECT_EQ(state().comboFreq.selectedText(), QStringLiteral("B01"));
    EXPECT_EQ(state().comboZone.selectedText(), QStringLiteral("North"));
    // The "EDITING Pilot" status line marks edit mode until the edit ends.
    EXPECT_EQ(state().statusLine, QStringLiteral("EDITING Pilot [B01] - {North} - Ann Lee"));
}

// Z99 is not in the frequency picker, so the picker falls back to item 0 and txtFreq shows A01
// instead of Z99.
TEST_F(RosterEditorTest, ClickingAnEntryWithAnUnusableFrequencyReportsIt) {
    document().rosterToEdit().addToMaster(QStringLiteral("[Z99] - {None!} - Ann Lee"));
    model.roster().rebuildPilotList();
    model.roster().listClicked(0);
    EXPECT_EQ(state().comboFreq.selected, 0);
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("A01"));
    // The status history keeps the message with the "MoveFromListToEdit()" prefix, while the info
    // text shows it without the prefix.
    EXPECT_TRUE(state().statusHistory.contains(
        QStringLiteral("MoveFromListToEdit() ERROR: Freq for Pilot: Ann Lee is invalid.")));
    EXPECT_EQ(state().infoText(), QStringLiteral("ERROR: Freq for Pilot: Ann Lee is invalid."));
}

// With no picker items to match, even A01 is reported invalid and nothing is selected (-1), yet
// txtFreq still shows A01.
TEST_F(RosterEditorTest, ClickWithAnEmptyFrequencyPickerLeavesItUnselected) {
    state().comboFreq.items.clear();
    document().rosterToEdit().addToMaster(QStringLiteral("[A01] - {None!} - Ann Lee"));
    model.roster().rebuildPilotList();
    model.roster().listClicked(0);
    EXPECT_EQ(state().comboFreq.selected, -1);
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("A01"));
    EXPECT_EQ(state().infoText(), QStringLiteral("ERROR: Freq for Pilot: Ann Lee is invalid."));
}

// A pilot keeps his zone through an edit: a roster that reaches the list
// offers its zones in the picker, and a zone listed only in another case is
// still the pilot's own.
TEST_F(RosterEditorTest, ReplaceKeepsThePilotsZoneUnlessAnotherIsPicked) {
    // zonesOffered lists the picker items after "New zone ..." and "None!".
    struct Case {
        const char* zone;
        QStringList zonesOffered; // after the fixed two
    };
    for (const Case& c : {Case{"Far", {QStringLiteral("Far")}},
                          Case{"north", {QStringLiteral("North"), QStringLiteral("north")}}}) {
        SCOPED_TRACE(c.zone);
        document().rosterToEdit().clearMaster();
        // Trims the picker back to its two fixed items, so registered zones do not carry over
        // between cases.
        state().comboZone.items = state().comboZone.items.mid(0, 2);
        // Only the "north" case pre-registers "North". This shows the entry's own lower-case zone
        // being offered and selected next to it.
        if (QString::fromLatin1(c.zone) == QStringLiteral("north"))
            model.pickers().registerZone(QStringLiteral("North"));
        // Bob is added first so that the list holds another entry besides Ann's.
        addThroughPanel(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("A02"));
        const QString entry = QStringLiteral("[A01] - {%1} - Ann Lee").arg(QLatin1String(c.zone));
        document().rosterToEdit().addToMaster(entry);
        model.roster().rebuildPilotList();
        // visiblePosition finds Ann's row, because the visible order need not match the order of
        // the master.
        model.roster().listClicked(visiblePosition(entry));
        EXPECT_EQ(state().comboZone.selectedText(), QString::fromLatin1(c.zone));
        EXPECT_EQ(state().comboZone.items.mid(2), c.zonesOffered);

        // Only the last name changes. Replace must write back the zone the click selected, in its
        // original case.
        state().txtLastName.text = QStringLiteral("Smith");
        fakes.messageBoxes.answers = {MessageAnswer::Yes};
        model.roster().replaceClicked();
        EXPECT_TRUE(document().roster().master().contains(
            QStringLiteral("[A01] - {%1} - Ann Smith").arg(QLatin1String(c.zone))));
        EXPECT_FALSE(document().roster().master().contains(entry));
    }
}

// A cancelled new-zone entry must restore the zone of the pilot being edited.
TEST_F(RosterEditorTest, ANewZoneCancelledLeavesTheEditedPilotsZone) {
    document().rosterToEdit().addToMaster(QStringLiteral("[A01] - {North} - Ann Lee"));
    document().rosterToEdit().addToMaster(QStringLiteral("[A02] - {South} - Bob Ray"));
    model.roster().rebuildPilotList();
    model.roster().listClicked(visiblePosition(QStringLiteral("[A01] - {North} - Ann Lee")));
    // Selecting "New zone ..." and then cancelling must not leave "None!" or the new-zone item
    // selected.
    model.pickers().selectZone(PickerPanel::NewZoneEntry);
    model.pickers().zoneCancelClicked();
    EXPECT_EQ(state().comboZone.selectedText(), QStringLiteral("North"));
    state().txtFirstName.text = QStringLiteral("Anne");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model.roster().replaceClicked();
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A01] - {North} - Anne Lee")));
}

// Replace compares the trimmed fields with the entry being edited and does nothing when they are
// equal.
TEST_F(RosterEditorTest, ReplaceWithNothingChangedAsksNothingAndChangesNothing) {
    document().rosterToEdit().addToMaster(QStringLiteral("[A01] - {North} - Mary_Ann Lee"));
    model.roster().rebuildPilotList();
    state().PilotListChanged = false;
    model.roster().listClicked(0);
    // Blanks around the names are trimmed away as Replace would store them.
    state().txtLastName.text = QStringLiteral(" Lee ");
    model.roster().replaceClicked();
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(document().roster().master(),
              QStringList{QStringLiteral("[A01] - {North} - Mary_Ann Lee")});
    // Nothing is asked, the roster is unchanged, and the flag stays false; the status line
    // explains why.
    EXPECT_EQ(state().statusLine, RosterEditor::nothingToReplaceMessage(
                                      QStringLiteral("[A01] - {North} - Mary_Ann Lee")));
    EXPECT_FALSE(state().PilotListChanged);

    // Another zone picked is a change.
    model.pickers().selectZone(PickerPanel::NoZoneEntry);
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model.roster().replaceClicked();
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_EQ(document().roster().master(),
              QStringList{QStringLiteral("[A01] - {None!} - Mary_Ann Lee")});
}

// A double-click removes the entry but keeps its data in the fields, so it can be added again.
TEST_F(RosterEditorTest, DoubleClickRemovesThePilotAndKeepsHisDataForEditing) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    addThroughPanel(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("B02"));
    state().PilotListChanged = false;
    const QString entry = QStringLiteral("[A01] - {None!} - Ann Lee");
    // The entry is clicked first to start an edit, so the test shows that the removal ends it.
    model.roster().listClicked(visiblePosition(entry));
    model.roster().listDoubleClicked(visiblePosition(entry));
    EXPECT_EQ(state().lstPilots.items, QStringList{QStringLiteral("[B02] - {None!} - Bob Ray")});
    EXPECT_EQ(state().txtFirstName.text, QStringLiteral("Ann"));
    EXPECT_EQ(state().txtLastName.text, QStringLiteral("Lee"));
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("A01"));
    // Replace is disabled because the entry being edited no longer exists.
    EXPECT_FALSE(state().cmdReplace.enabled);
    EXPECT_EQ(state().statusLine, QStringLiteral("Pilot ") + entry + QStringLiteral(" removed."));
    EXPECT_EQ(state().lbllstPilots.text, QStringLiteral("\"1\" pilots loaded."));
    EXPECT_TRUE(state().PilotListChanged);
}

// Checks the full question that Replace asks and the state after a Yes.
TEST_F(RosterEditorTest, ReplaceAskedAndAnsweredYesSwapsThePilot) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    addThroughPanel(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("B02"));
    state().PilotListChanged = false;
    model.roster().listClicked(visiblePosition(QStringLiteral("[A01] - {None!} - Ann Lee")));
    state().txtLastName.text = QStringLiteral(" Smith ");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model.roster().replaceClicked();

    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    const MessageRequest& question = fakes.messageBoxes.requests.front();
    // The question shows the trimmed last name, "Smith", not " Smith ".
    EXPECT_EQ(question.text, QStringLiteral("Replace Ann Lee with Ann Smith?"));
    EXPECT_EQ(question.title, QStringLiteral("Rostrix V2"));
    EXPECT_EQ(question.icon, MessageIcon::Information);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    // No is the default button here too.
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    EXPECT_TRUE(question.systemModal);

    EXPECT_EQ(document().roster().master(), (QStringList{QStringLiteral("[A01] - {None!} - Ann Smith"),
                                                    QStringLiteral("[B02] - {None!} - Bob Ray")}));
    // The count label is refreshed after the swap.
    EXPECT_EQ(state().lbllstPilots.text, QStringLiteral("\"2\" pilots loaded."));
    EXPECT_FALSE(state().cmdReplace.enabled);
    EXPECT_TRUE(state().PilotListChanged);
    // The edit is over: the status line no longer says a pilot is edited.
    EXPECT_EQ(state().statusLine, QStringLiteral("Pilot [A01] - {None!} - Ann Lee replaced by "
                                                 "[A01] - {None!} - Ann Smith."));
}

// Answering No keeps the roster, the flag and edit mode exactly as the click left them.
TEST_F(RosterEditorTest, ReplaceAnsweredNoChangesNothing) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    state().PilotListChanged = false;
    model.roster().listClicked(0);
    state().txtLastName.text = QStringLiteral("Smith");
    fakes.messageBoxes.answers = {MessageAnswer::No};
    model.roster().replaceClicked();
    EXPECT_EQ(document().roster().master(), QStringList{QStringLiteral("[A01] - {None!} - Ann Lee")});
    EXPECT_TRUE(state().cmdReplace.enabled);
    EXPECT_FALSE(state().PilotListChanged);
    // Still editing: the status line says so as the click left it.
    EXPECT_EQ(state().statusLine, QStringLiteral("EDITING Pilot [A01] - {None!} - Ann Lee"));
}

// Replace with no selected row asks nothing and changes nothing, even though the button is still
// enabled.
TEST_F(RosterEditorTest, ReplaceAfterTheSelectionWasLostAsksForAPilotInstead) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    model.roster().listClicked(0);
    // Add New rebuilds the list: the selection goes, Replace stays enabled.
    addThroughPanel(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("B02"));
    ASSERT_TRUE(state().cmdReplace.enabled);
    const QStringList before = document().roster().master();
    model.roster().replaceClicked();
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(document().roster().master(), before);
    // The status line asks the user to pick a pilot first.
    EXPECT_EQ(state().statusLine, RosterEditor::selectPilotFirstMessage());
}

// The two buttons read the frequency from different controls.
TEST_F(RosterEditorTest, ReplaceUsesTxtFreqWhileAddNewReadsThePicker) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    model.roster().listClicked(0);
    state().txtFreq.text = QStringLiteral("C03");
    // Setting the index directly skips the handler that would copy the picked frequency into
    // txtFreq, so the two controls disagree.
    state().comboFreq.selected = 1; // A02 picked without the change handler
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model.roster().replaceClicked();
    // Replace took "C03" from txtFreq.
    EXPECT_EQ(document().roster().master(), QStringList{QStringLiteral("[C03] - {None!} - Ann Lee")});
    fakes.messageBoxes.answers = {MessageAnswer::Yes}; // Ann Lee once more
    // Add New took A02 from the picker's item 1. Ann Lee is already on the roster, so the
    // same-name question comes first and is answered Yes.
    model.roster().addNewClicked();
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A02] - {None!} - Ann Lee")));
}

// Clear Entry empties the two name boxes and nothing else. The frequency, the selected row 0 and
// edit mode all remain.
TEST_F(RosterEditorTest, ClearEntryEmptiesOnlyTheNames) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    model.roster().listClicked(0);
    model.roster().clearEntryClicked();
    EXPECT_EQ(state().txtFirstName.text, QString());
    EXPECT_EQ(state().txtLastName.text, QString());
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("A01"));
    EXPECT_TRUE(state().cmdReplace.enabled);
    EXPECT_EQ(state().lstPilots.selected, 0);
}

// clearAddEdit leaves edit mode completely. The selection goes (-1), txtFreq is reset to "35", and
// the zone picker returns to item 1, "None!".
TEST_F(RosterEditorTest, ClearAddEditLeavesTheEditState) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    model.roster().listClicked(0);
    model.roster().clearAddEdit();
    EXPECT_EQ(state().txtFirstName.text, QString());
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("35"));
    EXPECT_EQ(state().lstPilots.selected, -1);
    EXPECT_EQ(state().comboZone.selected, 1);
    EXPECT_FALSE(state().cmdReplace.enabled);
}

// Rows 5 and -1 lie outside the one-entry list. Click and double-click both ignore them: no edit
// starts, nothing is removed, and the status is unchanged.
TEST_F(RosterEditorTest, ClickOutsideTheEntriesDoesNothing) {
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    const QString status = state().statusLine;
    model.roster().listClicked(5);
    model.roster().listDoubleClicked(-1);
    EXPECT_FALSE(state().cmdReplace.enabled);
    EXPECT_EQ(document().roster().size(), 1);
    EXPECT_EQ(state().statusLine, status);
}

// The list's current entry moved by a key acts as a click; moved otherwise
// (the list taking the focus sets a current entry) it does not. The steps:
// click a pilot, press Down, double-click another one (removed), type a new
// name, then Shift+Tab back into the list, which makes row 0 current.
TEST_F(RosterEditorTest, ListTakingTheFocusAfterKeyMovesEntersNoEditing) {
    // Three pilots give rows A01, B02, C03, so row 1 is Bob and row 2 is Cy.
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    addThroughPanel(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("B02"));
    addThroughPanel(QStringLiteral("Cy"), QStringLiteral("Moe"), QStringLiteral("C03"));
    RosterEditor& roster = model.roster();
    roster.listClicked(0);

    // A key press is wrapped by the started and finished calls. A current-row change inside that
    // wrapper counts as a click and returns true.
    roster.listKeyPressStarted();
    EXPECT_TRUE(roster.listCurrentChanged(1)); // Down
    roster.listKeyPressFinished();
    EXPECT_EQ(state().txtFirstName.text, QStringLiteral("Bob"));

    // Cy is clicked and then removed, which ends the edit and leaves two entries.
    roster.listClicked(2);
    roster.listDoubleClicked(2);
    ASSERT_EQ(document().roster().size(), 2);
    EXPECT_FALSE(state().cmdReplace.enabled);
    state().txtFirstName.text = QStringLiteral("Dan");
    state().txtLastName.text = QStringLiteral("Fox");
    const QString status = state().statusLine;

    // With no key press in progress, the change returns false, and the typed names, Replace and
    // the status line are all left alone.
    EXPECT_FALSE(roster.listCurrentChanged(0)); // the list takes the focus
    EXPECT_EQ(state().txtFirstName.text, QStringLiteral("Dan"));
    EXPECT_EQ(state().txtLastName.text, QStringLiteral("Fox"));
    EXPECT_FALSE(state().cmdReplace.enabled);
    EXPECT_EQ(state().statusLine, status);
    // A current row of -1 (no row) is not treated as a click either.
    EXPECT_FALSE(roster.listCurrentChanged(-1));
}

// Checks that an Add New with an unusable frequency is refused.
TEST_F(RosterEditorTest, AFrequencyOfOtherThanThreeCharactersIsRefused) {
    // No frequency picked: nothing is added and the status line says why.
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("none"));
    EXPECT_TRUE(document().roster().master().isEmpty());
    // The refusal message is built from an empty frequency and is the last status entry. The
    // roster stays empty and the flag stays unset.
    EXPECT_EQ(state().statusHistory.last(), RosterEditor::frequencyRefusal(QString()));
    EXPECT_FALSE(state().PilotListChanged);
    // The refusal leaves nothing in the way, so a valid frequency right after it is accepted.
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    EXPECT_EQ(document().roster().master().size(), 1);
}

} // namespace
} // namespace rostrix::testing
