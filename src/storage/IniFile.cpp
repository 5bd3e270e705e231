#include "storage/IniFile.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <variant>

namespace rostrix {

IniDocument IniFile::snapshot() const {
    const std::variant<QString, FileError> read = TextFile::readText(m_path);
    if (const QString* text = std::get_if<QString>(&read))
        return IniDocument::parse(*text);
    return {};
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    return snapshot().readString(section, key, defaultValue);
}

std::optional<FileError> IniFile::writeString(const QString& section, const QString& key,
                                              const QString& value) const {
    return writeStrings({{section, key, value}});
}

std::optional<FileError> IniFile::writeStrings(const QList<IniSetting>& settings) const {
    IniDocument document;
    if (QFileInfo::exists(m_path)) {
        const std::variant<QString, FileError> read = TextFile::readText(m_path);
        if (const FileError* error = std::get_if<FileError>(&read))
            return *error; // never replace a file whose settings could not be read
        document = IniDocument::parse(std::get<QString>(read));
    } else if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        return TextFile::openErrorFor(m_path, true);
    }
    document.writeStrings(settings);
    return TextFile::writeTextAtomically(m_path, document.toText());
}

} // namespace rostrix
