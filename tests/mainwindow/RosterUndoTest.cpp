#include "FakeFileServices.h"

#include <functional>

namespace rostrix::testing {
namespace {

// A loaded window with eight pilots on eight usable frequencies, drawn into
// 3 rounds of 2 heats of 4.
class RosterUndoTest : public CommandsForm {
protected:
    RosterUndoTest() {
        QStringList frequencies;
        for (int i = 0; i < 9; ++i)
            frequencies.append(QStringLiteral("F0%1").arg(i));
        writeConfiguration(frequencies);
        load();
        setContest(QStringLiteral("Spring Cup"), QStringLiteral("F3K"), QStringLiteral("Dee Rector"),
                   QStringLiteral("12.05.2026"));
        drawEight(frequencies);
    }

    ContestCommands& contest() { return model->contest(); }

    // What the round grid of round 1 shows in its first place.
    QString firstPlaceShown() { return state().tbsMain.grid(1)->text(1, 1); }

    // The contest texts as the four boxes show them: always the document's.
    ContestInfo shownTexts() {
        const ContestInfo shown{state().txtContestInfo[0].text, state().txtContestInfo[1].text,
                                state().txtContestInfo[2].text, state().txtContestInfo[3].text};
        EXPECT_EQ(shown, document().texts());
        return shown;
    }
};

// The texts are typed, not drawn: Undo and Redo of a draw or a roster edit
// that did not set them leave them as the director typed them since, and
// the contest file is saved with them.
TEST_F(RosterUndoTest, UndoOfADrawOrAnEditKeepsTheTextsTypedSince) {
    const ContestInfo typed{QStringLiteral("Autumn Cup"), QStringLiteral("F5J"),
                            QStringLiteral("Ann Other"), QStringLiteral("01.10.2026")};
    setContest(typed.name, typed.contestClass, typed.director, typed.date);
    ASSERT_TRUE(contest().undoClicked()); // the draw
    EXPECT_FALSE(document().hasMatrix());
    EXPECT_EQ(shownTexts(), typed);
    ASSERT_TRUE(contest().redoClicked());
    EXPECT_EQ(shownTexts(), typed);

    model->roster().listDoubleClicked(0); // Remove Pilot
    model->contestTextEdited(0, QStringLiteral("Winter Cup"));
    ASSERT_TRUE(contest().undoClicked());
    EXPECT_EQ(shownTexts().name, QStringLiteral("Winter Cup"));
    EXPECT_EQ(document().contestToSave().info.name, QStringLiteral("Winter Cup"));
}

// Each roster edit is taken back by Undo with the draw it put aside, and
// made again by Redo.
TEST_F(RosterUndoTest, UndoTakesBackEachRosterEditAndBringsTheDrawBack) {
    struct Edit {
        const char* name;
        std::function<void()> make;
        // A new roster replaces the contest: its draw goes with it.
        bool dropsTheDraw = false;
    };
    const std::vector<Edit> edits = {
        {"Add Pilot",
         [&] {
             state().txtFirstName.text = QStringLiteral("Late");
             state().txtLastName.text = QStringLiteral("Comer");
             model->pickers().selectFrequency(8);
             model->roster().addNewClicked();
         }},
        {"Replace Pilot",
         [&] {
             model->roster().listClicked(0);
             state().txtFirstName.text = QStringLiteral("Renamed");
             fakes.messageBoxes.answers = {MessageAnswer::Yes};
             model->roster().replaceClicked();
         }},
        {"Remove Pilot", [&] { model->roster().listDoubleClicked(0); }},
        {"Load Pilots",
         [&] {
             writeFile(QStringLiteral("other.rx2"), "\"[F00] - {None} - Other One\"\r\n"
                                                    "\"[F01] - {None} - Other Two\"\r\n");
             // Replace the roster? Yes; the draw is not saved: Don't Save.
             fakes.messageBoxes.answers = {MessageAnswer::Yes, MessageAnswer::No};
             dialogs.answers = {path(QStringLiteral("other.rx2"))};
             commands->files().importClicked();
         },
         true},
        {"New Roster",
         [&] {
             fakes.messageBoxes.answers = {MessageAnswer::Yes, MessageAnswer::No};
             commands->files().newClicked();
         },
         true},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const QStringList master = document().roster().master();
        const QStringList listed = state().lstPilots.items;
        const Contest drawn = document().contest();
        const QString shown = firstPlaceShown();
        const ContestInfo texts = shownTexts();
        ASSERT_FALSE(shown.isEmpty());

        edit.make();
        const QStringList edited = document().roster().master();
        const ContestInfo editedTexts = shownTexts();
        ASSERT_NE(edited, master);
        EXPECT_EQ(document().undoName(), QString::fromLatin1(edit.name));
        EXPECT_TRUE(state().menuState(QStringLiteral("mnuEditUndo")).enabled);
        EXPECT_EQ(document().hasMatrix(), !edit.dropsTheDraw);

        ASSERT_TRUE(contest().undoClicked());
        EXPECT_EQ(document().roster().master(), master);
        EXPECT_EQ(state().lstPilots.items, listed);
        EXPECT_EQ(state().lbllstPilots.text, QStringLiteral("\"8\" pilots loaded."));
        EXPECT_EQ(document().contest(), drawn);
        EXPECT_EQ(firstPlaceShown(), shown);
        // New clears the contest texts; Undo brings them back too.
        EXPECT_EQ(shownTexts(), texts);
        EXPECT_TRUE(state().statusLine.startsWith(QStringLiteral("Undone: ") +
                                                  QString::fromLatin1(edit.name)));

        ASSERT_TRUE(contest().redoClicked());
        EXPECT_EQ(document().roster().master(), edited);
        EXPECT_EQ(shownTexts(), editedTexts);
        ASSERT_TRUE(contest().undoClicked());
        EXPECT_EQ(document().roster().master(), master);
        EXPECT_EQ(shownTexts(), texts);
    }
}

// A pilot renamed after the draw is renamed in it too; one Undo takes back
// both the roster's entry and the draw's record.
TEST_F(RosterUndoTest, UndoOfAReplaceTakesBackTheNameInTheDraw) {
    const Contest before = document().contest();
    model->roster().listClicked(0);
    const QString entry = state().lstPilots.selectedText();
    state().txtFirstName.text = QStringLiteral("Renamed");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model->roster().replaceClicked();
    const QList<PilotRecord>& pilots = document().drawn().pilots;
    ASSERT_TRUE(std::any_of(pilots.begin(), pilots.end(), [](const PilotRecord& pilot) {
        return pilot.name.startsWith(QStringLiteral("Renamed"));
    }));

    ASSERT_TRUE(contest().undoClicked());
    EXPECT_EQ(document().contest(), before);
    EXPECT_TRUE(document().roster().master().contains(entry));
}

// The first draw is a change too: Undo leaves no draw, Redo brings it back.
TEST_F(RosterUndoTest, UndoOfTheFirstDrawEmptiesTheGridsAndRedoFillsThem) {
    const ContestMatrix matrix = document().drawn().matrix;
    ASSERT_EQ(document().undoName(), QStringLiteral("Generate"));
    ASSERT_TRUE(contest().undoClicked());
    EXPECT_FALSE(document().hasMatrix());
    EXPECT_TRUE(firstPlaceShown().isEmpty());
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuEditUndo")).enabled);
    // No draw is no unsaved contest work.
    EXPECT_FALSE(contest().hasUnsavedWork());

    ASSERT_TRUE(contest().redoClicked());
    EXPECT_EQ(document().drawn().matrix, matrix);
    EXPECT_FALSE(firstPlaceShown().isEmpty());
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
}

} // namespace
} // namespace rostrix::testing
