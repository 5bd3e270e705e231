/*
 * Resolves each ConfigKey through the one key table to its section, key name and defaults. Every
 * read and write of the INI configuration is addressed through those resolved names.
 */
#include "storage/ConfigurationKeys.h"

namespace rostrix {

const ConfigurationKey& ConfigurationKeys::row(ConfigKey id) {
    // Linear search over the table's entries.
    for (const ConfigurationKey& entry : Table)
        if (entry.id == id)
            return entry;
    return Table.front(); // unreachable: every ConfigKey has a row
}

QString ConfigurationKeys::key(ConfigKey id, int position) {
    const ConfigurationKey& entry = row(id);
    // A numbered key uses the position as its key name; the position is ignored for a named key.
    return entry.isNumbered() ? QString::number(position) : entry.key.toString();
}

QString ConfigurationKeys::displayName(ConfigKey id, int position) {
    return section(id) + QLatin1Char('/') + key(id, position);
}

QString ConfigurationKeys::read(const IniDocument& document, ConfigKey id, int position) {
    // An absent key yields the table's reader default, not the options default.
    return document.readString(section(id), key(id, position), readerDefault(id));
}

std::optional<QString> ConfigurationKeys::stored(const IniDocument& document, ConfigKey id,
                                                 int position) {
    const std::optional<QString> value = document.value(section(id), key(id, position));
    if (!value)
        return std::nullopt;
    // Cut to IniDocument::MaxValueLength, the same limit a read value has.
    return value->left(IniDocument::MaxValueLength);
}

std::optional<FileError> ConfigurationKeys::write(const IniFile& file, ConfigKey id,
                                                  const QString& value, int position) {
    return file.writeString(section(id), key(id, position), value);
}

std::optional<FileError> ConfigurationKeys::write(const IniFile& file,
                                                  const QList<ConfigurationWrite>& writes) {
    QList<IniSetting> settings;
    settings.reserve(writes.size());
    // Each write is resolved to an IniSetting in the order given, and all of them go to the file
    // in one writeStrings call.
    for (const ConfigurationWrite& entry : writes)
        settings.append({section(entry.id), key(entry.id, entry.position), entry.value});
    return file.writeStrings(settings);
}

} // namespace rostrix
