#include "core/TextFile.h"

#include "core/SafeFileWriter.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rostrix {

FileError TextFile::openErrorFor(const QString& path, bool forWriting) {
    if (path.isEmpty())
        return FileError::badFileName();
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return FileError::pathNotFound();
    if (info.isDir())
        return FileError::pathAccessError();
    if (!forWriting && !info.exists())
        return FileError::fileNotFound();
    if (forWriting && !folder.isWritable())
        return FileError::permissionDenied();
    if (info.exists() && (forWriting ? !info.isWritable() : !info.isReadable()))
        return FileError::permissionDenied();
    return FileError::pathAccessError();
}

TextFile::ReadResult TextFile::readBytes(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return openErrorFor(path, false);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError::deviceIoError();
    return bytes;
}

std::variant<QString, FileError> TextFile::readText(const QString& path) {
    ReadResult result = readBytes(path);
    if (auto* error = std::get_if<FileError>(&result))
        return *error;
    return TextCodec::decode(std::get<QByteArray>(result));
}

std::optional<FileError> TextFile::writeBytesAtomically(const QString& path,
                                                        const QByteArray& bytes) {
    return SafeFileWriter().write(path, bytes);
}

std::optional<FileError> TextFile::writeTextAtomically(const QString& path, const QString& text) {
    return writeBytesAtomically(path, TextCodec::encodeUtf8(text));
}

} // namespace rostrix
