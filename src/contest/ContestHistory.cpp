#include "contest/ContestHistory.h"

namespace rostrix {

void ContestHistory::record(const QString& what, const Contest& before) {
    m_redo.clear();
    m_undo.push_back({what, before});
    if (m_undo.size() > Depth)
        m_undo.erase(m_undo.begin());
}

std::optional<Contest> ContestHistory::undo(const Contest& current) {
    if (m_undo.empty())
        return std::nullopt;
    Entry entry = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back({entry.what, current});
    return std::move(entry.contest);
}

std::optional<Contest> ContestHistory::redo(const Contest& current) {
    if (m_redo.empty())
        return std::nullopt;
    Entry entry = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back({entry.what, current});
    return std::move(entry.contest);
}

void ContestHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}

} // namespace rostrix
