#pragma once

#include "core/FileSystemCalls.h"

namespace rostrix {

// The file steps done by the POSIX calls themselves, retried when a signal
// interrupts them.
class PosixFileSystemCalls : public FileSystemCalls {
public:
    int makeTemporary(QByteArray& pathTemplate, int& descriptor) override;
    int openForWriting(const QByteArray& path, int& descriptor) override;
    int writeSome(int descriptor, const char* data, std::size_t size,
                  std::size_t& written) override;
    int setMode(int descriptor, mode_t mode) override;
    int setOwner(int descriptor, uid_t owner, gid_t group) override;
    int sync(int descriptor) override;
    int close(int descriptor) override;
    int rename(const QByteArray& from, const QByteArray& to) override;
    int exchange(const QByteArray& first, const QByteArray& second) override;
    int remove(const QByteArray& path) override;
    int syncFolder(const QByteArray& folder) override;
};

} // namespace rostrix
