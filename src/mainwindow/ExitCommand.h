#pragma once

#include "core/MessageBoxService.h"
#include "mainwindow/MainFormState.h"

#include <functional>

namespace rostrix {

// Leaving the program: the Exit button, the File menu's Exit and closing the
// window all ask the same question when the roster has unsaved changes.
class ExitCommand {
public:
    // Runs the Save Pilots command; true when the roster was written.
    using SaveRoster = std::function<bool()>;

    ExitCommand(MainFormState& state, MessageBoxService& messages, SaveRoster save);

    // True when the window may close. Cancel, and a Yes whose save is
    // cancelled or fails, keep the program running; the status line then
    // says why.
    bool exitClicked();
    bool fileExitClicked() { return exitClicked(); }
    bool windowClosing() { return exitClicked(); }

    static MessageRequest unsavedChangesQuestion();
    static QString notSavedStatus(const QString& saveFailure);

private:
    MainFormState& m_state;
    MessageBoxService& m_messages;
    SaveRoster m_save;
};

} // namespace rostrix
