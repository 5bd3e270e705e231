/*
 * Answers message requests without showing anything: each request is recorded for printing, and
 * the answer follows from its button set and the yes-answer flag chosen at construction.
 */
#include "cli/BatchMessages.h"

namespace rostrix {

MessageAnswer BatchMessages::show(const MessageRequest& request) {
    m_shown.append(request);
    switch (request.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return m_answerYes ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::YesNoCancel:
    case MessageButtons::SaveDiscardCancel:
        // Without the yes flag, three-way questions come back as Cancel, never as No.
        return m_answerYes ? MessageAnswer::Yes : MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

QString BatchMessages::takeTexts() {
    QString texts;
    for (const MessageRequest& request : m_shown)
        texts += request.text + QLatin1Char('\n');
    // Clearing means a later call returns only the texts shown after this one.
    m_shown.clear();
    return texts;
}

} // namespace rostrix
