#include "FakeFileServices.h"

namespace rostrix::testing {
namespace {

class EditCommandsTest : public CommandsForm {
protected:
    EditCommandsTest() { load(); }

    void focus(const QString& name, ControlState& control, const QString& text, int start,
               int length) {
        state().focusedControl = name;
        control.text = text;
        control.selectionStart = start;
        control.selectionLength = length;
    }
};

TEST_F(EditCommandsTest, CutTakesTheSelectionAndEmptiesTheWholeField) {
    focus(QStringLiteral("txtFirstName"), state().txtFirstName, QStringLiteral("Ann"), 1, 2);
    clipboard.content = QStringLiteral("old");
    commands->runMenuItem(QStringLiteral("mnuEditCut"));
    EXPECT_EQ(clipboard.content, QStringLiteral("nn"));
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_TRUE(state().txtFirstName.text.isEmpty());
}

TEST_F(EditCommandsTest, CopyTakesOnlyTheSelectionAndLeavesTheField) {
    struct Case {
        int start, length;
        QString copied;
    };
    const QList<Case> cases = {
        {0, 5, QStringLiteral("Smith")},
        {1, 3, QStringLiteral("mit")},
        {2, 0, QString()},
        // A selection reaching past the end is cut at the end.
        {3, 10, QStringLiteral("th")},
    };
    for (const Case& c : cases) {
        focus(QStringLiteral("txtLastName"), state().txtLastName, QStringLiteral("Smith"), c.start,
              c.length);
        commands->runMenuItem(QStringLiteral("mnuEditCopy"));
        EXPECT_EQ(clipboard.content, c.copied) << c.start << "," << c.length;
        EXPECT_EQ(state().txtLastName.text, QStringLiteral("Smith"));
    }
}

TEST_F(EditCommandsTest, PasteReplacesTheWholeFieldWhateverIsSelected) {
    focus(QStringLiteral("txtLastName"), state().txtLastName, QStringLiteral("Smithers"), 2, 3);
    clipboard.content = QStringLiteral("Lee");
    commands->runMenuItem(QStringLiteral("mnuEditPaste"));
    EXPECT_EQ(state().txtLastName.text, QStringLiteral("Lee"));

    focus(QStringLiteral("txtContestInfo(1)"), state().txtContestInfo[1], QStringLiteral("F3A"), 0,
          0);
    clipboard.content = QStringLiteral("Open");
    commands->runMenuItem(QStringLiteral("mnuEditPaste"));
    EXPECT_EQ(state().txtContestInfo[1].text, QStringLiteral("Open"));
}

TEST_F(EditCommandsTest, PasteIntoAParameterFieldRunsItsChangeHandling) {
    focus(QStringLiteral("txtRounds"), state().txtRounds, state().txtRounds.text, 0, 1);
    clipboard.content = QStringLiteral("4");
    state().setStatus(QStringLiteral("before"));
    commands->runMenuItem(QStringLiteral("mnuEditPaste"));
    EXPECT_EQ(state().txtRounds.text, QStringLiteral("4"));
    EXPECT_EQ(state().tbsMain.roundCount(), 4);
    EXPECT_EQ(state().statusLine, QStringLiteral("Matrix has been reset."));
}

TEST_F(EditCommandsTest, ControlsWithoutEditableTextAreLeftAlone) {
    addPilot(QStringLiteral("A01"), QStringLiteral("Ann"), QStringLiteral("Lee"));
    clipboard.content = QStringLiteral("kept");
    for (const char16_t* name :
         {u"lstPilots", u"comboFreq", u"cmdGenerate", u"", u"txtContestInfo(9)"}) {
        state().focusedControl = QString::fromUtf16(name);
        for (const char16_t* item : {u"mnuEditCut", u"mnuEditCopy", u"mnuEditPaste"})
            commands->runMenuItem(QString::fromUtf16(item));
        EXPECT_EQ(clipboard.content, QStringLiteral("kept"))
            << state().focusedControl.toStdString();
    }
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_EQ(state().lstPilots.items.size(), 1);
}

TEST_F(EditCommandsTest, InfoLogTextCanBeCopiedButNotCutOrReplaced) {
    const QString log = state().txtInfo.text;
    ASSERT_GE(log.size(), 7);
    focus(QStringLiteral("txtInfo"), state().txtInfo, log, 0, 7);
    commands->runMenuItem(QStringLiteral("mnuEditCut"));
    EXPECT_EQ(clipboard.content, log.left(7));
    EXPECT_EQ(state().txtInfo.text, log);
    clipboard.content = QStringLiteral("pasted");
    commands->runMenuItem(QStringLiteral("mnuEditPaste"));
    EXPECT_EQ(state().txtInfo.text, log);
}

TEST_F(EditCommandsTest, ToolbarButtonsReachTheClipboardCommands) {
    focus(QStringLiteral("txtFirstName"), state().txtFirstName, QStringLiteral("Bob"), 0, 3);
    commands->toolbarButtonPressed(QStringLiteral("Copy"));
    EXPECT_EQ(clipboard.content, QStringLiteral("Bob"));
    focus(QStringLiteral("txtLastName"), state().txtLastName, QStringLiteral("Lee"), 0, 0);
    commands->toolbarButtonPressed(QStringLiteral("Paste"));
    EXPECT_EQ(state().txtLastName.text, QStringLiteral("Bob"));
    commands->toolbarButtonPressed(QStringLiteral("Cut"));
    EXPECT_TRUE(state().txtLastName.text.isEmpty());
}

} // namespace
} // namespace rostrix::testing
