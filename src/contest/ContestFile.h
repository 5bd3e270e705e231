#pragma once

#include "contest/Contest.h"
#include "core/DrawFingerprint.h"
#include "core/FileStamp.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace rostrix {

// The contest file (".rxc"): one JSON object with a format name and a
// version. A contest that uses only what version 1 holds is written as
// version 1, exactly as earlier versions of the program wrote it; one with
// the rules of the field, timekeepers or scores is written as version 2,
// which earlier versions refuse. A version-2 file also records the draw's
// fingerprint as it was saved, so `verify` can tell a draw changed inside
// the file from the one that was published; version-1 files stay without it
// (their bytes do not change) and have it worked out from their draw.
// Reading checks every field, so a damaged
// file is refused with the reason instead of half-loading; a file of a newer
// version is refused too, and so is a file larger than any contest this
// program writes, before it is read. Writing goes through the atomic file
// write, and refuses a contest too large to be read again.
class ContestFile {
public:
    // The newest version this program reads and writes.
    static constexpr int Version = 2;
    // The largest contest file read or written. The largest contest that
    // can be drawn (32767 pilots with long names, 100 rounds) stays well
    // below it.
    static constexpr qint64 LargestFileSize = 256LL * 1024 * 1024;
    static QString formatName() { return QStringLiteral("rostrix-contest"); }
    static QString extension() { return QStringLiteral("rxc"); }

    // The version the contest is written as: 1, byte for byte as earlier
    // versions wrote it, unless it uses what only version 2 holds (the rules
    // of the field, timekeepers, scores).
    static int versionFor(const Contest& contest);

    static QByteArray toBytes(const Contest& contest);
    // The contest, or why the bytes are not a contest this program reads.
    // recorded, when given, receives the fingerprint the file records
    // (nothing for files without one).
    static std::variant<Contest, QString> fromBytes(const QByteArray& bytes,
                                                    std::optional<DrawFingerprint>* recorded = nullptr);

    // Nothing on success, otherwise the reason. With unchangedSince (the
    // stamp the file had when it was loaded) a file changed meanwhile is not
    // written over; the reason is then WriteErrors::changedSinceRead()'s.
    static std::optional<QString> save(const QString& path, const Contest& contest,
                                       const std::optional<FileStamp>& unchangedSince = {});
    // stamp, when given, receives what the file held (see FileStamp);
    // recorded, the fingerprint it records (see fromBytes).
    static std::variant<Contest, QString> load(const QString& path, FileStamp* stamp = nullptr,
                                               std::optional<DrawFingerprint>* recorded = nullptr);

    // The fingerprint a version-2 file records: the draw as this program
    // sums it, with the seed of its last balanced draw.
    static DrawFingerprint fingerprintOf(const Contest& contest);
};

} // namespace rostrix
