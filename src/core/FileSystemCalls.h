#pragma once

#include <QByteArray>
#include <cstddef>
#include <sys/types.h>

namespace rostrix {

// The low-level steps of replacing a file, one call each. Every call returns
// 0 on success or the error number (errno) of its failure, so a test can
// make any single step fail the way the system would.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    // Creates and opens a new file from pathTemplate ending in "XXXXXX",
    // which is replaced by the name actually made; descriptor receives it.
    virtual int makeTemporary(QByteArray& pathTemplate, int& descriptor) = 0;
    // Opens an existing file for writing (a file another library wrote).
    virtual int openForWriting(const QByteArray& path, int& descriptor) = 0;
    // Writes at most size bytes; written receives how many were taken.
    virtual int writeSome(int descriptor, const char* data, std::size_t size,
                          std::size_t& written) = 0;
    virtual int setMode(int descriptor, mode_t mode) = 0;
    virtual int setOwner(int descriptor, uid_t owner, gid_t group) = 0;
    // Puts the file's data on the disk.
    virtual int sync(int descriptor) = 0;
    virtual int close(int descriptor) = 0;
    // Replaces to with from in one step.
    virtual int rename(const QByteArray& from, const QByteArray& to) = 0;
    // Swaps two existing names in one step (EINVAL where the file system
    // cannot).
    virtual int exchange(const QByteArray& first, const QByteArray& second) = 0;
    virtual int remove(const QByteArray& path) = 0;
    // Puts a folder's entries (a rename) on the disk.
    virtual int syncFolder(const QByteArray& folder) = 0;

    // The calls of the running system.
    static FileSystemCalls& system();
};

} // namespace rostrix
