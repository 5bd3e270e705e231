#include "mainwindow/OpenedFileGuard.h"

#include "core/FileIdentity.h"

#include <QDir>

namespace rostrix {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

void OpenedFileGuard::remember(const QString& path, const std::optional<FileStamp>& stamp) {
    m_path = path;
    m_stamp = stamp;
}

void OpenedFileGuard::forget() {
    m_path.clear();
    m_stamp.reset();
}

std::optional<FileStamp> OpenedFileGuard::stampFor(const QString& path) const {
    if (!m_stamp || m_path.isEmpty() ||
        !FileIdentity::of(path).sameFile(FileIdentity::of(m_path)))
        return std::nullopt;
    return m_stamp;
}

MessageRequest OpenedFileGuard::changedQuestion(const QString& kind, const QString& path) {
    MessageRequest request;
    request.text =
        QStringLiteral("The %1 file %2 was changed on the disk after it was opened here (%3).")
            .arg(kind, QDir::toNativeSeparators(path),
                 FileStamp::changeText(FileStamp::ofFile(path))) +
        CrLf + CrLf +
        QStringLiteral("Yes: overwrite it with the %1 as it is here (the other change is lost).")
            .arg(kind) +
        CrLf + QStringLiteral("No: save the %1 under another name.").arg(kind) + CrLf +
        QStringLiteral("Cancel: do not save.");
    request.icon = MessageIcon::Exclamation;
    request.buttons = MessageButtons::YesNoCancel;
    request.defaultButton = MessageAnswer::No;
    return request;
}

OpenedFileGuard::Choice OpenedFileGuard::ask(MessageBoxService& messages, const QString& kind,
                                             const QString& path) {
    switch (messages.show(changedQuestion(kind, path))) {
    case MessageAnswer::Yes:
        return Choice::Overwrite;
    case MessageAnswer::No:
        return Choice::SaveElsewhere;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
        break;
    }
    return Choice::Cancel;
}

} // namespace rostrix
