#include "storage/ReadMeReader.h"

#include "core/TextFile.h"
#include "storage/TextLines.h"

namespace rostrix {

QString ReadMeReader::pathIn(const QString& programFolder) {
    return programFolder + QLatin1Char('/') + fileName();
}

QString ReadMeReader::toInfoText(const QString& fileText) {
    QString text;
    for (const QString& line : TextLines::split(fileText))
        text += line + QStringLiteral("\r\n");
    return text;
}

std::variant<QString, FileError> ReadMeReader::read(const QString& programFolder) {
    std::variant<QString, FileError> read = TextFile::readText(pathIn(programFolder));
    if (const QString* text = std::get_if<QString>(&read))
        return toInfoText(*text);
    return read;
}

bool ReadMeReader::show(const QString& programFolder, StatusSink& status) {
    status.setInfoText(QString());
    const std::variant<QString, FileError> read = ReadMeReader::read(programFolder);
    if (const FileError* error = std::get_if<FileError>(&read)) {
        status.setStatus(error->textFor(QStringLiteral("ShowReadMe")));
        return false;
    }
    status.appendInfo(std::get<QString>(read));
    return true;
}

} // namespace rostrix
