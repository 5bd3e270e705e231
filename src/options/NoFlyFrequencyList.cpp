#include "options/NoFlyFrequencyList.h"

#include "storage/ConfigurationLoader.h"

#include <algorithm>

namespace rostrix {

int NoFlyFrequencyList::add(const QString& text) {
    const auto place =
        std::upper_bound(m_entries.begin(), m_entries.end(), text,
                         [](const QString& value, const FrequencyEntry& entry) {
                             return ConfigurationLoader::frequencyLess(value, entry.text);
                         });
    const auto position = std::distance(m_entries.begin(), place);
    m_entries.insert(position, FrequencyEntry{text, false});
    return static_cast<int>(position);
}

void NoFlyFrequencyList::setMarked(int position, bool marked) {
    if (contains(position))
        m_entries[position].marked = marked;
}

void NoFlyFrequencyList::toggleMark(int position) {
    if (contains(position))
        m_entries[position].marked = !m_entries[position].marked;
}

bool NoFlyFrequencyList::isMarked(int position) const {
    return contains(position) && m_entries[position].marked;
}

void NoFlyFrequencyList::setShared(int position, bool shared) {
    if (contains(position))
        m_entries[position].shared = shared;
}

bool NoFlyFrequencyList::isShared(int position) const {
    return contains(position) && m_entries[position].shared;
}

QStringList NoFlyFrequencyList::sharedTexts() const {
    QStringList list;
    for (const FrequencyEntry& entry : m_entries)
        if (entry.shared)
            list.append(entry.text);
    return list;
}

QStringList NoFlyFrequencyList::texts() const {
    QStringList list;
    list.reserve(m_entries.size());
    for (const FrequencyEntry& entry : m_entries)
        list.append(entry.text);
    return list;
}

QList<int> NoFlyFrequencyList::markedPositions() const {
    QList<int> positions;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].marked)
            positions.append(static_cast<int>(i) + 1);
    return positions;
}

} // namespace rostrix
