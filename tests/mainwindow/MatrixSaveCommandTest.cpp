#include "FakeFileServices.h"

namespace rostrix::testing {
namespace {

class MatrixSaveCommandTest : public CommandsForm {
protected:
    MatrixSaveCommandTest() {
        load();
        setContest(QStringLiteral("Spring Cup"), QStringLiteral("Open"), QStringLiteral("CD"),
                   QStringLiteral("1/1/2026"));
        state().txtFileIO[0].text = folder.path() + QLatin1Char('/');
    }
};

TEST_F(MatrixSaveCommandTest, BeforeAnyGenerationItSaysThereIsNoMatrix) {
    EXPECT_FALSE(commands->matrixSave().saveClicked());
    EXPECT_EQ(state().statusLine, MatrixSaveCommand::noMatrixStatus());
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*Matrix*"), QStringLiteral("*Heat Card*")}),
        QStringList());
}

TEST_F(MatrixSaveCommandTest, ProposesTheContestNameInTheMatrixFolderAndWritesBothFiles) {
    generate();
    dialogs.answers = {path(QStringLiteral("Spring Cup-Open-Matrix.txt"))};
    EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuMatrixSave")));

    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest& request = dialogs.requests.first();
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.proposedName, QStringLiteral("Spring Cup-Open-Matrix.txt"));
    EXPECT_EQ(request.initialFolder, folder.path() + QLatin1Char('/'));
    EXPECT_EQ(request.filter, QStringLiteral("Matrix files (*.txt)|*.txt"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("*.txt"));
    EXPECT_TRUE(request.overwritePrompt);

    const QByteArray matrix = readFile(QStringLiteral("Spring Cup-Open-Matrix.txt"));
    const QByteArray heatCards = readFile(QStringLiteral("Spring Cup-Open-Heat Card.txt"));
    EXPECT_TRUE(matrix.contains("P3 Pilot"));
    EXPECT_TRUE(matrix.endsWith("\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(heatCards.contains("P0 Pilot"));
    EXPECT_EQ(state().statusLine, QStringLiteral("Matrix saved as ") +
                                      path(QStringLiteral("Spring Cup-Open-Matrix.txt")) +
                                      QStringLiteral(" and ") +
                                      path(QStringLiteral("Spring Cup-Open-Heat Card.txt")));
    // The info log shows the last text built: the heat cards.
    EXPECT_EQ(state().txtInfo.text.toUtf8() + "\r\n", heatCards);
}

TEST_F(MatrixSaveCommandTest, CancelledChooserWritesNothing) {
    generate();
    dialogs.answers = {std::nullopt};
    EXPECT_FALSE(commands->matrixSave().saveClicked());
    EXPECT_EQ(state().statusLine,
              QStringLiteral("mnuMatrixSave_Click() Error #  32755 Cancel was selected."));
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*Matrix*"), QStringLiteral("*Heat Card*")}),
        QStringList());
}

TEST_F(MatrixSaveCommandTest, ChangedParameterFieldsDoNotReshapeTheSavedMatrix) {
    generate();
    // More rounds, heats and places than the matrix was made with.
    model->fields().setContestantsText(QStringLiteral("9"));
    model->fields().setHeatsText(QStringLiteral("7"));
    dialogs.answers = {path(QStringLiteral("after-Matrix.txt"))};
    EXPECT_TRUE(commands->matrixSave().saveClicked());
    const QByteArray matrix = readFile(QStringLiteral("after-Matrix.txt"));
    EXPECT_TRUE(matrix.contains("Heat No. 2"));
    EXPECT_FALSE(matrix.contains("Heat No. 3"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("after-Heat Card.txt"))));
}

TEST_F(MatrixSaveCommandTest, TheOpenRosterIsNeverOverwrittenByTheMatrix) {
    const QByteArray roster =
        "\"Spring Cup\"\r\n\"Open\"\r\n\"CD\"\r\n\"1/1/2026\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n";
    writeFile(QStringLiteral("cup.rx2"), roster);
    dialogs.answers = {path(QStringLiteral("cup.rx2"))};
    ASSERT_TRUE(commands->files().importClicked());
    generate();
    dialogs.answers = {path(QStringLiteral("cup.rx2"))};
    EXPECT_FALSE(commands->matrixSave().saveClicked());
    EXPECT_EQ(state().statusLine,
              QStringLiteral("Matrix2FormatedText() Error #  75 Path/File access error: this is "
                             "the pilot file in use, which would be overwritten. Choose another "
                             "file name."));
    EXPECT_EQ(readFile(QStringLiteral("cup.rx2")), roster);
    // The roster save itself may replace it.
    dialogs.answers = {path(QStringLiteral("cup.rx2"))};
    EXPECT_TRUE(commands->files().saveClicked());
    EXPECT_NE(readFile(QStringLiteral("cup.rx2")), roster);
}

} // namespace
} // namespace rostrix::testing
