#include "core/SaveLeftovers.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rostrix {

namespace {

const QByteArray Prefix = QByteArrayLiteral(".rostrix-save-");
// The letters mkstemp fills in.
constexpr qsizetype UniqueLetters = 6;
// A leftover younger than this may belong to a save between making its
// file and locking it.
constexpr time_t YoungestStale = 10;

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

QByteArray SaveLeftovers::temporaryTemplate(const QByteArray& folder) {
    return folder + '/' + Prefix + QByteArray(UniqueLetters, 'X');
}

bool SaveLeftovers::isOurName(const QByteArray& name) {
    if (name.size() != Prefix.size() + UniqueLetters || !name.startsWith(Prefix))
        return false;
    for (qsizetype i = Prefix.size(); i < name.size(); ++i)
        if (!isLetterOrDigit(name[i]))
            return false;
    return true;
}

int SaveLeftovers::hold(const QByteArray& path) {
    const int holder = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (holder < 0)
        return -1;
    int locked = 0;
    do
        locked = ::flock(holder, LOCK_SH | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(holder);
        return -1;
    }
    return holder;
}

void SaveLeftovers::release(int holder) {
    if (holder >= 0)
        ::close(holder); // closing the descriptor drops its lock
}

int SaveLeftovers::removeStale(const QByteArray& folder) {
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return 0;
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!isOurName(name))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || now - info.st_mtime < YoungestStale)
            continue;
        const int probe = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (probe < 0)
            continue;
        // Any save still at work holds a lock; an exclusive one is refused then.
        struct stat opened {};
        if (::flock(probe, LOCK_EX | LOCK_NB) == 0 && ::fstat(probe, &opened) == 0 &&
            opened.st_ino == info.st_ino && opened.st_dev == info.st_dev &&
            ::unlink(path.constData()) == 0)
            ++removed;
        ::close(probe);
    }
    ::closedir(entries);
    return removed;
}

} // namespace rostrix
