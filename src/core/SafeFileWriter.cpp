#include "core/SafeFileWriter.h"

#include "core/RosterInUse.h"
#include "core/SaveLeftovers.h"
#include "core/WriteErrors.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace rostrix {

namespace {

// Links followed before a name counts as an endless chain, as the system does.
constexpr int MaxLinksFollowed = 40;

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The process's file mask, read without changing it where the system tells.
mode_t fileMask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask);
            }
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

std::optional<FileError> writableError(const QByteArray& target, const struct stat& info) {
    if (::access(target.constData(), W_OK) != 0)
        return errno == EROFS ? WriteErrors::readOnlyDrive() : WriteErrors::readOnlyFile();
    // The administrator may write anything; a file nobody may write stays.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return WriteErrors::readOnlyFile();
    return std::nullopt;
}

} // namespace

struct SafeFileWriter::Plan {
    QByteArray target;
    QByteArray folder;
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// A temporary file written in full beside its target, waiting to be put in
// place, and locked so no other save takes it for a leftover.
struct SafeFileWriter::Staged {
    Plan plan;
    QByteArray temporary;
    int holder = -1;
    std::optional<FileStamp> unchangedSince;
    // writeSet: the temporary name now holds the old file, swapped out.
    bool swapped = false;
    int oldHolder = -1;
};

SafeFileWriter::SafeFileWriter(FileSystemCalls& calls) : m_calls(calls) {}

std::variant<QByteArray, FileError> SafeFileWriter::resolvedTarget(const QByteArray& path) {
    QByteArray current = path;
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.constData(), link.data(), PATH_MAX);
        if (length < 0)
            return WriteErrors::forErrorNumber(errno);
        link.truncate(length);
        current = link.startsWith('/') ? link : folderOf(current) + '/' + link;
    }
    return WriteErrors::tooManyLinks();
}

std::variant<SafeFileWriter::Plan, FileError> SafeFileWriter::plan(const QString& path,
                                                                   Target target) const {
    if (path.isEmpty())
        return FileError::badFileName();
    std::variant<QByteArray, FileError> resolved = resolvedTarget(QFile::encodeName(path));
    if (const FileError* error = std::get_if<FileError>(&resolved))
        return *error;
    Plan plan;
    plan.target = std::get<QByteArray>(resolved);
    plan.folder = folderOf(plan.target);

    struct stat info {};
    if (::lstat(plan.target.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return WriteErrors::notRegularFile();
        if (target == Target::Ordinary && RosterInUse::isRoster(path))
            return WriteErrors::rosterInUse();
        if (auto error = writableError(plan.target, info))
            return *error;
        plan.exists = true;
        plan.mode = info.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
        plan.owner = info.st_uid;
        plan.group = info.st_gid;
        return plan;
    }
    if (errno != ENOENT)
        return WriteErrors::forErrorNumber(errno);
    struct stat folderInfo {};
    if (::stat(plan.folder.constData(), &folderInfo) != 0)
        return WriteErrors::forErrorNumber(errno);
    if (!S_ISDIR(folderInfo.st_mode))
        return WriteErrors::folderMissing();
    plan.mode = static_cast<mode_t>(0666 & ~fileMask());
    return plan;
}

std::optional<FileError> SafeFileWriter::checkTarget(const QString& path, Target target) const {
    std::variant<Plan, FileError> planned = plan(path, target);
    if (const FileError* error = std::get_if<FileError>(&planned))
        return *error;
    return std::nullopt;
}

std::optional<FileError> SafeFileWriter::write(const QString& path, const QByteArray& bytes,
                                               Target target,
                                               const std::optional<FileStamp>& unchangedSince) const {
    std::variant<Plan, FileError> planned = plan(path, target);
    if (const FileError* error = std::get_if<FileError>(&planned))
        return *error;
    std::variant<Staged, FileError> staged = stage(std::get<Plan>(planned), bytes, nullptr);
    if (const FileError* error = std::get_if<FileError>(&staged))
        return *error;
    std::get<Staged>(staged).unchangedSince = unchangedSince;
    return commit(std::get<Staged>(staged));
}

std::optional<FileError> SafeFileWriter::writeWith(const QString& path, const Producer& produce,
                                                   Target target) const {
    std::variant<Plan, FileError> planned = plan(path, target);
    if (const FileError* error = std::get_if<FileError>(&planned))
        return *error;
    std::variant<Staged, FileError> staged = stage(std::get<Plan>(planned), QByteArray(), &produce);
    if (const FileError* error = std::get_if<FileError>(&staged))
        return *error;
    return commit(std::get<Staged>(staged));
}

std::variant<SafeFileWriter::Staged, FileError>
SafeFileWriter::stage(const Plan& plan, const QByteArray& bytes, const Producer* produce) const {
    SaveLeftovers::removeStale(plan.folder);
    Staged staged;
    staged.plan = plan;
    staged.temporary = SaveLeftovers::temporaryTemplate(plan.folder);
    int descriptor = -1;
    if (const int error = m_calls.makeTemporary(staged.temporary, descriptor))
        // The folder was there a moment ago: a file it cannot take (as in
        // the system's process folder) is a folder we may not write in.
        return error == ENOENT ? WriteErrors::permissionDenied()
                               : WriteErrors::forErrorNumber(error);
    staged.holder = SaveLeftovers::hold(staged.temporary);

    int error = 0;
    if (produce) {
        // The library opens the file by name itself; its own failure comes
        // back as it is.
        m_calls.close(descriptor);
        descriptor = -1;
        std::optional<FileError> failure;
        try {
            failure = (*produce)(QFile::decodeName(staged.temporary));
        } catch (...) {
            discard(staged);
            throw;
        }
        if (failure) {
            discard(staged);
            return *failure;
        }
        error = m_calls.openForWriting(staged.temporary, descriptor);
    } else {
        error = writeAll(descriptor, bytes);
    }
    if (error == 0) {
        error = finish(plan, descriptor);
        descriptor = -1; // finish closes it, whatever its result
    }
    if (error != 0) {
        if (descriptor >= 0)
            m_calls.close(descriptor);
        discard(staged);
        return WriteErrors::forErrorNumber(error);
    }
    return staged;
}

void SafeFileWriter::discard(Staged& staged) const {
    m_calls.remove(staged.temporary);
    SaveLeftovers::release(staged.holder);
    staged.holder = -1;
}

std::optional<FileError> SafeFileWriter::commit(Staged& staged) const {
    // As late as can be: a file changed since it was read stays as it is.
    if (staged.unchangedSince &&
        !staged.unchangedSince->matches(FileStamp::ofFile(QFile::decodeName(staged.plan.target)))) {
        discard(staged);
        return WriteErrors::changedSinceRead();
    }
    if (const int error = m_calls.rename(staged.temporary, staged.plan.target)) {
        discard(staged);
        return WriteErrors::forErrorNumber(error);
    }
    SaveLeftovers::release(staged.holder);
    staged.holder = -1;
    // The new file is in place; syncing the folder only makes the rename
    // last through a power cut, so its failure is no failure of the save.
    m_calls.syncFolder(staged.plan.folder);
    return std::nullopt;
}

int SafeFileWriter::putInPlace(Staged& staged) const {
    if (!staged.plan.exists)
        return m_calls.rename(staged.temporary, staged.plan.target);
    // Swapping the two names keeps the old file under the temporary name,
    // locked so no other save removes it, until the whole set is in place.
    staged.oldHolder = SaveLeftovers::hold(staged.plan.target);
    const int error = m_calls.exchange(staged.temporary, staged.plan.target);
    if (error == 0) {
        staged.swapped = true;
        return 0;
    }
    SaveLeftovers::release(staged.oldHolder);
    staged.oldHolder = -1;
    // A file system that cannot swap names gets a plain replacement, which
    // cannot be taken back.
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP)
        return m_calls.rename(staged.temporary, staged.plan.target);
    return error;
}

int SafeFileWriter::takeBack(Staged& staged) const {
    if (!staged.plan.exists)
        return m_calls.remove(staged.plan.target);
    if (!staged.swapped)
        return EINVAL; // replaced without a way back
    const int error = m_calls.exchange(staged.temporary, staged.plan.target);
    if (error == 0)
        staged.swapped = false;
    return error;
}

SafeFileWriter::SetResult SafeFileWriter::writeSet(const QList<Part>& parts, Target target) const {
    SetResult result;
    result.replaced = QList<bool>(parts.size(), false);
    QList<Staged> staged;
    const auto fail = [&](int part, const FileError& error) {
        for (Staged& done : staged) {
            // An old file that could not be put back stays under its
            // temporary name rather than being lost as well.
            if (done.swapped)
                SaveLeftovers::release(done.holder);
            else
                discard(done);
        }
        result.error = error;
        result.failedPart = part;
        return result;
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        std::variant<Plan, FileError> planned = plan(parts[i].path, target);
        if (const FileError* error = std::get_if<FileError>(&planned))
            return fail(static_cast<int>(i), *error);
        std::variant<Staged, FileError> written = stage(std::get<Plan>(planned), parts[i].bytes, nullptr);
        if (const FileError* error = std::get_if<FileError>(&written))
            return fail(static_cast<int>(i), *error);
        staged.append(std::get<Staged>(std::move(written)));
    }
    for (qsizetype i = 0; i < staged.size(); ++i) {
        if (const int error = putInPlace(staged[i])) {
            for (qsizetype back = i - 1; back >= 0; --back)
                result.replaced[back] = takeBack(staged[back]) != 0;
            for (qsizetype back = 0; back < i; ++back)
                SaveLeftovers::release(staged[back].oldHolder);
            return fail(static_cast<int>(i), WriteErrors::forErrorNumber(error));
        }
        result.replaced[i] = true;
    }
    // Every part is in place: the old files swapped out go.
    for (Staged& done : staged) {
        if (done.swapped)
            m_calls.remove(done.temporary);
        SaveLeftovers::release(done.oldHolder);
        SaveLeftovers::release(done.holder);
        m_calls.syncFolder(done.plan.folder);
    }
    return result;
}

int SafeFileWriter::writeAll(int descriptor, const QByteArray& bytes) const {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        std::size_t written = 0;
        if (const int error = m_calls.writeSome(descriptor, data, left, written))
            return error;
        if (written == 0)
            return EIO; // a device that takes nothing would loop for ever
        data += written;
        left -= written;
    }
    return 0;
}

int SafeFileWriter::finish(const Plan& plan, int descriptor) const {
    mode_t mode = plan.mode;
    // An ordinary user cannot give the file to another owner, and perhaps
    // not to another group: the new file then keeps the group if it can, or
    // else loses the group's permissions, so nobody gains access.
    if (plan.exists && m_calls.setOwner(descriptor, plan.owner, plan.group) != 0 &&
        m_calls.setOwner(descriptor, static_cast<uid_t>(-1), plan.group) != 0)
        mode &= ~static_cast<mode_t>(S_IRWXG);
    int error = m_calls.setMode(descriptor, mode);
    if (error == 0)
        error = m_calls.sync(descriptor);
    const int closed = m_calls.close(descriptor);
    return error != 0 ? error : closed;
}

} // namespace rostrix
