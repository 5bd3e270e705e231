#include "cli/FilesSubcommand.h"

#include "storage/ProgramDataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace rostrix {

QString FilesSubcommand::summary() const {
    return QStringLiteral("lists the files the program ships with and where they were found "
                          "(exit status 2 when one is missing)");
}

std::variant<FilesOptions, QString> FilesSubcommand::read(CommandLine& line) const {
    if (!line.positionals().isEmpty())
        return QStringLiteral("\"files\" takes no file names (\"%1\").").arg(line.positionals().first());
    return FilesOptions{};
}

int FilesSubcommand::run(const FilesOptions&, CommandContext& context) const {
    bool allFound = true;
    for (const QString& name : ProgramDataFolder::fileNames()) {
        const QString path = QDir(context.programFolder).filePath(name);
        const bool found = QFileInfo(path).isFile();
        allFound = allFound && found;
        context.out << (found ? QStringLiteral("found   ") : QStringLiteral("missing "))
                    << QDir::toNativeSeparators(path) << QLatin1Char('\n');
    }
    return allFound ? ExitCode::Success : ExitCode::BadInput;
}

} // namespace rostrix
