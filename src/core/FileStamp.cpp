#include "core/FileStamp.h"

#include "core/TextFile.h"

#include <QCryptographicHash>

namespace rostrix {

FileStamp FileStamp::of(const QByteArray& bytes, const QDateTime& modified) {
    FileStamp stamp;
    stamp.size = bytes.size();
    stamp.modified = modified;
    stamp.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return stamp;
}

std::optional<FileStamp> FileStamp::ofFile(const QString& path) {
    FileStamp stamp;
    const TextFile::ReadResult read = TextFile::readBytes(path, &stamp);
    if (std::holds_alternative<FileError>(read))
        return std::nullopt;
    return stamp;
}

bool FileStamp::matches(const std::optional<FileStamp>& now) const {
    return now && now->size == size && now->hash == hash;
}

QString FileStamp::changeText(const std::optional<FileStamp>& now) {
    if (!now)
        return QStringLiteral("it is now removed or unreadable");
    return QStringLiteral("last changed %1, now %2 bytes")
        .arg(now->modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(now->size);
}

} // namespace rostrix
