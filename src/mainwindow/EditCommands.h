#pragma once

#include "mainwindow/ClipboardService.h"
#include "mainwindow/MainFormState.h"

#include <functional>

namespace rostrix {

// Cut, Copy and Paste on the control that has the keyboard focus. Copy takes
// the selected text; Cut and Paste replace the control's whole text. A
// focused control without editable text (a list, a picker, a button, the
// grids) is left alone and the clipboard keeps its content; from the info
// log text can only be copied.
class EditCommands {
public:
    // Puts a text into a control whose change handling must run (the
    // parameter fields); returns false for the plain controls, whose text is
    // then set directly.
    using TextSetter = std::function<bool(const QString& controlName, const QString& text)>;

    EditCommands(MainFormState& state, ClipboardService* clipboard, TextSetter setter = {});

    void copyClicked();
    void cutClicked();
    void pasteClicked();

    // The editable text control of that name ("txtFirstName",
    // "txtContestInfo(2)" or "txtContestInfo2"), or nullptr.
    static ControlState* editableControl(MainFormState& state, const QString& name);
    // Controls whose text can be copied but not cut or replaced.
    static bool isReadOnly(const QString& name);

private:
    ControlState* focused() { return editableControl(m_state, m_state.focusedControl); }
    void replaceText(ControlState& control, const QString& text);

    MainFormState& m_state;
    ClipboardService* m_clipboard;
    TextSetter m_setter;
};

} // namespace rostrix
