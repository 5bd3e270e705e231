#include "mainwindow/widgets/QtClock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace rostrix {

QString QtClock::todayShortDate() const {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString QtClock::currentTimeText() const {
    return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
}

qint64 QtClock::millisecondsSinceEpoch() const {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace rostrix
