#include "core/JsonFieldReader.h"

#include <cmath>

namespace rostrix {

JsonFieldReader::JsonFieldReader(const QJsonObject& object, QString where)
    : m_object(object), m_where(std::move(where)) {}

std::optional<int> JsonFieldReader::integer(const QString& key, int lowest, int highest) {
    return integerOf(m_object.value(key), key, lowest, highest);
}

std::optional<int> JsonFieldReader::integerOf(const QJsonValue& value, const QString& key,
                                              int lowest, int highest) {
    if (m_problem)
        return std::nullopt;
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::floor(number) != number || number < lowest || number > highest) {
        fail(QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                 .arg(key)
                 .arg(lowest)
                 .arg(highest));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<double> JsonFieldReader::number(const QString& key, double lowest, double highest) {
    if (m_problem)
        return std::nullopt;
    const QJsonValue value = m_object.value(key);
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(number) || number < lowest || number > highest) {
        fail(QStringLiteral("\"%1\" must be a number from %2 to %3")
                 .arg(key)
                 .arg(lowest, 0, 'g', 15)
                 .arg(highest, 0, 'g', 15));
        return std::nullopt;
    }
    return number;
}

QString JsonFieldReader::text(const QString& key) {
    const QJsonValue value = m_object.value(key);
    if (!m_problem && !value.isString())
        fail(QStringLiteral("\"%1\" must be a text").arg(key));
    return value.toString();
}

bool JsonFieldReader::flag(const QString& key) {
    const QJsonValue value = m_object.value(key);
    if (!m_problem && !value.isBool())
        fail(QStringLiteral("\"%1\" must be true or false").arg(key));
    return value.toBool();
}

QJsonArray JsonFieldReader::array(const QString& key) {
    const QJsonValue value = m_object.value(key);
    if (!m_problem && !value.isArray())
        fail(QStringLiteral("\"%1\" must be a list").arg(key));
    return value.toArray();
}

QJsonObject JsonFieldReader::object(const QString& key) {
    const QJsonValue value = m_object.value(key);
    if (!m_problem && !value.isObject())
        fail(QStringLiteral("\"%1\" must be an object").arg(key));
    return value.toObject();
}

void JsonFieldReader::fail(const QString& what) {
    if (!m_problem)
        m_problem = m_where.isEmpty() ? what : m_where + QStringLiteral(": ") + what;
}

void JsonFieldReader::take(const std::optional<QString>& other) {
    if (!m_problem && other)
        m_problem = other;
}

} // namespace rostrix
