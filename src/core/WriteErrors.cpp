#include "core/WriteErrors.h"

#include "core/FileErrorCause.h"

#include <cerrno>

namespace rostrix {

FileError WriteErrors::diskFull() {
    return FileErrorCause::explained(
        FileError::diskFull(),
        QStringLiteral("the file was not saved and the old file is unchanged."),
        QStringLiteral("Free some space or save to another drive."));
}

FileError WriteErrors::readOnlyDrive() {
    return FileErrorCause::explained(FileError::permissionDenied(),
                                     QStringLiteral("the drive is read-only."),
                                     QStringLiteral("Save to another drive."));
}

FileError WriteErrors::readOnlyFile() {
    return FileErrorCause::explained(
        FileError::permissionDenied(), QStringLiteral("the file is read-only."),
        QStringLiteral("Save under another name or make the file writable."));
}

FileError WriteErrors::permissionDenied() {
    return FileErrorCause::explained(FileError::permissionDenied(),
                                     QStringLiteral("you may not write in this folder."),
                                     QStringLiteral("Save to another folder."));
}

FileError WriteErrors::notRegularFile() {
    return FileErrorCause::notRegularFile(QStringLiteral("Choose a file name."));
}

FileError WriteErrors::folderMissing() {
    return FileErrorCause::folderMissing(QStringLiteral("Choose an existing folder."));
}

FileError WriteErrors::nameTooLong() {
    return FileErrorCause::nameTooLong(QStringLiteral("Choose a shorter name."));
}

FileError WriteErrors::rosterInUse() {
    return FileErrorCause::explained(
        FileError::pathAccessError(),
        QStringLiteral("this is the pilot file in use, which would be overwritten."),
        QStringLiteral("Choose another file name."));
}

FileError WriteErrors::tooManyLinks() {
    return FileErrorCause::tooManyLinks(QStringLiteral("Choose another file name."));
}

FileError WriteErrors::changedSinceRead() {
    return FileErrorCause::explained(
        FileError::pathAccessError(),
        QStringLiteral("the file was changed on the disk after it was read, and was not written "
                       "over, so the other change is kept."),
        QStringLiteral("Save under another name, or open the file again."));
}

bool WriteErrors::isChangedSinceRead(const FileError& error) {
    return error == changedSinceRead();
}

FileError WriteErrors::deviceError(int errorNumber) {
    return FileErrorCause::deviceError(errorNumber, QStringLiteral("The old file is unchanged."));
}

FileError WriteErrors::forErrorNumber(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull();
    case EROFS:
        return readOnlyDrive();
    case ENOENT:
        return folderMissing();
    default:
        return FileErrorCause::sharedCause<WriteErrors>(errorNumber);
    }
}

} // namespace rostrix
