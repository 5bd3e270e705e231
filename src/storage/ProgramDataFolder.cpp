#include "storage/ProgramDataFolder.h"

#include "storage/ReadMeReader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace rostrix {

QStringList ProgramDataFolder::fileNames() {
    return {ReadMeReader::fileName(), QStringLiteral("rx2td.tod"),
            QStringLiteral("rx2-template.txt")};
}

QString ProgramDataFolder::locate(const QString& programFolder, const QString& variable) {
    QStringList candidates;
    if (!variable.isEmpty())
        candidates.append(variable);
    candidates.append(programFolder);
    candidates.append(QDir(programFolder).filePath(installedSubfolder()));
    for (const QString& folder : candidates)
        if (QFileInfo(QDir(folder).filePath(ReadMeReader::fileName())).isFile())
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return programFolder;
}

QString ProgramDataFolder::locateFromEnvironment(const QString& programFolder) {
    return locate(programFolder,
                  QProcessEnvironment::systemEnvironment().value(QStringLiteral("ROSTRIX_DATA_DIR")));
}

} // namespace rostrix
