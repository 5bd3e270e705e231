#include "core/RosterInUse.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <sys/stat.h>

namespace rostrix {

namespace {

QMutex& guard() {
    static QMutex mutex;
    return mutex;
}

QString& current() {
    static QString path;
    return path;
}

} // namespace

void RosterInUse::set(const QString& path) {
    const QMutexLocker lock(&guard());
    current() = path;
}

void RosterInUse::clear() {
    set(QString());
}

QString RosterInUse::path() {
    const QMutexLocker lock(&guard());
    return current();
}

bool RosterInUse::isRoster(const QString& path) {
    const QString roster = RosterInUse::path();
    if (roster.isEmpty() || path.isEmpty())
        return false;
    // The same device and file number is the same file, whatever the name.
    struct stat rosterInfo {};
    struct stat pathInfo {};
    if (::stat(QFile::encodeName(roster).constData(), &rosterInfo) != 0 ||
        ::stat(QFile::encodeName(path).constData(), &pathInfo) != 0)
        return false;
    return rosterInfo.st_dev == pathInfo.st_dev && rosterInfo.st_ino == pathInfo.st_ino;
}

RosterInUse::Scope::Scope(const QString& path) : m_previous(RosterInUse::path()) {
    RosterInUse::set(path);
}

RosterInUse::Scope::~Scope() {
    RosterInUse::set(m_previous);
}

} // namespace rostrix
