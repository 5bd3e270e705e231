#include "mainwindow/widgets/QtMessageBoxService.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace rostrix {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::SaveDiscardCancel:
        return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton buttonOf(MessageAnswer answer, MessageButtons buttons) {
    const bool save = buttons == MessageButtons::SaveDiscardCancel;
    switch (answer) {
    case MessageAnswer::Yes:
        return save ? QMessageBox::Save : QMessageBox::Yes;
    case MessageAnswer::No:
        return save ? QMessageBox::Discard : QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The answer of the pressed button; a box closed without a button (its
// close box) gives its safe answer.
MessageAnswer answerOf(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Yes:
    case QMessageBox::Save:
        return MessageAnswer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        break;
    }
    switch (buttons) {
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
    case MessageButtons::SaveDiscardCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

} // namespace

MessageAnswer QtMessageBoxService::show(const MessageRequest& request) {
    QMessageBox box(iconOf(request.icon),
                    request.title.isEmpty() ? applicationTitle() : request.title, request.text,
                    buttonsOf(request.buttons), m_parent);
    box.setDefaultButton(buttonOf(request.defaultButton, request.buttons));
    const auto nameButton = [&box](QMessageBox::StandardButton button, const QString& text) {
        if (QAbstractButton* shown = box.button(button); shown != nullptr && !text.isEmpty())
            shown->setText(text);
    };
    nameButton(QMessageBox::Yes, request.yesText);
    nameButton(QMessageBox::No, request.noText);
    if (request.buttons == MessageButtons::YesNoCancel ||
        request.buttons == MessageButtons::SaveDiscardCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // Says what it does whatever the desktop's style calls it.
    if (QAbstractButton* discard = box.button(QMessageBox::Discard))
        discard->setText(QStringLiteral("Do&n't Save"));
    // Confirmations block the whole program, not only their window.
    box.setWindowModality(request.systemModal ? Qt::ApplicationModal : Qt::WindowModal);
    return answerOf(box.exec(), request.buttons);
}

} // namespace rostrix
