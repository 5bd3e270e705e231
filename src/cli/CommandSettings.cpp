/*
 * Picks the configuration path and loads the settings from it, reporting every problem the loader
 * finds on err as a warning without failing.
 */
#include "cli/CommandSettings.h"

#include "core/TextFile.h"
#include "storage/ConfigurationLoader.h"
#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"

namespace rostrix {

QString CommandSettings::pathFor(const std::optional<QString>& configPath) {
    return configPath.value_or(ConfigurationLocation::filePath());
}

std::optional<Settings> CommandSettings::read(const std::optional<QString>& configPath,
                                              QTextStream& err) {
    const QString path = pathFor(configPath);
    // Only a file named by --config is test-read here; the user's own file goes to the loader
    // without this check.
    if (configPath) {
        const TextFile::ReadResult read = TextFile::readBytes(path);
        if (const FileError* error = std::get_if<FileError>(&read)) {
            err << QStringLiteral("rostrix-cli: cannot read the configuration file \"%1\": %2")
                       .arg(path, error->description)
                << Qt::endl;
            return std::nullopt;
        }
    }
    Settings settings = ConfigurationLoader::read(IniFile(path), false);
    for (const QString& problem : settings.problems)
        err << QStringLiteral("rostrix-cli: warning: ") << problem << Qt::endl;
    // Warnings do not stop the command; the settings are returned with them.
    return settings;
}

} // namespace rostrix
