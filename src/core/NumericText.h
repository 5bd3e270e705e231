#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace rostrix {

// How numbers typed into text fields and stored in files are read: by their
// leading number (a text that does not start with one reads as 0), rounded to
// the nearest whole number with halves going to the even neighbour.
class NumericText {
public:
    // The leading number of the text: blanks skipped, optional sign, digits,
    // optional fraction and exponent. "3 heats" gives 3, "abc" gives 0.
    static double leadingNumber(const QString& text);

    // True when the text, after leading blanks, starts with a number.
    static bool startsWithNumber(const QString& text);

    // Rounds half to even (2.5 gives 2, 3.5 gives 4).
    static double roundHalfEven(double value);

    // The leading number rounded half to even, or nothing when the result
    // does not fit a 16-bit signed whole number.
    static std::optional<qint16> toInt16(const QString& text);
    static std::optional<qint16> toInt16(double value);
};

} // namespace rostrix
