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
};

} // namespace rostrix
