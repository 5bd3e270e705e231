#include "FakeFileServices.h"
#include "mainwindow/ContestCommands.h"
#include "mainwindow/MatrixSaveCommand.h"
#include "mainwindow/PaperCommands.h"
#include "mainwindow/PublishCommands.h"

#include <QFileInfo>

namespace rostrix::testing {
namespace {

// Save Pilots writes to the roster's own file; Save Pilots As and a roster
// without a file ask; the file choosers start where the roster or the
// contest lives.
class RosterSaveTest : public CommandsForm {
protected:
    RosterSaveTest() {
        writeConfiguration({QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("B01"),
                            QStringLiteral("B02"), QStringLiteral("C77")});
        load();
        QDir(folder.path()).mkpath(QStringLiteral("club"));
        QDir(folder.path()).mkpath(QStringLiteral("contests"));
    }

    // Loads club/cup.rx2 (two pilots) through Load Pilots.
    void loadClubRoster() {
        writeFile(QStringLiteral("club/cup.rx2"), roster);
        dialogs.answers = {path(QStringLiteral("club/cup.rx2"))};
        ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileOpen")));
        ASSERT_EQ(state().rosterFile, path(QStringLiteral("club/cup.rx2")));
        dialogs.requests.clear();
    }

    void addBo() {
        addPilot(QStringLiteral("B02"), QStringLiteral("Bo"), QStringLiteral("Ray"));
        state().PilotListChanged = true;
    }

    const QByteArray roster =
        "\"Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"2\"\r\n\"2\"\r\n\"1\"\r\n"
        "\"[A01] - {None} - Jo Smith\"\r\n\"[B02] - {None} - Ann Lee\"\r\n";
};

TEST_F(RosterSaveTest, SaveWritesALoadedRosterToItsOwnFileWithoutAsking) {
    loadClubRoster();
    addBo();
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSave")));

    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_TRUE(readFile(QStringLiteral("club/cup.rx2")).contains("Bo Ray"));
    EXPECT_FALSE(state().PilotListChanged);
    EXPECT_EQ(state().statusLine,
              QStringLiteral("Pilots saved to ") +
                  QDir::toNativeSeparators(path(QStringLiteral("club/cup.rx2"))));
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - cup.rx2"));
}

TEST_F(RosterSaveTest, SaveAsAlwaysAsksAndTheRosterFollowsTheNewName) {
    loadClubRoster();
    addBo();
    dialogs.answers = {path(QStringLiteral("club/final.rx2"))};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSaveAs")));

    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests[0].proposedName, QStringLiteral("cup.rx2"));
    EXPECT_EQ(dialogs.requests[0].initialFolder, path(QStringLiteral("club")));
    EXPECT_EQ(readFile(QStringLiteral("club/cup.rx2")), roster);
    EXPECT_TRUE(readFile(QStringLiteral("club/final.rx2")).contains("Bo Ray"));
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - final.rx2"));
    const QString finalFile = QFileInfo(path(QStringLiteral("club/final.rx2"))).absoluteFilePath();
    ASSERT_FALSE(commands->recentFiles().list().files().isEmpty());
    EXPECT_EQ(commands->recentFiles().list().files().first(), finalFile);
    EXPECT_EQ(state().menuState(RecentFilesCommand::menuItemName(0)).caption,
              RecentFilesCommand::caption(0, finalFile));

    // The next Save goes to the new name, unasked.
    addPilot(QStringLiteral("A01"), QStringLiteral("Cy"), QStringLiteral("Dunn"));
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSave")));
    EXPECT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(readFile(QStringLiteral("club/final.rx2")).contains("Cy Dunn"));
    EXPECT_FALSE(readFile(QStringLiteral("club/cup.rx2")).contains("Cy Dunn"));
}

// A roster without a file of its own, or read from an older format's file,
// is not written anywhere without asking.
TEST_F(RosterSaveTest, SaveAsksForARosterWithoutAFileOfItsOwn) {
    addBo();
    dialogs.answers = {std::nullopt};
    commands->runMenuItem(QStringLiteral("mnuFileSave"));
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests[0].initialFolder, state().txtFileIO[1].text);
    EXPECT_TRUE(state().PilotListChanged);

    writeFile(QStringLiteral("club/old.txt"), "Smith, John, 77\r\nLee,Ann,77\r\n");
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    dialogs.answers = {path(QStringLiteral("club/old.txt"))};
    ASSERT_TRUE(commands->files().importClicked());
    const QByteArray older = readFile(QStringLiteral("club/old.txt"));
    dialogs.requests.clear();
    dialogs.answers = {path(QStringLiteral("club/old.rx2"))};
    ASSERT_TRUE(commands->files().saveClicked());
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests[0].proposedName, QStringLiteral("old.rx2"));
    EXPECT_EQ(readFile(QStringLiteral("club/old.txt")), older);
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - old.rx2"));
}

// Every file chooser starts in the folder of the roster or the contest in
// the window; the roster's choosers look at the roster first, the others at
// the contest first; with neither, the settings' folders as before.
TEST_F(RosterSaveTest, FileChoosersStartWhereTheRosterOrTheContestIs) {
    const auto folders = [this] {
        const MainFormState& s = state();
        const ContestInfo& texts = document().texts();
        return QStringList{PilotFileCommands::openRequest(s).initialFolder,
                           PilotFileCommands::saveRequest(s, texts).initialFolder,
                           ContestCommands::saveRequest(s, texts).initialFolder,
                           ContestCommands::openRequest(s).initialFolder,
                           MatrixSaveCommand::saveRequest(s, texts).initialFolder,
                           PaperCommands::pdfSaveRequest(s, texts, QStringLiteral("Cards")).initialFolder,
                           PublishCommands::pageSaveRequest(s, texts).initialFolder,
                           PublishCommands::csvSaveRequest(s, texts).initialFolder};
    };
    const QString pilotsFolder = state().txtFileIO[1].text;
    const QString matrixFolder = state().txtFileIO[0].text;
    EXPECT_EQ(folders(), (QStringList{pilotsFolder, pilotsFolder, matrixFolder, matrixFolder,
                                      matrixFolder, matrixFolder, matrixFolder, matrixFolder}));

    loadClubRoster();
    const QString club = path(QStringLiteral("club"));
    EXPECT_EQ(folders(), QStringList(8, club));

    generate();
    dialogs.answers = {path(QStringLiteral("contests/cup.rxc"))};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileSaveContest")));
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("contests/cup.rxc"))));
    const QString contests = path(QStringLiteral("contests"));
    EXPECT_EQ(folders(), (QStringList{club, club, contests, contests, contests, contests, contests,
                                      contests}));

    // The opened contest brings its own roster: the roster file loaded
    // before is no longer the roster's, so Save asks rather than writing the
    // contest's pilots over it.
    dialogs.answers = {path(QStringLiteral("contests/cup.rxc"))};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileOpenContest")));
    EXPECT_TRUE(state().rosterFile.isEmpty());
    EXPECT_EQ(folders(), QStringList(8, contests));
    const QByteArray clubRoster = readFile(QStringLiteral("club/cup.rx2"));
    dialogs.requests.clear();
    dialogs.answers = {std::nullopt};
    commands->runMenuItem(QStringLiteral("mnuFileSave"));
    EXPECT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(readFile(QStringLiteral("club/cup.rx2")), clubRoster);
}

} // namespace
} // namespace rostrix::testing
