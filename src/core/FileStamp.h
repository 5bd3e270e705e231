#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace rostrix {

// What a file held when the program read it: its size, its time of last
// change and a hash of its bytes. Before a save replaces a file that was
// read at the start (a contest, a roster), the file on the disk is compared
// with its stamp, so an edit made meanwhile by another program or another
// run is not overwritten without a word.
struct FileStamp {
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;

    // The stamp of bytes just read from a file last changed at modified.
    static FileStamp of(const QByteArray& bytes, const QDateTime& modified);
    // The stamp of the file as it is on the disk now; nothing when it is
    // gone or cannot be read.
    static std::optional<FileStamp> ofFile(const QString& path);

    // Whether the file still holds what it held at this stamp. The bytes
    // decide: a file saved again with the same bytes (or touched) is
    // unchanged, a file edited back to its old size and time is not.
    bool matches(const std::optional<FileStamp>& now) const;

    // How the file stands now, for a message: "last changed 2026-05-12
    // 10:32:05, now 1234 bytes", or that it is gone.
    static QString changeText(const std::optional<FileStamp>& now);
};

} // namespace rostrix
