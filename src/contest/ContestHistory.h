#pragma once

#include "contest/Contest.h"

#include <QString>
#include <optional>
#include <vector>

namespace rostrix {

// Undo and Redo of the changes made to a contest's draw (swaps, redraws):
// each change records the contest as it was before it, with a name for the
// menu ("Swap", "Redraw"). Undo hands back the earlier contest and keeps the
// current one for Redo; a new change drops what could be redone.
class ContestHistory {
public:
    // The contest before a change named `what`, recorded as the change is made.
    void record(const QString& what, const Contest& before);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Name of the change Undo or Redo would take back or make again.
    QString undoName() const { return canUndo() ? m_undo.back().what : QString(); }
    QString redoName() const { return canRedo() ? m_redo.back().what : QString(); }

    // The contest before the last change; `current` is kept for Redo.
    std::optional<Contest> undo(const Contest& current);
    // The contest after the change last undone; `current` is kept for Undo.
    std::optional<Contest> redo(const Contest& current);

    void clear();

    // Most changes kept; the oldest are forgotten beyond it.
    static constexpr std::size_t Depth = 100;

private:
    struct Entry {
        QString what;
        Contest contest;
    };
    // Takes the last entry of `from`, keeps `current` under its name on `to`.
    static std::optional<Contest> takeLast(std::vector<Entry>& from, std::vector<Entry>& to,
                                           const Contest& current);

    std::vector<Entry> m_undo;
    std::vector<Entry> m_redo;
};

} // namespace rostrix
