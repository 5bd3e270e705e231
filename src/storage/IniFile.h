#pragma once

#include "core/FileError.h"
#include "storage/IniDocument.h"

#include <QList>
#include <QString>
#include <optional>

namespace rostrix {

// The configuration file on disk. Every call opens, reads or writes, and
// closes the file; section and key names match without regard to case.
class IniFile {
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // The whole file as read now; empty when it is absent or unreadable.
    // Read as UTF-8, falling back to Windows-1252.
    IniDocument snapshot() const;

    // ReadIniString: the value stored under the key, or the default when the
    // file, the section or the key is absent; at most 254 characters.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // WriteIniString: stores the value (CR and LF each written as a blank),
    // replacing the key in place or adding key, section, file and folder as
    // needed; other lines and comments keep their order. The file is
    // replaced through a temporary file, so a failure leaves the old one
    // whole; a file that exists but cannot be read is left alone.
    std::optional<FileError> writeString(const QString& section, const QString& key,
                                         const QString& value) const;

    // Stores several values, in order, as writeString does, with one read
    // and one replacement of the file: a failure writes none of them.
    std::optional<FileError> writeStrings(const QList<IniSetting>& settings) const;

private:
    QString m_path;
};

} // namespace rostrix
