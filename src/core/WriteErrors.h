#pragma once

#include "core/FileError.h"

namespace rostrix {

// The errors of a failed file write, one per cause, each saying what
// happened and what the user can do. The numbers are those of the status
// line's error texts; the old file is unchanged in every case.
class WriteErrors {
public:
    static FileError diskFull();
    static FileError readOnlyDrive();
    static FileError readOnlyFile();
    static FileError permissionDenied();
    static FileError notRegularFile();
    static FileError folderMissing();
    static FileError nameTooLong();
    static FileError rosterInUse();
    static FileError tooManyLinks();
    // The file was read at the start and has been changed on the disk since
    // (by another program or another run): it is not written over.
    static FileError changedSinceRead();
    static bool isChangedSinceRead(const FileError& error);
    // A failure of the device itself, with the system's own words.
    static FileError deviceError(int errorNumber);

    // The error for a failed call's error number (errno).
    static FileError forErrorNumber(int errorNumber);
};

} // namespace rostrix
