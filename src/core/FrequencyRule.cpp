#include "core/FrequencyRule.h"

#include <QHash>

namespace rostrix {

FrequencyRule::FrequencyRule(const QStringList& sharedFrequencies) : m_shared(sharedFrequencies) {
    for (const QString& frequency : sharedFrequencies)
        m_sharedKeys.append(key(frequency));
}

bool FrequencyRule::isWellFormed(const QString& frequency) {
    return frequency.toUcs4().size() == Length;
}

bool FrequencyRule::isShared(const QString& frequency) const {
    return !m_sharedKeys.isEmpty() && m_sharedKeys.contains(key(frequency));
}

std::vector<int> FrequencyRule::conflictClasses(const QStringList& frequencies) const {
    QHash<QString, int> classes;
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(frequencies.size()));
    int next = 0;
    for (const QString& frequency : frequencies) {
        if (isShared(frequency)) {
            result.push_back(next++);
            continue;
        }
        const QString k = key(frequency);
        const auto known = classes.constFind(k);
        if (known != classes.constEnd()) {
            result.push_back(known.value());
        } else {
            classes.insert(k, next);
            result.push_back(next++);
        }
    }
    return result;
}

QStringList FrequencyRule::parseList(const QString& text) {
    QStringList items;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

} // namespace rostrix
