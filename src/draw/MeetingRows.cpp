/*
 * Builds, for each pilot, the list of heats the pilot flies in, stored back to back in one array
 * with an offset per pilot. Two passes over the layout fill it: the first counts each pilot's
 * heats, a prefix sum turns the counts into offsets, and the second writes heat pointers at each
 * pilot's advancing cursor. The pointers point into the layout's heats, so the layout must stay
 * alive and unchanged while forEachPair runs.
 */
#include "draw/MeetingRows.h"

#include <algorithm>

namespace rostrix {

namespace {

// visit(pilot, heat) once for every pilot in range of every heat, however
// often the heat names him.
template <class Visit>
void forEachPilotOnce(const DrawLayout& layout, int pilotCount, Visit visit) {
    // Remembering the last heat counted for each pilot skips repeats within a heat. A heat's
    // entries are visited together, so a second mention always finds that heat's address still
    // stored.
    std::vector<const DrawLayout::Heat*> lastHeat(static_cast<std::size_t>(pilotCount), nullptr);
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (const int pilot : heat) {
                if (pilot < 0 || pilot >= pilotCount)
                    continue;
                const DrawLayout::Heat*& last = lastHeat[static_cast<std::size_t>(pilot)];
                if (last == &heat)
                    continue;
                last = &heat;
                visit(pilot, heat);
            }
}

} // namespace

MeetingRows::MeetingRows(const DrawLayout& layout, int pilotCount)
    : m_pilots(std::max(pilotCount, 0)) {
    const auto pilots = static_cast<std::size_t>(m_pilots);
    // Counts go one slot ahead, at pilot + 1, so the prefix sum below leaves each pilot's start
    // offset at its own index.
    m_firstHeat.assign(pilots + 1, 0);
    forEachPilotOnce(layout, m_pilots, [&](int pilot, const DrawLayout::Heat&) {
        ++m_firstHeat[static_cast<std::size_t>(pilot) + 1];
    });
    // Heat counts {2, 3} for pilots 0 and 1 give offsets {0, 2, 5}: pilot 1's heats fill slots 2
    // to 4.
    for (std::size_t p = 0; p < pilots; ++p)
        m_firstHeat[p + 1] += m_firstHeat[p];
    m_heats.assign(m_firstHeat[pilots], nullptr);
    // One write cursor per pilot, starting at that pilot's offset; the second pass must visit the
    // heats in the same order as the first to fill exactly the counted slots.
    std::vector<std::size_t> next(m_firstHeat.begin(), m_firstHeat.end() - 1);
    forEachPilotOnce(layout, m_pilots, [&](int pilot, const DrawLayout::Heat& heat) {
        m_heats[next[static_cast<std::size_t>(pilot)]++] = &heat;
    });
}

std::size_t MeetingRows::bytesHeld() const {
    // Capacity, not size, so the figure includes space reserved beyond the entries.
    return m_firstHeat.capacity() * sizeof(std::size_t) +
           m_heats.capacity() * sizeof(const DrawLayout::Heat*);
}

} // namespace rostrix
