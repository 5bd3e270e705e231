#pragma once

#include "core/FileError.h"
#include "core/StatusSink.h"

#include <QString>
#include <variant>

namespace rostrix {

// The read-me text shown in the info log at start-up and after a fresh start:
// "readmeV2.txt" in the program's folder, every line followed by CR LF.
class ReadMeReader {
public:
    static QString fileName() { return QStringLiteral("readmeV2.txt"); }

    // The folder, a separator and the file name (the separator is added even
    // when the folder already ends in one; the file system reads both alike).
    static QString pathIn(const QString& programFolder);

    // The info-log text of the file, or the file error.
    static std::variant<QString, FileError> read(const QString& programFolder);

    // ShowReadMe: empties the info log, then appends the read-me text. On a
    // failure the status line shows "ShowReadMe() Error # ..." and the info
    // log keeps what was appended so far. True when the file was shown.
    static bool show(const QString& programFolder, StatusSink& status);

    // Each line of the text followed by CR LF; a final line end adds no
    // empty line.
    static QString toInfoText(const QString& fileText);
};

} // namespace rostrix
