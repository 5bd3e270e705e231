#include "contest/ContestFile.h"

#include "contest/ContestJson.h"
#include "contest/DrawReplay.h"
#include "core/SafeFileWriter.h"
#include "core/TextFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

QString damaged(const QString& why) {
    return QStringLiteral("The contest file is damaged: %1.").arg(why);
}

// The most bytes a JSON text of a contest file can take: a roster entry
// holds a frequency, a zone and a name of at most LongestText characters
// each, and one character takes at most six bytes (\\uXXXX).
constexpr qsizetype LongestTextBytes = 3 * 6 * qsizetype{ContestJson::LongestText} + 64;

// Where the first JSON text longer than any field of a contest starts, or
// -1. A plain scan of the bytes, so that a huge text is refused before the
// whole file is parsed into memory.
qsizetype overlongTextAt(const QByteArray& bytes) {
    bool inText = false;
    bool escaped = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (!inText) {
            if (c == '"') {
                inText = true;
                start = i;
            }
            continue;
        }
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inText = false;
        if (inText && i - start > LongestTextBytes)
            return start;
    }
    return -1;
}

QString fingerprintKey() { return QStringLiteral("fingerprint"); }

QJsonObject fingerprintObject(const DrawFingerprint& fingerprint) {
    QJsonObject object{{QStringLiteral("program"), fingerprint.version},
                       {QStringLiteral("draw"), fingerprint.checksum}};
    // As text, as the steps keep their seeds: a JSON number does not hold
    // every 64-bit seed exactly.
    if (fingerprint.seed)
        object.insert(QStringLiteral("seed"), QString::number(*fingerprint.seed));
    return object;
}

// The recorded fingerprint, or why it is damaged. A file without one
// (version 1, or written before version-2 files recorded it) gives nothing.
std::variant<std::optional<DrawFingerprint>, QString> readFingerprint(const QJsonObject& file) {
    const QJsonValue value = file.value(fingerprintKey());
    if (value.isUndefined())
        return std::optional<DrawFingerprint>();
    const QString what = QStringLiteral("\"fingerprint\" ");
    if (!value.isObject())
        return what + QStringLiteral("must be an object");
    const QJsonObject object = value.toObject();
    DrawFingerprint fingerprint;
    fingerprint.version = object.value(QStringLiteral("program")).toString();
    if (fingerprint.version.isEmpty() || fingerprint.version.size() > 40)
        return what + QStringLiteral("must name the program version in \"program\"");
    fingerprint.checksum = object.value(QStringLiteral("draw")).toString();
    static const QRegularExpression checksumPattern(
        QStringLiteral("^[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}$"));
    if (!checksumPattern.match(fingerprint.checksum).hasMatch())
        return what + QStringLiteral("must hold the draw's checksum (\"1A2B-3C4D-5E6F\") in "
                                     "\"draw\"");
    const QJsonValue seed = object.value(QStringLiteral("seed"));
    if (!seed.isUndefined()) {
        bool ok = false;
        fingerprint.seed = seed.toString().toULongLong(&ok);
        if (!seed.isString() || !ok)
            return what + QStringLiteral("must hold \"seed\" as a whole number as text");
    }
    return std::optional<DrawFingerprint>(fingerprint);
}

} // namespace

DrawFingerprint ContestFile::fingerprintOf(const Contest& contest) {
    return DrawFingerprint::of(contest.drawn, DrawReplay::seedOf(contest));
}

int ContestFile::versionFor(const Contest& contest) {
    // Version 1 readers know no "import" step: they are told the file is
    // newer rather than damaged.
    const bool imported =
        std::any_of(contest.steps.cbegin(), contest.steps.cend(),
                    [](const DrawStep& step) { return step.kind == DrawStep::Kind::Import; });
    return contest.usesRulesOfTheField() || imported || !contest.scores.isEmpty() ? 2 : 1;
}

QByteArray ContestFile::toBytes(const Contest& contest) {
    QJsonObject object = ContestJson::write(contest);
    object.insert(QStringLiteral("format"), formatName());
    const int version = versionFor(contest);
    object.insert(QStringLiteral("version"), version);
    // Version 1 stays as earlier versions wrote it, to the byte.
    if (version >= 2)
        object.insert(fingerprintKey(), fingerprintObject(fingerprintOf(contest)));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::variant<Contest, QString> ContestFile::fromBytes(const QByteArray& bytes,
                                                     std::optional<DrawFingerprint>* recorded) {
    if (const qsizetype at = overlongTextAt(bytes); at >= 0)
        return damaged(QStringLiteral("the text at byte %1 is longer than any field of a contest "
                                      "holds (%2 characters)")
                           .arg(at)
                           .arg(ContestJson::LongestText));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return damaged(QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return damaged(QStringLiteral("it holds no contest object"));
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != formatName())
        return QStringLiteral("This is not a Rostrix V2 contest file.");
    const QJsonValue version = object.value(QStringLiteral("version"));
    const double number = version.toDouble();
    if (!version.isDouble() || number < 1 || std::floor(number) != number)
        return damaged(QStringLiteral("its version is missing or not a whole number"));
    // Any whole number above ours is a later version, however large.
    if (number > Version)
        return QStringLiteral("The contest file was written by a newer version of Rostrix V2 "
                              "(file version %1; this version reads up to version %2).")
            .arg(number < 1e15 ? QString::number(number, 'f', 0) : QString::number(number))
            .arg(Version);
    std::variant<Contest, QString> contest = ContestJson::read(object);
    if (const QString* problem = std::get_if<QString>(&contest))
        return damaged(*problem);
    const auto fingerprint = readFingerprint(object);
    if (const QString* problem = std::get_if<QString>(&fingerprint))
        return damaged(*problem);
    if (recorded)
        *recorded = std::get<std::optional<DrawFingerprint>>(fingerprint);
    return contest;
}

std::optional<QString> ContestFile::save(const QString& path, const Contest& contest,
                                         const std::optional<FileStamp>& unchangedSince) {
    const QByteArray bytes = toBytes(contest);
    if (bytes.size() > LargestFileSize)
        return QStringLiteral("The contest is too large for a contest file (%1 MB; at most %2 MB "
                              "can be read again), so it was not written.")
            .arg(bytes.size() / (1024 * 1024))
            .arg(LargestFileSize / (1024 * 1024));
    if (const std::optional<FileError> error =
            SafeFileWriter().write(path, bytes, SafeFileWriter::Target::Ordinary, unchangedSince))
        return error->description;
    return std::nullopt;
}

std::variant<Contest, QString> ContestFile::load(const QString& path, FileStamp* stamp,
                                                std::optional<DrawFingerprint>* recorded) {
    TextFile::ReadResult read = TextFile::readBytes(path, stamp, LargestFileSize);
    if (const FileError* error = std::get_if<FileError>(&read))
        return QStringLiteral("Cannot read \"%1\": %2").arg(path, error->description);
    return fromBytes(std::get<QByteArray>(read), recorded);
}

} // namespace rostrix
