#pragma once

#include "core/MessageBoxService.h"
#include "mainwindow/MainFormState.h"

#include <functional>

namespace rostrix {

// Leaving the program: the Exit button (and Esc, which presses it), the File
// menu's Exit and closing the window all ask the same questions: about the
// roster's unsaved changes, then about the contest's unsaved work.
class ExitCommand {
public:
    // Runs the Save Pilots command; true when the roster was written.
    using SaveRoster = std::function<bool()>;
    // Asks about the contest's unsaved work; true when it may go.
    using MayDropContest = std::function<bool()>;

    ExitCommand(MainFormState& state, MessageBoxService& messages, SaveRoster save,
                MayDropContest mayDropContest = {});

    // True when the window may close. Cancel, and a Yes whose save is
    // cancelled or fails, keep the program running; the status line then
    // says why.
    bool exitClicked();
    bool fileExitClicked() { return exitClicked(); }
    bool windowClosing() { return exitClicked(); }

    static MessageRequest unsavedChangesQuestion();
    static QString notSavedStatus(const QString& saveFailure);

private:
    bool mayDropRoster();

    MainFormState& m_state;
    MessageBoxService& m_messages;
    SaveRoster m_save;
    MayDropContest m_mayDropContest;
};

} // namespace rostrix
