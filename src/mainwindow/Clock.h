#pragma once

#include <QString>

namespace rostrix {

// Today's date and the current time as the user's locale writes them.
class Clock {
public:
    virtual ~Clock() = default;
    // Today's date in the user's short date format.
    virtual QString todayShortDate() const = 0;
    // The current time of day as text.
    virtual QString currentTimeText() const = 0;
    // Milliseconds since 1970-01-01 UTC (new random seeds are made from it).
    virtual qint64 millisecondsSinceEpoch() const = 0;
};

} // namespace rostrix
