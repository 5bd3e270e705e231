#include "core/FileError.h"

namespace rostrix {

FileError FileError::fileNotFound() { return {53, QStringLiteral("File not found")}; }
FileError FileError::pathNotFound() { return {76, QStringLiteral("Path not found")}; }
FileError FileError::pathAccessError() { return {75, QStringLiteral("Path/File access error")}; }
FileError FileError::permissionDenied() { return {70, QStringLiteral("Permission denied")}; }
FileError FileError::inputPastEnd() { return {62, QStringLiteral("Input past end of file")}; }
FileError FileError::badFileName() { return {52, QStringLiteral("Bad file name or number")}; }
FileError FileError::deviceIoError() { return {57, QStringLiteral("Device I/O error")}; }
FileError FileError::diskFull() { return {61, QStringLiteral("Disk full")}; }
FileError FileError::cancelSelected() { return {32755, QStringLiteral("Cancel was selected.")}; }
FileError FileError::applicationDefined() {
    return {1, QStringLiteral("Application-defined or object-defined error")};
}

QString FileError::textFor(const QString& procedureName) const {
    const QString numberText =
        number >= 0 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
    return procedureName + QStringLiteral("() Error # ") + numberText + QLatin1Char(' ') +
           description;
}

} // namespace rostrix
