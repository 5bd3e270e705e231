#include "core/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace rostrix {

FileIdentity FileIdentity::of(const QString& path) {
    FileIdentity identity;
    struct stat info {};
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0) {
        identity.m_exists = true;
        identity.m_device = info.st_dev;
        identity.m_inode = info.st_ino;
        return identity;
    }
    // No file yet: its folder may exist under other spellings, its name
    // may be a link to a file still to be made.
    const QFileInfo name(path);
    const QString target = name.isSymLink() ? name.symLinkTarget() : name.absoluteFilePath();
    const QFileInfo resolved(target);
    const QString folder = resolved.dir().canonicalPath();
    identity.m_path = folder.isEmpty() ? QDir::cleanPath(resolved.absoluteFilePath())
                                       : folder + QLatin1Char('/') + resolved.fileName();
    return identity;
}

bool FileIdentity::sameFile(const FileIdentity& other) const {
    if (m_exists != other.m_exists)
        return false;
    if (m_exists)
        return m_device == other.m_device && m_inode == other.m_inode;
    return !m_path.isEmpty() && m_path == other.m_path;
}

} // namespace rostrix
