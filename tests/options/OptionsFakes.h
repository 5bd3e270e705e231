#pragma once

#include "core/MessageBoxService.h"
#include "options/FolderPicker.h"

#include <QList>
#include <deque>

namespace rostrix::testing {

// Remembers every message box and answers OK.
class RecordingMessageBoxes : public MessageBoxService {
public:
    MessageAnswer show(const MessageRequest& request) override {
        requests.append(request);
        return MessageAnswer::Ok;
    }
    QList<MessageRequest> requests;
};

// Answers the folder chooser from a script; with the script used up it
// cancels (the empty text).
class ScriptedFolderPicker : public FolderPicker {
public:
    QString browseForFolder() override {
        ++calls;
        if (answers.empty())
            return {};
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
    int calls = 0;
};

} // namespace rostrix::testing
