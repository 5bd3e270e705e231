#include "FakeFileServices.h"
#include "storage/IniFile.h"
#include "storage/RecentFileList.h"

#include <QFileInfo>

namespace rostrix::testing {
namespace {

class RecentFilesCommandTest : public CommandsForm {
protected:
    RecentFilesCommandTest() {
        writeConfiguration({QStringLiteral("A01"), QStringLiteral("B02")});
        load();
    }

    // A roster file of two pilots; the first name tells the files apart.
    QString writeRoster(const QString& name, const QString& first) {
        writeFile(name, "\"Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"2\"\r\n\"2\"\r\n"
                        "\"1\"\r\n\"[A01] - {None} - " +
                            first.toUtf8() + " Smith\"\r\n\"[B02] - {None} - Ann Lee\"\r\n");
        return QFileInfo(path(name)).absoluteFilePath();
    }

    // Load Pilots, confirming that a roster on screen may go.
    bool openThroughChooser(const QString& name) {
        if (!document().roster().visible().isEmpty())
            fakes.messageBoxes.answers.push_back(MessageAnswer::Yes);
        dialogs.answers.push_back(path(name));
        return commands->files().importClicked();
    }

    MenuItemState item(int position) {
        return state().menuState(RecentFilesCommand::menuItemName(position));
    }
};

TEST_F(RecentFilesCommandTest, OpenedAndSavedRostersAreListedNewestFirstAndKept) {
    EXPECT_FALSE(item(0).visible);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuFileBar4")).visible);
    EXPECT_FALSE(state().menuState(QStringLiteral("mnuFileBar5")).visible);
    QStringList written;
    for (int i = 1; i <= 5; ++i)
        written.append(writeRoster(QStringLiteral("r%1.rx2").arg(i), QStringLiteral("P%1").arg(i)));
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(openThroughChooser(QStringLiteral("r%1.rx2").arg(i)));
    dialogs.answers.push_back(path(QStringLiteral("saved.rx2")));
    ASSERT_TRUE(commands->files().saveAsClicked());
    const QString saved = QFileInfo(path(QStringLiteral("saved.rx2"))).absoluteFilePath();

    const QStringList expected = {saved, written[4], written[3], written[2]};
    EXPECT_EQ(commands->recentFiles().list().files(), expected);
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuFileBar4")).visible);
    EXPECT_TRUE(state().menuState(QStringLiteral("mnuFileBar5")).visible);
    for (int position = 0; position < 4; ++position) {
        EXPECT_TRUE(item(position).visible) << position;
        EXPECT_EQ(item(position).caption,
                  RecentFilesCommand::caption(position, expected[position]));
    }
    EXPECT_TRUE(item(0).caption.startsWith(QStringLiteral("&1 ")));
    // The list outlives the run: a new window reads it back.
    EXPECT_EQ(RecentFileList::read(IniFile(configurationPath())).files(), expected);
    load();
    EXPECT_EQ(commands->recentFiles().list().files(), expected);
    EXPECT_EQ(item(3).caption, RecentFilesCommand::caption(3, written[2]));
}

TEST_F(RecentFilesCommandTest, ChoosingOneLoadsItAfterTheQuestions) {
    const QString first = writeRoster(QStringLiteral("first.rx2"), QStringLiteral("Amy"));
    const QString second = writeRoster(QStringLiteral("second.rx2"), QStringLiteral("Bea"));
    ASSERT_TRUE(openThroughChooser(QStringLiteral("first.rx2")));
    commands->recentFiles().fileUsed(second);
    ASSERT_EQ(commands->recentFiles().list().files(), (QStringList{second, first}));

    // An unchanged roster on screen: the question Load Pilots asks; No keeps it.
    ASSERT_TRUE(openThroughChooser(QStringLiteral("second.rx2")));
    fakes.messageBoxes.requests.clear();
    fakes.messageBoxes.answers = {MessageAnswer::No};
    EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileMRU2")));
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_EQ(fakes.messageBoxes.requests[0], PilotFileCommands::clearPilotsQuestion());
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A01] - {None} - Bea Smith")));

    // Unsaved changes: Cancel keeps everything, No loads without saving.
    state().PilotListChanged = true;
    fakes.messageBoxes.requests.clear();
    fakes.messageBoxes.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(commands->recentFiles().openClicked(1));
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 1);
    EXPECT_EQ(fakes.messageBoxes.requests[0], RecentFilesCommand::saveChangesQuestion(first));
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A01] - {None} - Bea Smith")));

    fakes.messageBoxes.answers = {MessageAnswer::No};
    EXPECT_TRUE(commands->recentFiles().openClicked(1));
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A01] - {None} - Amy Smith")));
    EXPECT_EQ(state().caption, QStringLiteral("Rostrix V2 - first.rx2"));
    EXPECT_EQ(commands->recentFiles().list().files(), (QStringList{first, second}));
}

TEST_F(RecentFilesCommandTest, YesSavesFirstAndAFailedSaveLoadsNothing) {
    const QString first = writeRoster(QStringLiteral("first.rx2"), QStringLiteral("Amy"));
    commands->recentFiles().fileUsed(first);
    addPilot(QStringLiteral("A01"), QStringLiteral("Cy"), QStringLiteral("Moe"));
    state().PilotListChanged = true;

    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(commands->recentFiles().openClicked(0)); // the chooser is cancelled
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A01] - {None} - Cy Moe")));

    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    dialogs.answers.push_back(path(QStringLiteral("kept.rx2")));
    EXPECT_TRUE(commands->recentFiles().openClicked(0));
    EXPECT_TRUE(readFile(QStringLiteral("kept.rx2")).contains("Cy Moe"));
    EXPECT_TRUE(document().roster().master().contains(QStringLiteral("[A01] - {None} - Amy Smith")));
}

TEST_F(RecentFilesCommandTest, AFileThatIsGoneIsReportedAndTakenOffTheList) {
    const QString gone = QFileInfo(path(QStringLiteral("gone.rx2"))).absoluteFilePath();
    commands->recentFiles().fileUsed(gone);
    addPilot(QStringLiteral("A01"), QStringLiteral("Cy"), QStringLiteral("Moe"));
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(commands->recentFiles().openClicked(0));
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 2);
    EXPECT_EQ(fakes.messageBoxes.requests[1], RecentFilesCommand::missingFileMessage(gone));
    EXPECT_TRUE(commands->recentFiles().list().files().isEmpty());
    EXPECT_FALSE(item(0).visible);
    EXPECT_TRUE(RecentFileList::read(IniFile(configurationPath())).files().isEmpty());
    EXPECT_FALSE(commands->recentFiles().openClicked(0));
    EXPECT_FALSE(commands->recentFiles().openClicked(-1));
}

TEST(RecentFilesCaptionTest, NumberedAndAmpersandsKept) {
    EXPECT_EQ(RecentFilesCommand::caption(2, QStringLiteral("/home/cd/A&B.rx2")),
              QStringLiteral("&3 /home/cd/A&&B.rx2"));
    EXPECT_EQ(RecentFilesCommand::positionOf(QStringLiteral("mnuFileMRU4")), 3);
    EXPECT_EQ(RecentFilesCommand::positionOf(QStringLiteral("mnuFileMRU5")), -1);
    EXPECT_EQ(RecentFilesCommand::menuItemName(0), QStringLiteral("mnuFileMRU1"));
}

} // namespace
} // namespace rostrix::testing
