#pragma once

#include "core/FileError.h"
#include "core/FileStamp.h"
#include "core/SafeFileWriter.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace rostrix {

// Whole-file reads and writes with the error numbers of the status line.
// Writes go through SafeFileWriter: a checked, synced temporary file beside
// the target renamed into place, so a failure never destroys the previous
// file. They refuse special files and the roster in use (see RosterInUse)
// unless the target is the roster save.
class TextFile {
public:
    using ReadResult = std::variant<QByteArray, FileError>;

    // The most lines holding more than blanks a file of its kind can have
    // (see FilledLineCounter), and the error of a file with more.
    struct LineLimit {
        qint64 mostLines = 0;
        FileError error;
    };

    // Reads the whole file. stamp, when given, receives what the file held
    // (see FileStamp). A file larger than largestSize bytes (when not
    // negative) is refused before anything of it is read. With lineLimit,
    // reading stops at the first filled line past the limit and the read
    // gives the limit's error, so a file far too long is refused after
    // reading only about as much as the longest file of its kind.
    static ReadResult readBytes(const QString& path, FileStamp* stamp = nullptr,
                                qint64 largestSize = -1,
                                const std::optional<LineLimit>& lineLimit = std::nullopt);
    // Reads and decodes (UTF-8, else Windows-1252).
    static std::variant<QString, FileError> readText(const QString& path);

    using Target = SafeFileWriter::Target;

    static std::optional<FileError> writeBytesAtomically(const QString& path,
                                                         const QByteArray& bytes,
                                                         Target target = Target::Ordinary);
    // Writes UTF-8 text as it stands (callers put in CR LF line ends).
    static std::optional<FileError> writeTextAtomically(const QString& path, const QString& text,
                                                        Target target = Target::Ordinary);
    // For a library that writes a file by name itself: produce writes the
    // whole file at the temporary path it is given, which then replaces path.
    static std::optional<FileError> writeAtomicallyWith(const QString& path,
                                                        const SafeFileWriter::Producer& produce);

    // The error a failed open of path would report, judged from the disk.
    static FileError openErrorFor(const QString& path, bool forWriting);
};

} // namespace rostrix
