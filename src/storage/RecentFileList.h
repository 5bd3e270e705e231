#pragma once

#include "core/FileError.h"
#include "storage/IniFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// The rosters last opened or saved, most recent first, at most four, kept in
// the configuration file (section RECENT_FILES, keys "1" to "4").
class RecentFileList {
public:
    static constexpr int MaxFiles = 4;

    RecentFileList() = default;
    explicit RecentFileList(const QStringList& files);

    const QStringList& files() const { return m_files; }

    // Puts the file first; an earlier mention of the same file goes, and the
    // oldest drops off past four. An empty name changes nothing.
    void add(const QString& file);
    // Drops the file (one that could not be opened any more).
    void remove(const QString& file);

    static RecentFileList read(const IniFile& file);
    std::optional<FileError> write(const IniFile& file) const;

    bool operator==(const RecentFileList&) const = default;

private:
    QStringList m_files;
};

} // namespace rostrix
