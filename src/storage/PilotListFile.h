#pragma once

#include "core/FileError.h"
#include "core/FileStamp.h"
#include "core/MessageBoxService.h"
#include "core/StatusSink.h"
#include "storage/PilotListDocument.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

struct PilotListLoadResult {
    // True when the file was read, also when it ended early; false after a
    // refused file name or a read failure (the document then holds what was
    // read before the failure).
    bool loaded = false;
    PilotListDocument document;
    // The failure behind loaded == false when it was a file error.
    std::optional<FileError> error;
    // What the file held when it was read (see FileStamp).
    std::optional<FileStamp> stamp;
};

// Reads and writes pilot list files ("rx2") and reads the older roster format
// ("txt"). Wrong names are refused with a "File type mismatch" message box;
// file errors go to the status line as "LoadPilots() Error # ..." and
// "SavePilots() Error # ...".
class PilotListFile {
public:
    // LoadPilots: the type is chosen by the last three characters of the
    // lower-cased name; the file itself is opened by the name as given.
    static PilotListLoadResult load(const QString& fileName, MessageBoxService& messages,
                                    StatusSink& status);
    // The load failure of a file with more pilots than a contest takes.
    static FileError tooManyPilotsError();
    // The most lines holding more than blanks a file of the format can have
    // without holding more entries (older format: records) than a contest
    // takes; reading stops at the first line past it.
    static qint64 mostFilledLines(bool v1);

    // SavePilots: the name must end in "rx2" (compared with case). Writes the
    // seven header fields and every entry, one quoted value per line, CR LF,
    // UTF-8, through a temporary file renamed into place. True when written.
    // With unchangedSince (the stamp of the file as it was loaded) a file
    // changed meanwhile is not written over; failure, when given, receives
    // the file error of a failed write (WriteErrors::changedSinceRead()).
    static bool save(const QString& fileName, const PilotListDocument& document,
                     MessageBoxService& messages, StatusSink& status,
                     const std::optional<FileStamp>& unchangedSince = {},
                     std::optional<FileError>* failure = nullptr);

    // The reading rule applied to text: quoted fields (a doubled quote inside
    // reads as one quote) or unquoted ones with leading blanks skipped,
    // separated by commas or line ends. Trailing blank lines end the fields.
    static QStringList readFields(const QString& text);

    // The file text the writer produces for a document.
    static QString formatDocument(const PilotListDocument& document);

    // Parses decoded file text as the given format.
    static PilotListDocument parseRx2(const QString& text);
    static PilotListDocument parseV1(const QString& text);

    // Why a pilot list entry read from a file cannot be used (no bracketed
    // frequency, or one that is not three characters), or nothing.
    static std::optional<QString> entryProblem(const QString& entry);
    // The frequency of an older-format channel: "C" and the channel, a
    // one-character channel with a leading 0 (7 is C07); nothing for a
    // channel that is empty or longer than two characters.
    static std::optional<QString> v1Frequency(const QString& channel);

    // The name tests and message texts of the two procedures.
    static bool isV1FileName(const QString& fileName);
    static bool isRx2FileName(const QString& fileName);
    static bool isSavableFileName(const QString& fileName);
    static MessageRequest loadTypeMismatchMessage();
    static MessageRequest saveTypeMismatchMessage();
};

} // namespace rostrix
