#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// Everything a number question shows.
struct IntegerRequest {
    QString title;
    QString label;
    int value = 1;
    int minimum = 1;
    int maximum = 1;

    bool operator==(const IntegerRequest&) const = default;
};

// Asks the user for a whole number; nothing when the user cancelled.
class IntegerInputService {
public:
    virtual ~IntegerInputService() = default;
    virtual std::optional<int> askInteger(const IntegerRequest& request) = 0;
};

} // namespace rostrix
