#pragma once

#include "core/FileError.h"

namespace rostrix {

// The errors of a failed file read, one per cause, each saying what
// happened and what the user can do. The numbers are those of the status
// line's error texts; nothing on the disk is changed by a failed read.
class ReadErrors {
public:
    static FileError fileNotFound();
    static FileError folderMissing();
    static FileError nameTooLong();
    static FileError permissionDenied();
    static FileError notRegularFile();
    static FileError tooManyLinks();
    // A file larger than the program reads of its kind.
    static FileError tooLarge(qint64 largestSize);
    // A failure of the device itself, with the system's own words.
    static FileError deviceError(int errorNumber);

    // The error for a failed open or status call's error number (errno) on
    // path; a missing name is told apart from a missing folder.
    static FileError forErrorNumber(int errorNumber, const QString& path);
};

} // namespace rostrix
