#include "contest/ContestHistory.h"

namespace rostrix {

void ContestHistory::record(const QString& what, const Contest& before) {
    m_redo.clear();
    m_undo.push_back({what, before});
    if (m_undo.size() > Depth)
        m_undo.erase(m_undo.begin());
}

std::optional<Contest> ContestHistory::takeLast(std::vector<Entry>& from,
                                                std::vector<Entry>& to, const Contest& current) {
    if (from.empty())
        return std::nullopt;
    Entry entry = std::move(from.back());
    from.pop_back();
    to.push_back({entry.what, current});
    return std::move(entry.contest);
}

std::optional<Contest> ContestHistory::undo(const Contest& current) {
    return takeLast(m_undo, m_redo, current);
}

std::optional<Contest> ContestHistory::redo(const Contest& current) {
    return takeLast(m_redo, m_undo, current);
}

void ContestHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}

} // namespace rostrix
