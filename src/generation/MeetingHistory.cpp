#include "generation/MeetingHistory.h"

#include <algorithm>

namespace rostrix {

MeetingHistory::MeetingHistory(int pilotCount, int tableLimit) : m_tableLimit(tableLimit) {
    reset(pilotCount);
}

void MeetingHistory::reset(int pilotCount) {
    m_pilotCount = std::max(pilotCount, 0);
    m_rounds = 0;
    m_heatOf.clear();
    m_table.clear();
    if (m_pilotCount <= m_tableLimit)
        m_table.assign(
            static_cast<std::size_t>(m_pilotCount) * static_cast<std::size_t>(m_pilotCount), 0);
    m_emptyPlaces.assign(static_cast<std::size_t>(m_pilotCount), 0);
}

void MeetingHistory::addRound(const ContestMatrix& matrix, int round, int places) {
    const int drawnPlaces = places < 0 ? matrix.slotsPerHeat() : places;
    const auto pilotCount = static_cast<std::size_t>(m_pilotCount);
    const std::size_t base = m_heatOf.size();
    m_heatOf.resize(base + pilotCount, 0);
    ++m_rounds;
    std::vector<int> heatPilots;
    for (int heat = 1; heat <= matrix.heats(); ++heat) {
        heatPilots.clear();
        int filled = 0;
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
            const int pilot = matrix.at(round, heat, slot);
            if (pilot != EmptySlot)
                ++filled;
            if (pilot >= 0 && pilot < m_pilotCount)
                heatPilots.push_back(pilot);
        }
        const int empty = std::max(drawnPlaces - filled, 0);
        for (const int pilot : heatPilots) {
            // The first heat a pilot appears in is the one that counts.
            int& heatOfPilot = m_heatOf[base + static_cast<std::size_t>(pilot)];
            if (heatOfPilot != 0)
                continue;
            heatOfPilot = heat;
            m_emptyPlaces[static_cast<std::size_t>(pilot)] += empty;
        }
        if (!keepsTable())
            continue;
        for (const int a : heatPilots)
            for (const int b : heatPilots)
                if (a != b)
                    ++m_table[static_cast<std::size_t>(a) * pilotCount +
                              static_cast<std::size_t>(b)];
    }
}

int MeetingHistory::heatOf(int round, int pilot) const {
    return m_heatOf[static_cast<std::size_t>(round - 1) * static_cast<std::size_t>(m_pilotCount) +
                    static_cast<std::size_t>(pilot)];
}

int MeetingHistory::meetings(int a, int b) const {
    if (a < 0 || b < 0 || a >= m_pilotCount || b >= m_pilotCount)
        return 0;
    if (keepsTable())
        return m_table[static_cast<std::size_t>(a) * static_cast<std::size_t>(m_pilotCount) +
                       static_cast<std::size_t>(b)];
    int count = 0;
    for (int round = 1; round <= m_rounds; ++round) {
        const int heat = heatOf(round, a);
        if (heat != 0 && heat == heatOf(round, b))
            ++count;
    }
    return count;
}

int MeetingHistory::emptyPlaces(int pilot) const {
    if (pilot < 0 || pilot >= m_pilotCount)
        return 0;
    return m_emptyPlaces[static_cast<std::size_t>(pilot)];
}

} // namespace rostrix
