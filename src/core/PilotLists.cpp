#include "core/PilotLists.h"

#include "core/PilotEntry.h"

#include <algorithm>
#include <vector>

namespace rostrix {

bool PilotLists::entryLess(const QString& a, const QString& b) {
    // The frequency as compared first, so "a01" and "A01" stand together.
    const int byFrequency = FrequencyRule::key(PilotEntry::frequency(a))
                                .compare(FrequencyRule::key(PilotEntry::frequency(b)));
    return byFrequency != 0 ? byFrequency < 0 : a < b;
}

void PilotLists::addToMaster(const QString& entry) {
    const auto place = std::upper_bound(m_master.begin(), m_master.end(), entry, entryLess);
    m_master.insert(place, entry);
}

void PilotLists::addToMaster(const QStringList& entries) {
    // Sorted apart and merged in: equal entries keep their order, the ones
    // already there first, as inserting each after its equals would.
    QStringList added = entries;
    std::stable_sort(added.begin(), added.end(), entryLess);
    const auto middle = m_master.size();
    m_master.append(added);
    std::inplace_merge(m_master.begin(), m_master.begin() + middle, m_master.end(), entryLess);
}

QString PilotLists::conflictLabelText() const {
    if (!m_conflictLabelCount)
        return {};
    return QString::number(*m_conflictLabelCount) + QStringLiteral(" pilots with conflicts.");
}

void PilotLists::rebuild() {
    const qsizetype n = m_master.size();
    m_visible.clear();
    if (n == 0)
        return;
    if (n == 1) {
        m_visible.append(m_master.front());
        return;
    }
    m_conflictBoundary = 0;
    std::vector<bool> taken(static_cast<std::size_t>(n), false);
    bool inGroup = false;
    const auto takeConflictPilot = [&](qsizetype position) {
        m_visible.append(m_master[position]);
        taken[static_cast<std::size_t>(position)] = true;
        m_conflictBoundary = static_cast<qint16>(m_visible.size() - 1);
    };
    for (qsizetype i = 1; i < n; ++i) {
        const bool sameFrequency = m_rule.conflict(PilotEntry::frequency(m_master[i - 1]),
                                                   PilotEntry::frequency(m_master[i]));
        if (sameFrequency) {
            takeConflictPilot(i - 1);
            inGroup = true;
        } else if (inGroup) {
            takeConflictPilot(i - 1);
            inGroup = false;
        }
    }
    if (inGroup)
        takeConflictPilot(n - 1);
    for (qsizetype i = 0; i < n; ++i)
        if (!taken[static_cast<std::size_t>(i)])
            m_visible.append(m_master[i]);
    m_conflictLabelCount = m_conflictBoundary != 0 ? m_conflictBoundary + 1 : 0;
}

bool PilotLists::removeEntry(const QString& entry) {
    const qsizetype position = m_master.indexOf(entry);
    if (position < 0)
        return false;
    m_master.removeAt(position);
    if (m_master.isEmpty())
        m_visible.clear();
    else
        rebuild();
    return true;
}

} // namespace rostrix
