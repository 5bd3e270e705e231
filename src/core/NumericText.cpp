#include "core/NumericText.h"

#include <cmath>

namespace rostrix {

namespace {

struct NumberScan {
    qsizetype begin = 0; // the sign or first digit, after the leading blanks
    qsizetype end = 0;   // one past the last character of the number
    bool found = false;  // at least one digit was seen
};

NumberScan scanLeadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return {start, start, false};
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const qsizetype exponentStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > exponentStart)
            i = j;
    }
    return {start, i, true};
}

} // namespace

double NumericText::leadingNumber(const QString& text) {
    const NumberScan scan = scanLeadingNumber(text);
    if (!scan.found)
        return 0.0;
    bool ok = false;
    const double value = text.mid(scan.begin, scan.end - scan.begin).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool NumericText::startsWithNumber(const QString& text) { return scanLeadingNumber(text).found; }

double NumericText::roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::optional<qint16> NumericText::toInt16(double value) {
    const double rounded = roundHalfEven(value);
    if (!std::isfinite(rounded) || rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<qint16> NumericText::toInt16(const QString& text) {
    return toInt16(leadingNumber(text));
}

} // namespace rostrix
