#pragma once

#include "core/FileError.h"

#include <QString>
#include <cerrno>

namespace rostrix {

// What the errors of a failed read and of a failed write have in common:
// every message is the status-line description, what happened and what the
// user can do; the causes both tell apart are named in the same words, and
// the system's error numbers of those causes are sorted the same way.
class FileErrorCause {
public:
    // "Description: what happened. Advice" under the number of kind.
    static FileError explained(const FileError& kind, const QString& whatHappened,
                               const QString& advice);
    // The description alone ("Path not found"), without what happened and
    // the advice an explained error adds after it.
    static QString shortDescription(const FileError& error);

    // The causes both name alike, each followed by the given advice.
    static FileError folderMissing(const QString& advice);
    static FileError nameTooLong(const QString& advice);
    static FileError notRegularFile(const QString& advice);
    static FileError tooManyLinks(const QString& advice);
    // A failure of the device itself, with the system's own words.
    static FileError deviceError(int errorNumber, const QString& advice);

    // The error of an error number (errno) of the causes both share: a
    // missing folder on the path, a too-long name, no permission, not a plain
    // file, a chain of links; anything else is a device error. Errors is the
    // class naming each cause's error (ReadErrors or WriteErrors).
    template <class Errors> static FileError sharedCause(int errorNumber) {
        switch (errorNumber) {
        case ENOTDIR:
            return Errors::folderMissing();
        case ENAMETOOLONG:
            return Errors::nameTooLong();
        case EACCES:
        case EPERM:
            return Errors::permissionDenied();
        case EISDIR:
            return Errors::notRegularFile();
        case ELOOP:
            return Errors::tooManyLinks();
        default:
            return Errors::deviceError(errorNumber);
        }
    }
};

} // namespace rostrix
