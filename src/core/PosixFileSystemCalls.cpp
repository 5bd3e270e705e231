#include "core/PosixFileSystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rostrix {

namespace {

// 0, or the error number of a call that returned -1.
int resultOf(long returned) {
    return returned == -1 ? errno : 0;
}

} // namespace

FileSystemCalls& FileSystemCalls::system() {
    static PosixFileSystemCalls calls;
    return calls;
}

int PosixFileSystemCalls::makeTemporary(QByteArray& pathTemplate, int& descriptor) {
    // mkstemp makes the file readable and writable by its owner only.
    descriptor = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    return resultOf(descriptor);
}

int PosixFileSystemCalls::openForWriting(const QByteArray& path, int& descriptor) {
    do
        descriptor = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    while (descriptor == -1 && errno == EINTR);
    return resultOf(descriptor);
}

int PosixFileSystemCalls::writeSome(int descriptor, const char* data, std::size_t size,
                                    std::size_t& written) {
    written = 0;
    ssize_t count = 0;
    do
        count = ::write(descriptor, data, size);
    while (count == -1 && errno == EINTR);
    if (count == -1)
        return errno;
    written = static_cast<std::size_t>(count);
    return 0;
}

int PosixFileSystemCalls::setMode(int descriptor, mode_t mode) {
    return resultOf(::fchmod(descriptor, mode));
}

int PosixFileSystemCalls::setOwner(int descriptor, uid_t owner, gid_t group) {
    return resultOf(::fchown(descriptor, owner, group));
}

int PosixFileSystemCalls::sync(int descriptor) {
    int returned = 0;
    do
        returned = ::fsync(descriptor);
    while (returned == -1 && errno == EINTR);
    return resultOf(returned);
}

int PosixFileSystemCalls::close(int descriptor) {
    // A close interrupted by a signal has still released the descriptor on
    // Linux, so it is not retried.
    return resultOf(::close(descriptor));
}

int PosixFileSystemCalls::rename(const QByteArray& from, const QByteArray& to) {
    return resultOf(::rename(from.constData(), to.constData()));
}

int PosixFileSystemCalls::exchange(const QByteArray& first, const QByteArray& second) {
    return resultOf(::renameat2(AT_FDCWD, first.constData(), AT_FDCWD, second.constData(),
                                RENAME_EXCHANGE));
}

int PosixFileSystemCalls::remove(const QByteArray& path) {
    return resultOf(::unlink(path.constData()));
}

int PosixFileSystemCalls::syncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor == -1)
        return errno;
    const int synced = sync(descriptor);
    ::close(descriptor);
    return synced;
}

} // namespace rostrix
