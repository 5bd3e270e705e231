#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace rostrix::testing {

// A real, tiny file system (a 64 KiB tmpfs) that a test can fill up, to see
// what a write meets on a full disk. Only the administrator may mount one;
// elsewhere unavailableReason() says why there is none.
class SmallDisk {
public:
    SmallDisk() {
        if (::geteuid() != 0) {
            m_reason = QStringLiteral("a full disk needs a tmpfs mount, which needs root");
            return;
        }
        QByteArray folder = QDir::tempPath().toLocal8Bit() + "/rostrix-disk-XXXXXX";
        if (!::mkdtemp(folder.data())) {
            m_reason = QStringLiteral("no temporary folder: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0) {
            m_reason = QStringLiteral("tmpfs mount failed: ") + QString::fromLocal8Bit(std::strerror(errno));
            ::rmdir(folder.constData());
            return;
        }
        m_folder = QString::fromLocal8Bit(folder);
    }
    ~SmallDisk() {
        if (m_folder.isEmpty())
            return;
        const QByteArray folder = m_folder.toLocal8Bit();
        ::umount2(folder.constData(), MNT_DETACH);
        ::rmdir(folder.constData());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return !m_folder.isEmpty(); }
    QString unavailableReason() const { return m_reason; }
    QString path(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Takes every free block with a filler file.
    void fill() const {
        const int descriptor =
            ::open(path(QStringLiteral("filler")).toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600);
        const QByteArray block(512, 'f');
        while (::write(descriptor, block.constData(), static_cast<size_t>(block.size())) > 0) {
        }
        const char one = 'f';
        while (::write(descriptor, &one, 1) > 0) {
        }
        ::close(descriptor);
    }

private:
    QString m_folder;
    QString m_reason;
};

} // namespace rostrix::testing
