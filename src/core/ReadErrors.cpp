#include "core/ReadErrors.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace rostrix {

FileError ReadErrors::fileNotFound() {
    return {FileError::fileNotFound().number,
            QStringLiteral("File not found: the folder holds no file of this name. Check the "
                           "name or choose another file.")};
}

FileError ReadErrors::folderMissing() {
    return {FileError::pathNotFound().number,
            QStringLiteral("Path not found: the folder does not exist. Check the folder or "
                           "choose another file.")};
}

FileError ReadErrors::nameTooLong() {
    return {FileError::badFileName().number,
            QStringLiteral("Bad file name or number: the file name or its folder path is too "
                           "long. Choose a file with a shorter name or path.")};
}

FileError ReadErrors::permissionDenied() {
    return {FileError::permissionDenied().number,
            QStringLiteral("Permission denied: you may not read this file or its folder. "
                           "Make it readable or choose another file.")};
}

FileError ReadErrors::notRegularFile() {
    return {FileError::pathAccessError().number,
            QStringLiteral("Path/File access error: the name is a folder, a device or another "
                           "special file, not a plain file. Choose a file.")};
}

FileError ReadErrors::tooManyLinks() {
    return {FileError::pathAccessError().number,
            QStringLiteral("Path/File access error: the name is a chain of links that does "
                           "not end. Choose another file.")};
}

FileError ReadErrors::deviceError(int errorNumber) {
    return {FileError::deviceIoError().number,
            QStringLiteral("Device I/O error: %1.")
                .arg(QString::fromLocal8Bit(std::strerror(errorNumber)))};
}

FileError ReadErrors::forErrorNumber(int errorNumber, const QString& path) {
    switch (errorNumber) {
    case ENOENT: {
        // The name is missing; say so only when its folder is there.
        struct stat folder {};
        const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
        if (::stat(folderName.constData(), &folder) == 0 && S_ISDIR(folder.st_mode))
            return fileNotFound();
        return folderMissing();
    }
    case ENOTDIR:
        return folderMissing();
    case ENAMETOOLONG:
        return nameTooLong();
    case EACCES:
    case EPERM:
        return permissionDenied();
    case EISDIR:
        return notRegularFile();
    case ELOOP:
        return tooManyLinks();
    default:
        return deviceError(errorNumber);
    }
}

} // namespace rostrix
