#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace rostrix {

// Strict conversions of stored configuration texts: the whole text (blanks
// around it aside) must be the value, unlike a typed field that is read by
// its leading number.
class ConfigurationValue {
public:
    // A decimal number: optional sign, digits with an optional fraction,
    // optional exponent.
    static std::optional<double> toNumber(const QString& text);
    // A number rounded half to even that fits a 16-bit signed whole number.
    static std::optional<qint16> toInt16(const QString& text);
    // A number (true when not zero) or the words True and False in any case.
    static std::optional<bool> toBoolean(const QString& text);
    // The whole part of a number (rounding towards minus infinity) as text.
    static std::optional<QString> wholePartText(const QString& text);
};

} // namespace rostrix
