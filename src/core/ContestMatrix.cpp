#include "core/ContestMatrix.h"

namespace rostrix {

ContestMatrix::ContestMatrix(int rounds, int heats, int slotsPerHeat)
    : m_rounds(rounds > 0 ? rounds : 0), m_heats(heats > 0 ? heats : 0),
      m_slots(slotsPerHeat > 0 ? slotsPerHeat : 0),
      m_cells(static_cast<std::size_t>(m_rounds) * static_cast<std::size_t>(m_heats) *
                  static_cast<std::size_t>(m_slots),
              EmptySlot) {}

bool ContestMatrix::contains(int round, int heat, int slot) const {
    return round >= 1 && round <= m_rounds && heat >= 1 && heat <= m_heats && slot >= 1 &&
           slot <= m_slots;
}

std::size_t ContestMatrix::offset(int round, int heat, int slot) const {
    return (static_cast<std::size_t>(round - 1) * static_cast<std::size_t>(m_heats) +
            static_cast<std::size_t>(heat - 1)) *
               static_cast<std::size_t>(m_slots) +
           static_cast<std::size_t>(slot - 1);
}

qint16 ContestMatrix::at(int round, int heat, int slot) const {
    return contains(round, heat, slot) ? m_cells[offset(round, heat, slot)] : EmptySlot;
}

void ContestMatrix::set(int round, int heat, int slot, qint16 pilotIndex) {
    if (contains(round, heat, slot))
        m_cells[offset(round, heat, slot)] = pilotIndex;
}

int ContestMatrix::heatOf(int round, qint16 pilotIndex) const {
    for (int heat = 1; heat <= m_heats; ++heat)
        for (int slot = 1; slot <= m_slots; ++slot)
            if (at(round, heat, slot) == pilotIndex)
                return heat;
    return 0;
}

} // namespace rostrix
