#include "ui/ManualText.h"

#include "core/FileError.h"
#include "core/TextFile.h"

#include <QDir>
#include <QStringList>

#include <variant>

namespace rostrix {

QString ManualText::directorPart(const QString& readme) {
    QStringList kept;
    const QStringList lines = readme.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QStringLiteral("## For developers")))
            break;
        if (line.trimmed().startsWith(QStringLiteral("![")))
            continue;
        kept.append(line);
    }
    while (!kept.isEmpty() && kept.last().trimmed().isEmpty())
        kept.removeLast();
    return kept.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ManualText::load(const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(fileName());
    const std::variant<QString, FileError> read = TextFile::readText(path);
    if (const auto* error = std::get_if<FileError>(&read))
        return QStringLiteral("# Manual\n\nThe manual could not be read from `%1`: %2.\n\n"
                              "Reinstall the program, or set ROSTRIX_DATA_DIR to the folder "
                              "that holds %3.\n")
            .arg(QDir::toNativeSeparators(path), error->description, fileName());
    return directorPart(std::get<QString>(read));
}

} // namespace rostrix
