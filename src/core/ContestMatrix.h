#pragma once

#include <QtGlobal>
#include <vector>

namespace rostrix {

// Pilot index stored in a place that nobody flies in.
inline constexpr qint16 EmptySlot = -1;

// The contest matrix: for round r, heat h and slot s (all 1-based) the index of
// the pilot record flying there, or EmptySlot. It keeps the bounds it was made
// with; readers ask it for them instead of trusting the parameter fields,
// which may have changed since the generation.
class ContestMatrix {
public:
    ContestMatrix() = default;
    ContestMatrix(int rounds, int heats, int slotsPerHeat);

    int rounds() const { return m_rounds; }
    int heats() const { return m_heats; }
    int slotsPerHeat() const { return m_slots; }
    bool isEmpty() const { return m_cells.empty(); }

    // True when (r, h, s) lies within the bounds the matrix was made with.
    bool contains(int round, int heat, int slot) const;

    // Reading outside the bounds gives EmptySlot rather than failing.
    qint16 at(int round, int heat, int slot) const;
    void set(int round, int heat, int slot, qint16 pilotIndex);

    // The heat pilot p flies in during round r (first hit), or 0 when none.
    int heatOf(int round, qint16 pilotIndex) const;

    bool operator==(const ContestMatrix&) const = default;

private:
    std::size_t offset(int round, int heat, int slot) const;

    int m_rounds = 0;
    int m_heats = 0;
    int m_slots = 0;
    std::vector<qint16> m_cells;
};

} // namespace rostrix
