#include "storage/ConfigurationValue.h"

#include "core/NumericText.h"

#include <QRegularExpression>
#include <cmath>

namespace rostrix {

std::optional<double> ConfigurationValue::toNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint16> ConfigurationValue::toInt16(const QString& text) {
    const std::optional<double> value = toNumber(text);
    if (!value)
        return std::nullopt;
    return NumericText::toInt16(*value);
}

std::optional<bool> ConfigurationValue::toBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> value = toNumber(trimmed);
    if (!value)
        return std::nullopt;
    return *value != 0.0;
}

std::optional<QString> ConfigurationValue::wholePartText(const QString& text) {
    const std::optional<double> value = toNumber(text);
    if (!value)
        return std::nullopt;
    const double whole = std::floor(*value);
    // Past 2^53 a double has no fraction left; print it without exponent.
    return whole == 0.0 ? QStringLiteral("0") : QString::number(whole, 'f', 0);
}

} // namespace rostrix
