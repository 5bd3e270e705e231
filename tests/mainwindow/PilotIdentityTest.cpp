#include "FakeFileServices.h"

namespace rostrix::testing {
namespace {

// Eight pilots on their own frequencies and two who read exactly alike
// ("[F08] - {None} - Sam Twin" twice: the same name and club frequency),
// drawn into 3 rounds of 2 heats of 5. The twins are two people: a rename
// or a removal of one must reach his record, never his twin's.
class PilotIdentityTest : public CommandsForm {
protected:
    PilotIdentityTest() {
        QStringList frequencies;
        for (int i = 0; i < 9; ++i)
            frequencies.append(QStringLiteral("F0%1").arg(i));
        writeConfiguration(frequencies);
        load();
        for (int i = 0; i < 8; ++i)
            addPilot(frequencies[i], QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
        addPilot(QStringLiteral("F08"), QStringLiteral("Sam"), QStringLiteral("Twin"));
        addPilot(QStringLiteral("F08"), QStringLiteral("Sam"), QStringLiteral("Twin"));
        model->fields().setRoundsText(QStringLiteral("3"));
        model->fields().setHeatsText(QStringLiteral("2"));
        model->fields().setContestantsText(QStringLiteral("5"));
        model->contest().generateClicked();
        state().PilotListChanged = false;
    }

    // The visible positions of the twins (they conflict, so they stand first).
    QList<int> twins() {
        QList<int> rows;
        for (int row = 0; row < state().lstPilots.items.size(); ++row)
            if (state().lstPilots.items[row].endsWith(QStringLiteral("Sam Twin")))
                rows.append(row);
        return rows;
    }
    RosterPilot::Id idAt(int row) { return document().roster().visiblePilots()[row].id(); }
    // The position of that pilot's record in the draw.
    int recordOf(RosterPilot::Id id) {
        const QList<PilotRecord>& pilots = document().drawn().pilots;
        for (int i = 0; i < pilots.size(); ++i)
            if (pilots[i].id == id)
                return i;
        return -1;
    }
    void markFlown(int rounds) {
        Contest next = document().contest();
        next.flownRounds = rounds;
        document().change(QStringLiteral("Rounds Flown"), next);
    }
};

TEST_F(PilotIdentityTest, EveryDrawnRecordIsARosterPilot) {
    ASSERT_TRUE(document().hasMatrix());
    const QList<RosterPilot>& roster = document().roster().visiblePilots();
    const QList<PilotRecord>& drawn = document().drawn().pilots;
    ASSERT_EQ(drawn.size(), roster.size());
    for (int i = 0; i < roster.size(); ++i) {
        EXPECT_NE(roster[i].id(), 0u);
        EXPECT_EQ(drawn[i], roster[i].record()) << i;
        EXPECT_EQ(drawn[i].id, roster[i].id()) << i;
    }
    ASSERT_EQ(twins().size(), 2);
    EXPECT_NE(idAt(twins()[0]), idAt(twins()[1]));
}

// Renaming the second twin renames his record: the first keeps his name in
// his heats, the second keeps his places under his new one.
TEST_F(PilotIdentityTest, ARenameReachesTheRenamedTwinsRecord) {
    const int second = twins()[1];
    const RosterPilot::Id renamed = idAt(second);
    const ContestMatrix before = document().drawn().matrix;
    model->roster().listClicked(second);
    state().txtFirstName.text = QStringLiteral("Tom");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    model->roster().replaceClicked();

    EXPECT_EQ(document().drawn().matrix, before);
    ASSERT_GE(recordOf(renamed), 0);
    EXPECT_EQ(document().drawn().pilots[recordOf(renamed)].name, QStringLiteral("Tom Twin"));
    EXPECT_EQ(document().drawn().pilots[recordOf(idAt(twins()[0]))].name,
              QStringLiteral("Sam Twin"));
    // The renamed pilot is still the same roster pilot.
    ASSERT_NE(document().roster().pilot(renamed), nullptr);
    EXPECT_TRUE(document().roster().pilot(renamed)->entry().endsWith(QStringLiteral("Tom Twin")));
}

// After a flown round, removing the first twin withdraws his record, not the
// second's: the second flies on in the later rounds.
TEST_F(PilotIdentityTest, ARemovalAfterAFlownRoundWithdrawsTheRemovedTwin) {
    markFlown(1);
    const RosterPilot::Id removed = idAt(twins()[0]);
    const RosterPilot::Id stays = idAt(twins()[1]);
    const int removedRecord = recordOf(removed);
    const int staysRecord = recordOf(stays);
    model->roster().listDoubleClicked(twins()[0]);

    // The document knows at once, before any save.
    const Contest contest = document().contest();
    ASSERT_EQ(contest.withdrawn.size(), 10);
    EXPECT_TRUE(contest.withdrawn[removedRecord]);
    EXPECT_FALSE(contest.withdrawn[staysRecord]);
    EXPECT_EQ(contest.withdrawn.count(true), 1);
    EXPECT_EQ(model->document().contestToSave().withdrawn, contest.withdrawn);
    // Undo brings him back, with his record flying on.
    ASSERT_TRUE(model->contest().undoClicked());
    EXPECT_FALSE(document().contest().withdrawn.contains(true));
    ASSERT_TRUE(model->contest().redoClicked());
    // The redraw of the later rounds keeps the one who stays and drops the other.
    ASSERT_TRUE(model->contest().redrawFrom(2));
    const ContestMatrix& matrix = document().drawn().matrix;
    bool removedFlies = false;
    bool staysFlies = false;
    for (int heat = 1; heat <= matrix.heats(); ++heat)
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
            removedFlies = removedFlies || matrix.at(2, heat, slot) == removedRecord;
            staysFlies = staysFlies || matrix.at(2, heat, slot) == staysRecord;
        }
    EXPECT_FALSE(removedFlies);
    EXPECT_TRUE(staysFlies);
}

// A contest file keeps no identities: opened, its records take those of the
// roster pilots they are, and a withdrawn record one of its own.
TEST_F(PilotIdentityTest, AnOpenedContestsRecordsTakeTheRosterPilotsIdentities) {
    markFlown(1);
    model->roster().listDoubleClicked(twins()[0]);
    dialogs.answers = {path(QStringLiteral("twins.rxc"))};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSaveContest")));
    // The roster change is not kept as a roster file (Don't Save), and the
    // later rounds are not redrawn now (No).
    fakes.messageBoxes.answers = {MessageAnswer::No, MessageAnswer::No};
    dialogs.answers = {path(QStringLiteral("twins.rxc"))};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileOpenContest")));

    const Contest& opened = document().contest();
    QList<RosterPilot::Id> ids;
    for (const PilotRecord& record : opened.drawn.pilots) {
        EXPECT_NE(record.id, 0u);
        EXPECT_FALSE(ids.contains(record.id));
        ids.append(record.id);
    }
    for (const RosterPilot& pilot : document().roster().visiblePilots())
        EXPECT_TRUE(ids.contains(pilot.id())) << pilot.entry().toStdString();
    EXPECT_EQ(model->document().contestToSave().withdrawn.count(true), 1);
    // Opened and unchanged, there is nothing to save.
    EXPECT_FALSE(document().hasUnsavedWork());
}

} // namespace
} // namespace rostrix::testing
