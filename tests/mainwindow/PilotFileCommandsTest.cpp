#include "FakeFileServices.h"
#include "core/SmallDisk.h"

namespace rostrix::testing {
namespace {

const QString usableA01 = QStringLiteral("A01");
const QString usableB02 = QStringLiteral("B02");

class PilotFileCommandsTest : public CommandsForm {
protected:
    PilotFileCommandsTest() {
        writeConfiguration({usableA01, usableB02, QStringLiteral("C77")});
        load();
    }

    // The Spring Cup roster: two pilots, 3 rounds, 2 heats, 2 per heat.
    void fillSpringCup(const QString& name = QStringLiteral("Spring Cup")) {
        setContest(name, QStringLiteral("Open"), QStringLiteral("J. Doe"),
                   QStringLiteral("5/12/2026"));
        addPilot(usableA01, QStringLiteral("John"), QStringLiteral("Smith"));
        addPilot(usableB02, QStringLiteral("Ann"), QStringLiteral("Lee"));
        model->fields().setRoundsText(QStringLiteral("3"));
        model->fields().setHeatsText(QStringLiteral("2"));
        model->fields().setContestantsText(QStringLiteral("2"));
    }

    bool saveAs(const QString& name) {
        dialogs.answers.push_back(path(name));
        return commands->files().saveAsClicked();
    }
    bool loadFrom(const QString& name) {
        dialogs.answers.push_back(path(name));
        return commands->files().importClicked();
    }

    const QByteArray springCupFile =
        "\"Spring Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"3\"\r\n\"2\"\r\n\"2\"\r\n"
        "\"[A01] - {None} - John Smith\"\r\n\"[B02] - {None} - Ann Lee\"\r\n";
};

TEST_F(PilotFileCommandsTest, SaveWritesTheNineLineFileAndClearsTheChangeMark) {
    fillSpringCup();
    state().PilotListChanged = true;
    ASSERT_TRUE(saveAs(QStringLiteral("Spring Cup-Open.rx2")));
    EXPECT_EQ(readFile(QStringLiteral("Spring Cup-Open.rx2")), springCupFile);
    EXPECT_FALSE(state().PilotListChanged);

    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest& request = dialogs.requests.first();
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.title, QStringLiteral("Save the Pilot List"));
    EXPECT_EQ(request.filter, QStringLiteral("Rostrix V2 files (*.rx2)|*.rx2"));
    EXPECT_EQ(request.proposedName, QStringLiteral("Spring Cup-Open.rx2"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("*.rx2"));
    EXPECT_EQ(request.initialFolder, state().txtFileIO[1].text);
    EXPECT_TRUE(request.overwritePrompt);
}

TEST_F(PilotFileCommandsTest, LoadRestoresBoxesAndRecomputesContestantsPerHeat) {
    writeFile(QStringLiteral("Spring Cup-Open.rx2"), springCupFile);
    ASSERT_TRUE(loadFrom(QStringLiteral("Spring Cup-Open.rx2")));

    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Spring Cup"));
    EXPECT_EQ(state().txtContestInfo[1].text, QStringLiteral("Open"));
    EXPECT_EQ(state().txtContestInfo[2].text, QStringLiteral("J. Doe"));
    EXPECT_EQ(state().txtContestInfo[3].text, QStringLiteral("5/12/2026"));
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("3"));
    EXPECT_EQ(state().txtHeats.text, QStringLiteral("2"));
    // Two pilots over two heats: the file's 2 per heat becomes 1.
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("1"));
    EXPECT_EQ(state().lstPilots.items, (QStringList{QStringLiteral("[A01] - {None} - John Smith"),
                                                    QStringLiteral("[B02] - {None} - Ann Lee")}));
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - Spring Cup-Open.rx2"));
    EXPECT_TRUE(state().statusHistory.contains(
        QStringLiteral("File Spring Cup-Open.rx2 sucessfully loaded.")));
    EXPECT_FALSE(state().PilotListChanged);

    const FileDialogRequest& request = dialogs.requests.first();
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(request.title, QStringLiteral("Select the Pilot List"));
    EXPECT_EQ(request.filter,
              QStringLiteral("Rostrix V1 files (*.txt)|*.txt|Rostrix V2 files (*.rx2)|*.rx2"));
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExtension, QStringLiteral(".rx2"));
    EXPECT_EQ(request.proposedName, state().txtFileIO[2].text);
    EXPECT_EQ(request.initialFolder, state().txtFileIO[1].text);
    EXPECT_FALSE(request.overwritePrompt);
}

TEST_F(PilotFileCommandsTest, LoadingARosterOffersItsZonesInThePicker) {
    writeFile(QStringLiteral("zones.rx2"),
              "\"C\"\r\n\"K\"\r\n\"D\"\r\n\"1/1/2026\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n"
              "\"[A01] - {North} - Amy Low\"\r\n\"[B02] - {South} - Cy Moe\"\r\n"
              "\"[C77] - {north} - Di Noe\"\r\n\"[C77] - {} - Ed Poe\"\r\n");
    ASSERT_TRUE(loadFrom(QStringLiteral("zones.rx2")));
    EXPECT_EQ(state().comboZone.items.mid(2),
              (QStringList{QStringLiteral("North"), QStringLiteral("South")}));
}

TEST_F(PilotFileCommandsTest, ContestNameWithACommaSurvivesSaveAndLoad) {
    fillSpringCup(QStringLiteral("Cup, Spring"));
    ASSERT_TRUE(saveAs(QStringLiteral("comma.rx2")));
    setContest(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("d"));
    fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(loadFrom(QStringLiteral("comma.rx2")));
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Cup, Spring"));
    EXPECT_EQ(state().txtContestInfo[1].text, QStringLiteral("Open"));
    EXPECT_EQ(state().lstPilots.items.size(), 2);
}

TEST_F(PilotFileCommandsTest, CapitalRx2LoadsButIsRefusedBySave) {
    writeFile(QStringLiteral("CUP.RX2"), springCupFile);
    ASSERT_TRUE(loadFrom(QStringLiteral("CUP.RX2")));
    EXPECT_EQ(state().lstPilots.items.size(), 2);

    state().PilotListChanged = true;
    EXPECT_FALSE(saveAs(QStringLiteral("OUT.RX2")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("OUT.RX2"))));
    ASSERT_FALSE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(fakes.messageBoxes.requests.last().text,
              QStringLiteral("Rostrix V2 file (*.rx2) are allowed."));
    EXPECT_EQ(fakes.messageBoxes.requests.last().title, QStringLiteral("File type mismatch"));
    // Nothing was written, so leaving the program must still offer to save.
    EXPECT_TRUE(state().PilotListChanged);
}

TEST_F(PilotFileCommandsTest, FileCutShortLoadsTheBoxesItHolds) {
    writeFile(QStringLiteral("short.rx2"),
              "\"Spring Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"4\"\r\n");
    ASSERT_TRUE(loadFrom(QStringLiteral("short.rx2")));
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Spring Cup"));
    EXPECT_EQ(state().txtContestInfo[3].text, QStringLiteral("5/12/2026"));
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("4"));
    EXPECT_EQ(state().txtHeats.text, QStringLiteral("2"));
    EXPECT_TRUE(state().lstPilots.items.isEmpty());
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - short.rx2"));
}

TEST_F(PilotFileCommandsTest, FailedLoadLeavesTheFormerRosterExactlyAsItWas) {
    fillSpringCup();
    writeFile(QStringLiteral("roster.dat"), springCupFile);
    const QStringList master = document().roster().master();
    const QStringList visible = state().lstPilots.items;
    const QString rounds = state().txtRounds.text;
    const QString contestName = state().txtContestInfo[0].text;

    struct Case {
        std::optional<QString> chosen;
        QString statusStart;
    };
    const QList<Case> cases = {
        // Wrong extension: the mismatch box, then the command's error number 1.
        {path(QStringLiteral("roster.dat")), QStringLiteral("cmdImport_Click() Error #  1 ")},
        // Unreadable file: the loader's own text comes first, then the command's.
        {path(QStringLiteral("missing.rx2")), QStringLiteral("cmdImport_Click() Error #  1 ")},
        // Cancelled chooser.
        {std::nullopt, QStringLiteral("cmdImport_Click() Error #  32755 Cancel was selected.")},
    };
    for (const Case& c : cases) {
        fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
        dialogs.answers.push_back(c.chosen);
        EXPECT_FALSE(commands->files().importClicked());
        EXPECT_TRUE(state().statusLine.startsWith(c.statusStart))
            << state().statusLine.toStdString();
        EXPECT_EQ(document().roster().master(), master);
        EXPECT_EQ(document().roster().visible(), visible);
        EXPECT_EQ(state().lstPilots.items, visible);
        EXPECT_EQ(state().txtRounds.text, rounds);
        EXPECT_EQ(state().txtContestInfo[0].text, contestName);
        EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2"));
    }
    const MessageRequest& mismatch = fakes.messageBoxes.requests[1];
    EXPECT_EQ(mismatch.text, QStringLiteral("Only Rostrix V1 files (*.txt) and Rostrix V2 file "
                                            "(*.rx2) are allowed."));
    EXPECT_EQ(mismatch.icon, MessageIcon::Stop);
    EXPECT_TRUE(state()
                    .statusHistory.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("LoadPilots() Error #  53 ")));
}

TEST_F(PilotFileCommandsTest, LoadOverARosterAsksFirstAndNoChangesNothing) {
    fillSpringCup();
    const QStringList visible = state().lstPilots.items;
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(commands->files().importClicked());
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(state().lstPilots.items, visible);

    const MessageRequest& question = fakes.messageBoxes.requests.last();
    EXPECT_EQ(question, PilotFileCommands::clearPilotsQuestion());
    EXPECT_EQ(
        question.text,
        QStringLiteral("This will clear all of the Pilots in the list.\r\n\r\nAre you sure?"));
    EXPECT_EQ(question.title, QStringLiteral("Loading new pilots ..."));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(question.systemModal);
}

TEST_F(PilotFileCommandsTest, OlderFormatRecordsBecomeEntriesOnChannelFrequencies) {
    writeFile(QStringLiteral("old.txt"), "Smith, John, 77\r\nLee,Ann,77\r\n");
    ASSERT_TRUE(loadFrom(QStringLiteral("old.txt")));
    EXPECT_EQ(state().lstPilots.items,
              (QStringList{QStringLiteral("[C77] - {None} - Ann Lee"),
                           QStringLiteral("[C77] - {None} - John Smith")}));
    EXPECT_FALSE(state().PilotListChanged);
}

const QByteArray mixedFile = "\"C\"\r\n\"K\"\r\n\"D\"\r\n\"1/1/2026\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n"
                            "\"[a01] - {None} - Amy Low\"\r\n\"[C03] - {None} - Cy Moe\"\r\n"
                            "\"[D04] - {None} - Di Noe\"\r\n\"[c03] - {None} - Ed Poe\"\r\n";

TEST_F(PilotFileCommandsTest, UnknownFrequenciesAreListedBeforeTheLoad) {
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    const MessageRequest& question = fakes.messageBoxes.requests.front();
    EXPECT_EQ(question.title, QStringLiteral("Frequencies not in the settings"));
    // One line per frequency (case ignored), its pilots beside it.
    EXPECT_TRUE(question.text.startsWith(
        QStringLiteral("3 pilots of mixed.rx2 fly on frequencies that are not in the frequency "
                       "list of the settings:\r\n\r\nC03: Cy Moe, Ed Poe\r\nD04: Di Noe\r\n\r\n")))
        << question.text.toStdString();
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(question.defaultButton, MessageAnswer::Yes);
    EXPECT_EQ(question.yesText, QStringLiteral("Add to Frequency List"));
    EXPECT_EQ(question.noText, QStringLiteral("Leave Them Out"));
}

// Left out for now: each reported as the roster check reports it, kept for
// a save, and the roster file is not touched.
TEST_F(PilotFileCommandsTest, PilotsLeftOutAreReportedAndASaveWritesThemBack) {
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    EXPECT_EQ(state().lstPilots.items, QStringList{QStringLiteral("[a01] - {None} - Amy Low")});
    const QString log = state().txtInfo.text;
    for (const char* pilot : {"Pilot [D04] - {None} - Di Noe", "Pilot [C03] - {None} - Cy Moe",
                              "Pilot [c03] - {None} - Ed Poe"})
        EXPECT_TRUE(log.contains(QLatin1String(pilot))) << pilot;
    EXPECT_TRUE(log.endsWith(UnknownFrequencies::leftOutNote(3, QStringLiteral("mixed.rx2"))));
    EXPECT_EQ(state().statusLine,
              UnknownFrequencies::leftOutStatus(3, QStringLiteral("mixed.rx2")));
    EXPECT_EQ(state().lbllstPilots.text, QStringLiteral("\"1\" pilots loaded."));
    EXPECT_FALSE(state().cmdGenerate.enabled);
    EXPECT_FALSE(state().PilotListChanged);
    EXPECT_EQ(readFile(QStringLiteral("mixed.rx2")), mixedFile);

    ASSERT_TRUE(saveAs(QStringLiteral("again.rx2")));
    EXPECT_TRUE(readFile(QStringLiteral("again.rx2"))
                    .endsWith("\"[a01] - {None} - Amy Low\"\r\n\"[C03] - {None} - Cy Moe\"\r\n"
                              "\"[c03] - {None} - Ed Poe\"\r\n\"[D04] - {None} - Di Noe\"\r\n"));
    // A roster loaded next has left-out pilots of its own, or none.
    fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
    writeFile(QStringLiteral("Spring Cup-Open.rx2"), springCupFile);
    ASSERT_TRUE(loadFrom(QStringLiteral("Spring Cup-Open.rx2")));
    EXPECT_TRUE(document().roster().leftOut().isEmpty());
}

TEST_F(PilotFileCommandsTest, AddingTheFrequenciesLoadsEveryPilotAndKeepsThemInTheSettings) {
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    EXPECT_EQ(document().roster().size(), 4);
    EXPECT_TRUE(document().roster().leftOut().isEmpty());
    EXPECT_EQ(state().comboFreq.items,
              (QStringList{usableA01, usableB02, QStringLiteral("C03"), QStringLiteral("C77"),
                           QStringLiteral("D04")}));
    EXPECT_EQ(state().statusLine,
              QStringLiteral("File mixed.rx2 loaded; added to the frequency list: C03, D04."));
    EXPECT_EQ(readFile(QStringLiteral("mixed.rx2")), mixedFile);
    // Only the frequency list was written; read again at the next start.
    EXPECT_FALSE(readFile(QStringLiteral("rostrixv2.ini")).contains("[DEFAULT]"));
    load();
    EXPECT_EQ(state().comboFreq.items.size(), 5);
}

TEST_F(PilotFileCommandsTest, CancelledFrequencyQuestionLoadsNothing) {
    fillSpringCup();
    const QStringList before = state().lstPilots.items;
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_FALSE(loadFrom(QStringLiteral("mixed.rx2")));
    EXPECT_EQ(state().lstPilots.items, before);
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Spring Cup"));
    EXPECT_EQ(state().comboFreq.items.size(), 3);
    EXPECT_EQ(state().statusLine,
              QStringLiteral("mixed.rx2 was not loaded; the roster in the window is kept."));
}

// A frequency the settings list as no-fly cannot be added: its pilot stays
// out, while the other frequency is added.
TEST_F(PilotFileCommandsTest, ANoFlyFrequencyStaysOutWhenTheOthersAreAdded) {
    writeConfiguration({usableA01, usableB02, QStringLiteral("D04")},
                       "[NOFLY_FREQ]\r\nentries=1\r\n1=3\r\n");
    load();
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    EXPECT_EQ(document().roster().leftOut(), QStringList{QStringLiteral("[D04] - {None} - Di Noe")});
    EXPECT_EQ(document().roster().size(), 3);
    // C03 went in before D04: the no-fly mark moved with D04.
    load();
    EXPECT_EQ(state().comboFreq.items,
              (QStringList{usableA01, usableB02, QStringLiteral("C03")}));
}

TEST_F(PilotFileCommandsTest, AFreshInstallOffersTheRostersFrequencies) {
    writeConfiguration({});
    load();
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    const MessageRequest& question = fakes.messageBoxes.requests.front();
    EXPECT_TRUE(question.text.contains(QStringLiteral("mixed.rx2 uses 3 frequencies: a01, C03, D04")))
        << question.text.toStdString();
    EXPECT_EQ(question.noText, QStringLiteral("Not Now"));
    // Not now: every pilot as he is, as with an empty list before.
    EXPECT_EQ(document().roster().size(), 4);
    EXPECT_TRUE(state().comboFreq.items.isEmpty());

    fakes.messageBoxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    EXPECT_EQ(document().roster().size(), 4);
    EXPECT_EQ(state().comboFreq.items,
              (QStringList{QStringLiteral("a01"), QStringLiteral("C03"), QStringLiteral("D04")}));
}

// A roster whose every pilot was left out is still a roster: New asks
// before it lets them go, so a later save cannot mix them into a new one.
TEST_F(PilotFileCommandsTest, NewAsksAboutARosterOfLeftOutPilotsOnly) {
    writeFile(QStringLiteral("far.rx2"),
              "\"C\"\r\n\"K\"\r\n\"D\"\r\n\"1/1/2026\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n"
              "\"[D04] - {None} - Di Noe\"\r\n");
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(loadFrom(QStringLiteral("far.rx2")));
    ASSERT_TRUE(state().lstPilots.items.isEmpty());
    fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
    commands->files().newClicked();
    EXPECT_EQ(fakes.messageBoxes.requests.last(), PilotFileCommands::clearPilotsQuestion());
    EXPECT_TRUE(document().roster().leftOut().isEmpty());
}

TEST_F(PilotFileCommandsTest, FrequenciesAddedInOptionsBringTheLeftOutPilotsBack) {
    writeFile(QStringLiteral("mixed.rx2"), mixedFile);
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(loadFrom(QStringLiteral("mixed.rx2")));
    ASSERT_EQ(document().roster().leftOut().size(), 3);
    // Options closed with C03 added (the test writes the file the dialog would).
    writeConfiguration({usableA01, usableB02, QStringLiteral("C03"), QStringLiteral("C77")});
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuViewOptions")));
    EXPECT_EQ(document().roster().leftOut(), QStringList{QStringLiteral("[D04] - {None} - Di Noe")});
    EXPECT_EQ(document().roster().size(), 3);
    EXPECT_EQ(state().lbllstPilots.text, QStringLiteral("\"3\" pilots loaded."));
}

// Undo of New or of Load Pilots gives the roster back its file and the
// parameter fields its header set: the title names it again and Save
// writes to it without asking; Redo takes them away again.
TEST_F(PilotFileCommandsTest, UndoOfNewOrLoadBringsTheRosterFileBack) {
    writeFile(QStringLiteral("spring.rx2"), springCupFile);
    writeFile(QStringLiteral("other.rx2"), "\"[A01] - {None} - Other One\"\r\n");
    ASSERT_TRUE(loadFrom(QStringLiteral("spring.rx2")));
    const QString springTitle = QStringLiteral("Rostrix V2 - spring.rx2");
    ASSERT_EQ(state().caption, springTitle);
    struct Case {
        const char* name;
        std::function<void()> replaceRoster;
        QString titleAfter;
    };
    const std::vector<Case> cases = {
        {"New",
         [&] {
             fakes.messageBoxes.answers = {MessageAnswer::Yes};
             commands->files().newClicked();
         },
         QStringLiteral("Rostrix V2")},
        {"Load Pilots",
         [&] {
             fakes.messageBoxes.answers = {MessageAnswer::Yes};
             ASSERT_TRUE(loadFrom(QStringLiteral("other.rx2")));
         },
         QStringLiteral("Rostrix V2 - other.rx2")},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        edit.replaceRoster();
        EXPECT_EQ(state().caption, edit.titleAfter);
        ASSERT_TRUE(model->contest().undoClicked());
        EXPECT_EQ(state().caption, springTitle);
        EXPECT_EQ(state().rosterFile, path(QStringLiteral("spring.rx2")));
        // The file's header set 3 rounds of 2 heats.
        EXPECT_EQ(state().txtRounds.text, QStringLiteral("3"));
        EXPECT_EQ(state().txtHeats.text, QStringLiteral("2"));
        ASSERT_TRUE(model->contest().redoClicked());
        EXPECT_EQ(state().caption, edit.titleAfter);
        ASSERT_TRUE(model->contest().undoClicked());

        // Save goes to the file the roster came from, unasked.
        const qsizetype asked = dialogs.requests.size();
        model->contestTextEdited(0, QStringLiteral("Spring Cup 2"));
        ASSERT_TRUE(commands->files().saveClicked());
        EXPECT_EQ(dialogs.requests.size(), asked);
        EXPECT_TRUE(readFile(QStringLiteral("spring.rx2")).startsWith("\"Spring Cup 2\""));
        model->contestTextEdited(0, QStringLiteral("Spring Cup"));
        ASSERT_TRUE(commands->files().saveClicked());
    }
}

TEST_F(PilotFileCommandsTest, NewOnAnEmptyRosterOrAnsweredNoChangesNothing) {
    model->contestTextEdited(0, QStringLiteral("Kept"));
    const QString status = state().statusLine;
    commands->files().newClicked();
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
    EXPECT_EQ(state().statusLine, status);
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Kept"));

    fillSpringCup();
    const QStringList visible = state().lstPilots.items;
    fakes.messageBoxes.answers.push_back(MessageAnswer::No);
    commands->files().newClicked();
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_EQ(state().lstPilots.items, visible);
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("3"));
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Spring Cup"));
}

TEST_F(PilotFileCommandsTest, NewAnsweredYesResetsTheContest) {
    fillSpringCup();
    state().menu(QStringLiteral("mnuViewHeatCard")).enabled = true;
    state().menu(QStringLiteral("mnuViewRoundCard")).enabled = true;
    state().cmdExportExcel.enabled = true;
    state().caption = QStringLiteral("Rostrix V2 - x.rx2");
    state().PilotListChanged = true;
    fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
    commands->files().newClicked();

    EXPECT_TRUE(state().lstPilots.items.isEmpty());
    EXPECT_TRUE(document().roster().master().isEmpty());
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("2"));
    EXPECT_EQ(state().txtHeats.text, QStringLiteral("2"));
    // The pilot count runs after the fields are reset: no pilots, 1 per heat.
    EXPECT_EQ(state().txtContestants.text, QStringLiteral("1"));
    EXPECT_EQ(state().txtContestInfo[0].text, QStringLiteral("Constest Name"));
    EXPECT_EQ(state().txtContestInfo[1].text, QStringLiteral("Contest Class"));
    EXPECT_EQ(state().txtContestInfo[2].text, QStringLiteral("CD's Name"));
    EXPECT_EQ(state().txtContestInfo[3].text, fakes.clock.today);
    EXPECT_FALSE(state().cmdGenerate.enabled);
    EXPECT_FALSE(state().cmdExportExcel.enabled);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewHeatCard")).enabled);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuViewRoundCard")).enabled);
    EXPECT_EQ(state().focusedControl, QStringLiteral("cmdImport"));
    EXPECT_EQ(state().defaultButton, QStringLiteral("cmdImport"));
    EXPECT_EQ(state().txtInfo.text, QStringLiteral("Welcome\r\nto the program\r\n"));
    EXPECT_EQ(state().statusLine, QStringLiteral("Matrix as been reset."));
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2"));
    // A fresh start does not count as saving.
    EXPECT_TRUE(state().PilotListChanged);
}

TEST_F(PilotFileCommandsTest, ReadMeFillsTheInfoLogAndAMissingOneIsReported) {
    EXPECT_EQ(state().txtInfo.text, QStringLiteral("Welcome\r\nto the program\r\n"));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("readmeV2.txt"))));
    EXPECT_FALSE(commands->files().showReadMe());
    EXPECT_TRUE(state().statusLine.startsWith(QStringLiteral("ShowReadMe() Error #  53 ")))
        << state().statusLine.toStdString();
    EXPECT_TRUE(state().txtInfo.text.isEmpty());
}

TEST_F(PilotFileCommandsTest, CancelledSaveKeepsTheChangeMarkAndSaysSo) {
    fillSpringCup();
    state().PilotListChanged = true;
    dialogs.answers.push_back(std::nullopt);
    EXPECT_FALSE(commands->files().saveClicked());
    EXPECT_EQ(state().statusLine,
              QStringLiteral(" cmdSave_Click() Error #  32755 Cancel was selected."));
    EXPECT_TRUE(state().PilotListChanged);
}

TEST_F(PilotFileCommandsTest, SaveOntoAFullDiskKeepsTheOldFileAndTheChangeMark) {
    SmallDisk disk;
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason().toStdString();
    const QString file = disk.path(QStringLiteral("cup.rx2"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(springCupFile);
    }
    disk.fill();
    fillSpringCup(QStringLiteral("Autumn Cup"));
    state().PilotListChanged = true;
    dialogs.answers.push_back(file);
    EXPECT_FALSE(commands->files().saveClicked());
    EXPECT_TRUE(state().statusLine.startsWith(
        QStringLiteral("SavePilots() Error #  61 Disk full: the file was not saved")))
        << state().statusLine.toStdString();
    EXPECT_TRUE(state().PilotListChanged);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), springCupFile);
}

} // namespace
// Saving the roster back over the file it was loaded from asks first when
// another program changed the file meanwhile: Yes overwrites it, No offers
// another name, Cancel keeps the other change and the change mark.
TEST_F(PilotFileCommandsTest, SavingOverARosterChangedOnTheDiskAsksFirst) {
    const QByteArray edited = springCupFile + "\"[C77] - {None} - Cy Dunn\"\r\n";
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
        load();
        dialogs.answers.clear();
        writeFile(QStringLiteral("cup.rx2"), springCupFile);
        QFile::remove(path(QStringLiteral("other.rx2")));
        ASSERT_TRUE(loadFrom(QStringLiteral("cup.rx2")));
        addPilot(usableB02, QStringLiteral("Bo"), QStringLiteral("Ray"));
        state().PilotListChanged = true;
        if (c.changedMeanwhile)
            writeFile(QStringLiteral("cup.rx2"), edited);
        fakes.messageBoxes.requests.clear();
        fakes.messageBoxes.answers = {c.answer};
        dialogs.requests.clear();
        dialogs.answers = {path(QStringLiteral("other.rx2"))};

        // Save writes to the roster's own file; only "save elsewhere" asks
        // for a name.
        EXPECT_EQ(commands->files().saveClicked(), c.saved);
        EXPECT_EQ(dialogs.requests.size(), c.answer == MessageAnswer::No ? 1 : 0);
        EXPECT_EQ(state().PilotListChanged, !c.saved);
        const QByteArray cup = readFile(QStringLiteral("cup.rx2"));
        if (c.overwritten) {
            EXPECT_TRUE(cup.contains("Bo Ray")) << cup.toStdString();
        } else {
            EXPECT_EQ(cup, c.changedMeanwhile ? edited : springCupFile);
        }
        EXPECT_EQ(readFile(QStringLiteral("other.rx2")).contains("Bo Ray"),
                  c.answer == MessageAnswer::No);
        ASSERT_EQ(fakes.messageBoxes.requests.size(), c.changedMeanwhile ? 1 : 0);
        if (c.changedMeanwhile) {
            EXPECT_TRUE(fakes.messageBoxes.requests.first().text.startsWith(
                QStringLiteral("The pilot list file %1 was changed on the disk")
                    .arg(QDir::toNativeSeparators(path(QStringLiteral("cup.rx2"))))));
        }
    }
}

} // namespace rostrix::testing
