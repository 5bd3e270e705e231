#pragma once

#include "core/MessageBoxService.h"

#include <QList>

namespace rostrix {

// Message boxes of the batch command: nothing is shown; every request is
// kept so the command can print it, and Yes/No questions get the answer
// chosen on the command line.
class BatchMessages : public MessageBoxService {
public:
    explicit BatchMessages(bool answerYes = false) : m_answerYes(answerYes) {}

    MessageAnswer show(const MessageRequest& request) override;

    const QList<MessageRequest>& shown() const { return m_shown; }
    // The texts shown so far, one per line, and forgets them.
    QString takeTexts();

private:
    bool m_answerYes;
    QList<MessageRequest> m_shown;
};

} // namespace rostrix
