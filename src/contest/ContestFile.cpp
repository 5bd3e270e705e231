#include "contest/ContestFile.h"

#include "contest/ContestJson.h"
#include "core/TextFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace rostrix {

namespace {

QString damaged(const QString& why) {
    return QStringLiteral("The contest file is damaged: %1.").arg(why);
}

} // namespace

QByteArray ContestFile::toBytes(const Contest& contest) {
    QJsonObject object = ContestJson::write(contest);
    object.insert(QStringLiteral("format"), formatName());
    object.insert(QStringLiteral("version"), Version);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::variant<Contest, QString> ContestFile::fromBytes(const QByteArray& bytes) {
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
    if (!version.isDouble() || version.toDouble() < 1 ||
        version.toDouble() != static_cast<double>(version.toInt()))
        return damaged(QStringLiteral("its version is missing or not a whole number"));
    if (version.toInt() > Version)
        return QStringLiteral("The contest file was written by a newer version of Rostrix V2 "
                              "(file version %1; this version reads up to version %2).")
            .arg(version.toInt())
            .arg(Version);
    std::variant<Contest, QString> contest = ContestJson::read(object);
    if (const QString* problem = std::get_if<QString>(&contest))
        return damaged(*problem);
    return contest;
}

std::optional<QString> ContestFile::save(const QString& path, const Contest& contest) {
    if (const std::optional<FileError> error =
            TextFile::writeBytesAtomically(path, toBytes(contest)))
        return error->description;
    return std::nullopt;
}

std::variant<Contest, QString> ContestFile::load(const QString& path) {
    TextFile::ReadResult read = TextFile::readBytes(path);
    if (const FileError* error = std::get_if<FileError>(&read))
        return QStringLiteral("Cannot read \"%1\": %2").arg(path, error->description);
    return fromBytes(std::get<QByteArray>(read));
}

} // namespace rostrix
