#include "storage/RecentFileList.h"

#include "storage/ConfigurationKeys.h"

namespace rostrix {

RecentFileList::RecentFileList(const QStringList& files) {
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        add(*it);
}

void RecentFileList::add(const QString& file) {
    if (file.isEmpty())
        return;
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > MaxFiles)
        m_files.removeLast();
}

void RecentFileList::remove(const QString& file) {
    m_files.removeAll(file);
}

RecentFileList RecentFileList::read(const IniFile& file) {
    const IniDocument document = file.snapshot();
    QStringList files;
    for (int position = 1; position <= MaxFiles; ++position) {
        const std::optional<QString> name =
            ConfigurationKeys::stored(document, ConfigKey::RecentFile, position);
        if (name && !name->isEmpty() && !files.contains(*name))
            files.append(*name);
    }
    return RecentFileList(files);
}

std::optional<FileError> RecentFileList::write(const IniFile& file) const {
    QList<ConfigurationWrite> writes;
    // Every position is written, so a shorter list leaves no stale entry.
    for (int position = 1; position <= MaxFiles; ++position)
        writes.append({ConfigKey::RecentFile,
                       position <= m_files.size() ? m_files[position - 1] : QString(), position});
    return ConfigurationKeys::write(file, writes);
}

} // namespace rostrix
