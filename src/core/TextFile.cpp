#include "core/TextFile.h"

#include "core/FilledLineCounter.h"
#include "core/ReadErrors.h"
#include "core/SafeFileWriter.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rostrix {

FileError TextFile::openErrorFor(const QString& path, bool forWriting) {
    if (path.isEmpty())
        return FileError::badFileName();
    if (forWriting)
        return SafeFileWriter().checkTarget(path).value_or(FileError::pathAccessError());
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return ReadErrors::forErrorNumber(errno, path);
    if (!S_ISREG(info.st_mode))
        return ReadErrors::notRegularFile();
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return ReadErrors::forErrorNumber(errno, path);
    return FileError::pathAccessError();
}

namespace {

// The piece read at a time when the file's lines are counted.
constexpr qint64 LineCountPiece = 1024 * 1024;

// The rest of the file, piece by piece, with its filled lines counted; the
// limit's error at the first filled line past it.
TextFile::ReadResult readCountingLines(QFile& file, const TextFile::LineLimit& limit) {
    QByteArray bytes;
    FilledLineCounter lines;
    for (;;) {
        const QByteArray piece = file.read(LineCountPiece);
        if (file.error() != QFileDevice::NoError)
            return FileError::deviceIoError();
        if (piece.isEmpty())
            lines.finish();
        else
            lines.add(piece);
        if (lines.count() > limit.mostLines)
            return limit.error;
        if (piece.isEmpty())
            return bytes;
        bytes.append(piece);
    }
}

} // namespace

TextFile::ReadResult TextFile::readBytes(const QString& path, FileStamp* stamp, qint64 largestSize,
                                         const std::optional<LineLimit>& lineLimit) {
    if (path.isEmpty())
        return FileError::badFileName();
    // Opened without waiting, so a pipe's name cannot hold the program up;
    // only plain files are read.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return ReadErrors::forErrorNumber(errno, path);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return ReadErrors::notRegularFile();
    }
    if (largestSize >= 0 && info.st_size > largestSize) {
        ::close(descriptor);
        return ReadErrors::tooLarge(largestSize);
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return openErrorFor(path, false);
    }
    QByteArray bytes;
    if (lineLimit) {
        ReadResult counted = readCountingLines(file, *lineLimit);
        if (std::holds_alternative<FileError>(counted))
            return counted;
        bytes = std::move(std::get<QByteArray>(counted));
    } else {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return FileError::deviceIoError();
    }
    // A file that grew while it was read is refused all the same.
    if (largestSize >= 0 && bytes.size() > largestSize)
        return ReadErrors::tooLarge(largestSize);
    if (stamp)
        *stamp = FileStamp::of(
            bytes, QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(info.st_mtim.tv_sec) * 1000 +
                                                  info.st_mtim.tv_nsec / 1000000));
    return bytes;
}

std::variant<QString, FileError> TextFile::readText(const QString& path) {
    ReadResult result = readBytes(path);
    if (auto* error = std::get_if<FileError>(&result))
        return *error;
    return TextCodec::decode(std::get<QByteArray>(result));
}

std::optional<FileError> TextFile::writeBytesAtomically(const QString& path,
                                                        const QByteArray& bytes, Target target) {
    return SafeFileWriter().write(path, bytes, target);
}

std::optional<FileError> TextFile::writeTextAtomically(const QString& path, const QString& text,
                                                       Target target) {
    return writeBytesAtomically(path, TextCodec::encodeUtf8(text), target);
}

std::optional<FileError> TextFile::writeAtomicallyWith(const QString& path,
                                                       const SafeFileWriter::Producer& produce) {
    return SafeFileWriter().writeWith(path, produce);
}

} // namespace rostrix
