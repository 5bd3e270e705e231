#include "mainwindow/ExitCommand.h"

namespace rostrix {

ExitCommand::ExitCommand(MainFormState& state, MessageBoxService& messages, SaveRoster save,
                         MayDropContest mayDropContest)
    : m_state(state), m_messages(messages), m_save(std::move(save)),
      m_mayDropContest(std::move(mayDropContest)) {}

MessageRequest ExitCommand::unsavedChangesQuestion() {
    MessageRequest request;
    request.text = QStringLiteral("You have made changes to you Pilots list.  Would you like to "
                                  "save it before exiting the program?");
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNoCancel;
    request.defaultButton = MessageAnswer::Yes;
    request.systemModal = true;
    return request;
}

QString ExitCommand::notSavedStatus(const QString& saveFailure) {
    const QString reason = saveFailure.trimmed();
    return QStringLiteral("The Pilots list was not saved, so the program stays open") +
           (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason);
}

bool ExitCommand::exitClicked() {
    return mayDropRoster() && (!m_mayDropContest || m_mayDropContest());
}

bool ExitCommand::mayDropRoster() {
    if (!m_state.PilotListChanged)
        return true;
    switch (m_messages.show(unsavedChangesQuestion())) {
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Yes: {
        const QString statusBefore = m_state.statusLine;
        if (m_save && m_save())
            return true;
        // Closing now would lose the roster the user asked to keep.
        const QString failure = m_state.statusLine != statusBefore ? m_state.statusLine : QString();
        m_state.setStatus(notSavedStatus(failure));
        return false;
    }
    default:
        return false;
    }
}

} // namespace rostrix
