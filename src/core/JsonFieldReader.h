#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace rostrix {

// Reads the fields of one JSON object of a file, remembering the first
// problem met ("results 3: \"pilot\" must be a whole number from 0 to 11"),
// so a reader can go on reading and report one clear reason at the end.
class JsonFieldReader {
public:
    JsonFieldReader(const QJsonObject& object, QString where);

    const std::optional<QString>& problem() const { return m_problem; }
    bool has(const QString& key) const { return m_object.contains(key); }

    std::optional<int> integer(const QString& key, int lowest, int highest);
    std::optional<int> integerOf(const QJsonValue& value, const QString& key, int lowest,
                                 int highest);
    // A finite number from lowest to highest.
    std::optional<double> number(const QString& key, double lowest, double highest);
    QString text(const QString& key);
    bool flag(const QString& key);
    QJsonArray array(const QString& key);
    QJsonObject object(const QString& key);

    void fail(const QString& what);
    // Takes over the first problem of a reader of an inner object.
    void take(const std::optional<QString>& other);

private:
    QJsonObject m_object;
    QString m_where;
    std::optional<QString> m_problem;
};

} // namespace rostrix
