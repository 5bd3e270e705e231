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

namespace {

bool pilotLess(const RosterPilot& a, const RosterPilot& b) {
    return PilotLists::entryLess(a.entry(), b.entry());
}

} // namespace

const RosterPilot* PilotLists::pilot(RosterPilot::Id id) const {
    for (const RosterPilot& pilot : m_master)
        if (pilot.id() == id)
            return &pilot;
    return nullptr;
}

QStringList PilotLists::entriesOf(const QList<RosterPilot>& pilots) {
    QStringList entries;
    entries.reserve(pilots.size());
    for (const RosterPilot& pilot : pilots)
        entries.append(pilot.entry());
    return entries;
}

void PilotLists::insertSorted(const RosterPilot& pilot) {
    const auto place = std::upper_bound(m_master.begin(), m_master.end(), pilot, pilotLess);
    const qsizetype position = place - m_master.begin();
    m_master.insert(position, pilot);
    m_masterEntries.insert(position, pilot.entry());
}

RosterPilot::Id PilotLists::addToMaster(const QString& entry) {
    const RosterPilot::Id id = issueId();
    insertSorted(RosterPilot(id, entry));
    return id;
}

void PilotLists::addToMaster(const QStringList& entries) {
    // Sorted apart and merged in: equal entries keep their order, the ones
    // already there first, as inserting each after its equals would.
    QList<RosterPilot> added;
    added.reserve(entries.size());
    for (const QString& entry : entries)
        added.append(RosterPilot(issueId(), entry));
    std::stable_sort(added.begin(), added.end(), pilotLess);
    const auto middle = m_master.size();
    m_master.append(added);
    std::inplace_merge(m_master.begin(), m_master.begin() + middle, m_master.end(), pilotLess);
    m_masterEntries = entriesOf(m_master);
}

QString PilotLists::conflictLabelText() const {
    if (!m_conflictLabelCount)
        return {};
    return QString::number(*m_conflictLabelCount) + QStringLiteral(" pilots with conflicts.");
}

void PilotLists::rebuild() {
    const qsizetype n = m_master.size();
    m_visible.clear();
    m_visibleEntries.clear();
    if (n == 0)
        return;
    if (n == 1) {
        m_visible.append(m_master.front());
        m_visibleEntries = entriesOf(m_visible);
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
        const bool sameFrequency =
            m_rule.conflict(m_master[i - 1].frequency(), m_master[i].frequency());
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
    m_visibleEntries = entriesOf(m_visible);
    m_conflictLabelCount = m_conflictBoundary != 0 ? m_conflictBoundary + 1 : 0;
}

void PilotLists::removeAt(qsizetype position) {
    m_master.removeAt(position);
    m_masterEntries.removeAt(position);
    if (m_master.isEmpty()) {
        m_visible.clear();
        m_visibleEntries.clear();
    } else {
        rebuild();
    }
}

bool PilotLists::removeEntry(const QString& entry) {
    const qsizetype position = m_masterEntries.indexOf(entry);
    if (position < 0)
        return false;
    removeAt(position);
    return true;
}

bool PilotLists::removePilot(RosterPilot::Id id) {
    for (qsizetype position = 0; position < m_master.size(); ++position)
        if (m_master[position].id() == id) {
            removeAt(position);
            return true;
        }
    return false;
}

bool PilotLists::replacePilot(RosterPilot::Id id, const QString& entry) {
    for (qsizetype position = 0; position < m_master.size(); ++position)
        if (m_master[position].id() == id) {
            m_master.removeAt(position);
            m_masterEntries.removeAt(position);
            insertSorted(RosterPilot(id, entry));
            rebuild();
            return true;
        }
    return false;
}

} // namespace rostrix
