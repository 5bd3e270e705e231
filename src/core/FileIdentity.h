#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace rostrix {

// Which file a path names, whatever its spelling: links followed, "." and
// ".." resolved, other names of the same file (hard links) included. A file
// that exists is known by its device and file number; a name of no file
// yet by the full path it would be created at.
class FileIdentity {
public:
    static FileIdentity of(const QString& path);

    bool sameFile(const FileIdentity& other) const;
    bool exists() const { return m_exists; }

private:
    bool m_exists = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_path; // for a name of no file yet: the cleaned absolute path
};

} // namespace rostrix
