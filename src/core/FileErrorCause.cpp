#include "core/FileErrorCause.h"

#include <cstring>

namespace rostrix {

FileError FileErrorCause::explained(const FileError& kind, const QString& whatHappened,
                                    const QString& advice) {
    QString text = kind.description + QStringLiteral(": ") + whatHappened;
    if (!advice.isEmpty())
        text += QLatin1Char(' ') + advice;
    return {kind.number, text};
}

QString FileErrorCause::shortDescription(const FileError& error) {
    return error.description.section(QLatin1Char(':'), 0, 0);
}

FileError FileErrorCause::folderMissing(const QString& advice) {
    return explained(FileError::pathNotFound(), QStringLiteral("the folder does not exist."),
                     advice);
}

FileError FileErrorCause::nameTooLong(const QString& advice) {
    return explained(FileError::badFileName(),
                     QStringLiteral("the file name or its folder path is too long."), advice);
}

FileError FileErrorCause::notRegularFile(const QString& advice) {
    return explained(FileError::pathAccessError(),
                     QStringLiteral("the name is a folder, a device or another special file, "
                                    "not a plain file."),
                     advice);
}

FileError FileErrorCause::tooManyLinks(const QString& advice) {
    return explained(FileError::pathAccessError(),
                     QStringLiteral("the name is a chain of links that does not end."), advice);
}

FileError FileErrorCause::deviceError(int errorNumber, const QString& advice) {
    return explained(FileError::deviceIoError(),
                     QString::fromLocal8Bit(std::strerror(errorNumber)) + QLatin1Char('.'), advice);
}

} // namespace rostrix
