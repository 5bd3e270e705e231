#include "FakeFileServices.h"

namespace rostrix::testing {
namespace {

class ExitCommandTest : public CommandsForm {
protected:
    ExitCommandTest() {
        load();
        setContest(QStringLiteral("Cup"), QStringLiteral("Open"), QStringLiteral("CD"),
                   QStringLiteral("1/1/2026"));
        addPilot(QStringLiteral("A01"), QStringLiteral("Ann"), QStringLiteral("Lee"));
        state().PilotListChanged = true;
    }
};

TEST_F(ExitCommandTest, AnswersDecideWhetherToSaveAndClose) {
    struct Case {
        const char* label;
        MessageAnswer answer;
        std::optional<QString> chosenFile;
        bool closes;
        bool saved;
    };
    const QString target = QStringLiteral("Cup-Open.rx2");
    const QList<Case> cases = {
        {"cancel", MessageAnswer::Cancel, std::nullopt, false, false},
        {"no", MessageAnswer::No, std::nullopt, true, false},
        {"yes", MessageAnswer::Yes, path(target), true, true},
    };
    for (const Case& c : cases) {
        QFile::remove(path(target));
        state().PilotListChanged = true;
        fakes.messageBoxes.requests.clear();
        fakes.messageBoxes.answers = {c.answer};
        dialogs.answers = {c.chosenFile};
        EXPECT_EQ(commands->exit().exitClicked(), c.closes) << c.label;
        EXPECT_EQ(QFile::exists(path(target)), c.saved) << c.label;
        ASSERT_EQ(fakes.messageBoxes.requests.size(), 1) << c.label;
        const MessageRequest& question = fakes.messageBoxes.requests.first();
        EXPECT_EQ(question.text, QStringLiteral("You have made changes to you Pilots list.  Would "
                                                "you like to save it before exiting the program?"));
        EXPECT_EQ(question.title, QStringLiteral("Rostrix V2"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MessageIcon::Question);
        EXPECT_TRUE(question.systemModal);
    }
}

TEST_F(ExitCommandTest, YesWhoseSaveDoesNotHappenKeepsTheProgramOpen) {
    struct Case {
        const char* label;
        std::optional<QString> chosenFile;
        QString reason;
    };
    const QList<Case> cases = {
        {"cancelled chooser", std::nullopt, QStringLiteral("Cancel was selected.")},
        {"unwritable folder", path(QStringLiteral("no/such/folder/x.rx2")),
         QStringLiteral("SavePilots() Error # ")},
    };
    for (const Case& c : cases) {
        fakes.messageBoxes.answers = {MessageAnswer::Yes};
        dialogs.answers = {c.chosenFile};
        EXPECT_FALSE(commands->exit().exitClicked()) << c.label;
        EXPECT_TRUE(state().PilotListChanged) << c.label;
        EXPECT_TRUE(state().statusLine.startsWith(
            QStringLiteral("The Pilots list was not saved, so the program stays open")))
            << state().statusLine.toStdString();
        EXPECT_TRUE(state().statusLine.contains(c.reason)) << state().statusLine.toStdString();
    }
}

TEST_F(ExitCommandTest, NoQuestionOnceTheRosterIsSaved) {
    dialogs.answers = {path(QStringLiteral("saved.rx2"))};
    ASSERT_TRUE(commands->files().saveClicked());
    EXPECT_TRUE(commands->exit().exitClicked());
    EXPECT_TRUE(fakes.messageBoxes.requests.isEmpty());
}

TEST_F(ExitCommandTest, FileExitAndClosingTheWindowAskTheSameQuestion) {
    fakes.messageBoxes.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel, MessageAnswer::No};
    EXPECT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileExit")));
    EXPECT_FALSE(commands->closeRequested());
    EXPECT_FALSE(commands->exit().windowClosing());
    EXPECT_TRUE(commands->exit().fileExitClicked());
    ASSERT_EQ(fakes.messageBoxes.requests.size(), 3);
    for (const MessageRequest& request : fakes.messageBoxes.requests)
        EXPECT_EQ(request, ExitCommand::unsavedChangesQuestion());
}

} // namespace
} // namespace rostrix::testing
