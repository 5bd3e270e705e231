#include "contest/ContestFile.h"

#include "contest/ContestJson.h"
#include "core/SafeFileWriter.h"
#include "core/TextFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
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

} // namespace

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
    object.insert(QStringLiteral("version"), versionFor(contest));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::variant<Contest, QString> ContestFile::fromBytes(const QByteArray& bytes) {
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

std::variant<Contest, QString> ContestFile::load(const QString& path, FileStamp* stamp) {
    TextFile::ReadResult read = TextFile::readBytes(path, stamp, LargestFileSize);
    if (const FileError* error = std::get_if<FileError>(&read))
        return QStringLiteral("Cannot read \"%1\": %2").arg(path, error->description);
    return fromBytes(std::get<QByteArray>(read));
}

} // namespace rostrix
