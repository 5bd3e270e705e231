#pragma once

#include <QString>

namespace rostrix {

// The application title that heads every message box naming no title.
inline QString applicationTitle() { return QStringLiteral("Rostrix V2"); }

enum class MessageIcon { None, Information, Question, Exclamation, Stop };
// SaveDiscardCancel shows Save, Don't Save and Cancel; they answer Yes, No
// and Cancel.
enum class MessageButtons { Ok, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Everything a message box shows, so tests can check it to the letter.
struct MessageRequest {
    QString text;
    QString title = applicationTitle();
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultButton = MessageAnswer::Ok;
    bool systemModal = false;
    // A question that names its choices puts them on the Yes and No buttons
    // ("Add to Frequency List", "Leave Them Out"); empty: "Yes" and "No".
    QString yesText{};
    QString noText{};

    bool operator==(const MessageRequest&) const = default;
};

// Shows a message box and returns the button pressed. The window program
// shows a real one; tests answer from a script.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

} // namespace rostrix
