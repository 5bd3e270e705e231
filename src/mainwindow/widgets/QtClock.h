#pragma once

#include "mainwindow/Clock.h"

namespace rostrix {

// Today's date and the time from the system clock, in the locale's short
// formats.
class QtClock : public Clock {
public:
    QString todayShortDate() const override;
    QString currentTimeText() const override;
    qint64 millisecondsSinceEpoch() const override;
};

} // namespace rostrix
