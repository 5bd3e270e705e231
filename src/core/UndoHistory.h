#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace rostrix {

// Undo and Redo of the changes made to something held whole (a contest and
// its roster): each change records the state as it was before it, with a
// name for the menu ("Swap", "Add Pilot"). Undo hands back the earlier state
// and keeps the current one for Redo; a new change drops what could be
// redone.
template <typename State>
class UndoHistory {
public:
    // The state before a change named `what`, recorded as the change is made.
    void record(const QString& what, const State& before) {
        m_redo.clear();
        m_undo.push_back({what, before});
        if (m_undo.size() > Depth)
            m_undo.erase(m_undo.begin());
    }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Name of the change Undo or Redo would take back or make again.
    QString undoName() const { return canUndo() ? m_undo.back().what : QString(); }
    QString redoName() const { return canRedo() ? m_redo.back().what : QString(); }
    // The state Undo or Redo would hand back; nullptr when there is none.
    const State* nextUndo() const { return canUndo() ? &m_undo.back().state : nullptr; }
    const State* nextRedo() const { return canRedo() ? &m_redo.back().state : nullptr; }

    // The state before the last change; `current` is kept for Redo.
    std::optional<State> undo(const State& current) { return takeLast(m_undo, m_redo, current); }
    // The state after the change last undone; `current` is kept for Undo.
    std::optional<State> redo(const State& current) { return takeLast(m_redo, m_undo, current); }

    void clear() {
        m_undo.clear();
        m_redo.clear();
    }

    // Most changes kept; the oldest are forgotten beyond it.
    static constexpr std::size_t Depth = 100;

private:
    struct Entry {
        QString what;
        State state;
    };
    // Takes the last entry of `from`, keeps `current` under its name on `to`.
    static std::optional<State> takeLast(std::vector<Entry>& from, std::vector<Entry>& to,
                                         const State& current) {
        if (from.empty())
            return std::nullopt;
        Entry entry = std::move(from.back());
        from.pop_back();
        to.push_back({entry.what, current});
        return std::move(entry.state);
    }

    std::vector<Entry> m_undo;
    std::vector<Entry> m_redo;
};

} // namespace rostrix
