#include "core/WriteErrors.h"

#include <cerrno>
#include <cstring>

namespace rostrix {

FileError WriteErrors::diskFull() {
    return {FileError::diskFull().number,
            QStringLiteral("Disk full: the file was not saved and the old file is unchanged. "
                           "Free some space or save to another drive.")};
}

FileError WriteErrors::readOnlyDrive() {
    return {FileError::permissionDenied().number,
            QStringLiteral("Permission denied: the drive is read-only. Save to another drive.")};
}

FileError WriteErrors::readOnlyFile() {
    return {FileError::permissionDenied().number,
            QStringLiteral("Permission denied: the file is read-only. Save under another name "
                           "or make the file writable.")};
}

FileError WriteErrors::permissionDenied() {
    return {FileError::permissionDenied().number,
            QStringLiteral("Permission denied: you may not write in this folder. Save to "
                           "another folder.")};
}

FileError WriteErrors::notRegularFile() {
    return {FileError::pathAccessError().number,
            QStringLiteral("Path/File access error: the name is a folder, a device or another "
                           "special file, not a plain file. Choose a file name.")};
}

FileError WriteErrors::folderMissing() {
    return {FileError::pathNotFound().number,
            QStringLiteral("Path not found: the folder does not exist. Choose an existing "
                           "folder.")};
}

FileError WriteErrors::nameTooLong() {
    return {FileError::badFileName().number,
            QStringLiteral("Bad file name or number: the file name or its folder path is too "
                           "long. Choose a shorter name.")};
}

FileError WriteErrors::rosterInUse() {
    return {FileError::pathAccessError().number,
            QStringLiteral("Path/File access error: this is the pilot file in use, which "
                           "would be overwritten. Choose another file name.")};
}

FileError WriteErrors::tooManyLinks() {
    return {FileError::pathAccessError().number,
            QStringLiteral("Path/File access error: the name is a chain of links that does "
                           "not end. Choose another file name.")};
}

FileError WriteErrors::deviceError(int errorNumber) {
    return {FileError::deviceIoError().number,
            QStringLiteral("Device I/O error: %1. The old file is unchanged.")
                .arg(QString::fromLocal8Bit(std::strerror(errorNumber)))};
}

FileError WriteErrors::forErrorNumber(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull();
    case EROFS:
        return readOnlyDrive();
    case EACCES:
    case EPERM:
        return permissionDenied();
    case ENOENT:
    case ENOTDIR:
        return folderMissing();
    case ENAMETOOLONG:
        return nameTooLong();
    case EISDIR:
        return notRegularFile();
    case ELOOP:
        return tooManyLinks();
    default:
        return deviceError(errorNumber);
    }
}

} // namespace rostrix
