#include "core/ReadErrors.h"

#include "core/FileErrorCause.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace rostrix {

FileError ReadErrors::fileNotFound() {
    return FileErrorCause::explained(FileError::fileNotFound(),
                                     QStringLiteral("the folder holds no file of this name."),
                                     QStringLiteral("Check the name or choose another file."));
}

FileError ReadErrors::folderMissing() {
    return FileErrorCause::folderMissing(
        QStringLiteral("Check the folder or choose another file."));
}

FileError ReadErrors::nameTooLong() {
    return FileErrorCause::nameTooLong(
        QStringLiteral("Choose a file with a shorter name or path."));
}

FileError ReadErrors::permissionDenied() {
    return FileErrorCause::explained(FileError::permissionDenied(),
                                     QStringLiteral("you may not read this file or its folder."),
                                     QStringLiteral("Make it readable or choose another file."));
}

FileError ReadErrors::notRegularFile() {
    return FileErrorCause::notRegularFile(QStringLiteral("Choose a file."));
}

FileError ReadErrors::tooManyLinks() {
    return FileErrorCause::tooManyLinks(QStringLiteral("Choose another file."));
}

FileError ReadErrors::tooLarge(qint64 largestSize) {
    return FileErrorCause::explained(
        FileError::pathAccessError(),
        QStringLiteral("the file is larger than the %1 this program reads of its kind, so it "
                       "was not read.")
            .arg(largestSize >= 1024 * 1024
                     ? QStringLiteral("%1 MB").arg(largestSize / (1024 * 1024))
                     : QStringLiteral("%1 bytes").arg(largestSize)),
        QStringLiteral("Check that it is the right file."));
}

FileError ReadErrors::deviceError(int errorNumber) {
    return FileErrorCause::deviceError(errorNumber, {});
}

FileError ReadErrors::forErrorNumber(int errorNumber, const QString& path) {
    if (errorNumber != ENOENT)
        return FileErrorCause::sharedCause<ReadErrors>(errorNumber);
    // The name is missing; say so only when its folder is there.
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) == 0 && S_ISDIR(folder.st_mode))
        return fileNotFound();
    return folderMissing();
}

} // namespace rostrix
