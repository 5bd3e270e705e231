#pragma once

#include "core/FileError.h"
#include "core/FileStamp.h"
#include "core/FileSystemCalls.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace rostrix {

// The one way the program replaces a file. The bytes go to a new temporary
// file in the target's folder, every write is checked, the data is synced
// to the disk, and only then is the temporary file renamed over the target.
// On any failure the old file stays whole, the temporary file is removed and
// the caller gets the error of its cause. Temporary files left behind by a
// save that was killed are removed by a later save into the same folder
// (see SaveLeftovers).
//
// Targets that are not plain files (folders, devices, pipes) are refused; a
// link is followed and the file it points to is replaced, so the link stays
// a link. A read-only file is refused, and the pilot file in use (see
// RosterInUse) may only be replaced by the roster save. A replaced file
// keeps its permissions and, where the system allows, its owner; a new file
// gets the usual permissions of the user's file mask.
//
// A file that was read at the start of the work and is now saved over can
// be guarded by its stamp: when the file on the disk no longer holds what
// was read, the save is refused with WriteErrors::changedSinceRead().
class SafeFileWriter {
public:
    enum class Target {
        Ordinary, // any file but the roster in use
        Roster,   // the roster save, which may replace the roster in use
    };

    explicit SafeFileWriter(FileSystemCalls& calls = FileSystemCalls::system());

    std::optional<FileError> write(const QString& path, const QByteArray& bytes,
                                   Target target = Target::Ordinary,
                                   const std::optional<FileStamp>& unchangedSince = {}) const;

    // For a library that writes a file by name itself: produce writes the
    // whole file at the temporary path it is given, which is then synced and
    // renamed like any other.
    using Producer = std::function<std::optional<FileError>(const QString& temporaryPath)>;
    std::optional<FileError> writeWith(const QString& path, const Producer& produce,
                                       Target target = Target::Ordinary) const;

    // Files that belong together (a matrix file and its heat cards) are
    // replaced together: all are written and synced first, then put in
    // place one after the other; when one cannot be, those already put in
    // place get their old contents back, so the set stays as it was.
    struct Part {
        QString path;
        QByteArray bytes;
    };
    struct SetResult {
        std::optional<FileError> error; // nothing: every part is in place
        int failedPart = -1;            // the part the error belongs to
        // Per part: the file holds the new bytes. After a failure normally
        // none does; only when the system refused to put an old file back
        // does a part stay replaced, and this says which.
        QList<bool> replaced;
    };
    SetResult writeSet(const QList<Part>& parts, Target target = Target::Ordinary) const;

    // The error a write to path would meet before any byte is written, if
    // any: a bad name, a missing folder, a special or read-only file.
    std::optional<FileError> checkTarget(const QString& path,
                                         Target target = Target::Ordinary) const;

private:
    // The file a write to path replaces or creates: links followed.
    static std::variant<QByteArray, FileError> resolvedTarget(const QByteArray& path);

    struct Plan;
    struct Staged;
    std::variant<Plan, FileError> plan(const QString& path, Target target) const;
    // Writes, syncs and closes the temporary file of a plan.
    std::variant<Staged, FileError> stage(const Plan& plan, const QByteArray& bytes,
                                          const Producer* produce) const;
    void discard(Staged& staged) const;
    std::optional<FileError> commit(Staged& staged) const;
    int writeAll(int descriptor, const QByteArray& bytes) const;
    int finish(const Plan& plan, int descriptor) const;
    // Puts a staged part in place for writeSet, keeping the way back.
    int putInPlace(Staged& staged) const;
    int takeBack(Staged& staged) const;

    FileSystemCalls& m_calls;
};

} // namespace rostrix
