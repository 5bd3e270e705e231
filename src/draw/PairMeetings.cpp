#include "draw/PairMeetings.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace rostrix {

namespace {

constexpr std::uint16_t MostCounted = std::numeric_limits<std::uint16_t>::max();

void addOne(std::uint16_t& count) {
    if (count < MostCounted)
        ++count;
}

// Each heat's pilots in range, without repeats, in ascending order.
template <class Visit> void forEachHeatPair(const DrawLayout& layout, int pilotCount, Visit visit) {
    std::vector<int> pilots;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round) {
            pilots.clear();
            for (const int pilot : heat)
                if (pilot >= 0 && pilot < pilotCount)
                    pilots.push_back(pilot);
            std::sort(pilots.begin(), pilots.end());
            pilots.erase(std::unique(pilots.begin(), pilots.end()), pilots.end());
            for (std::size_t i = 0; i < pilots.size(); ++i)
                for (std::size_t j = i + 1; j < pilots.size(); ++j)
                    visit(pilots[i], pilots[j]);
        }
}

} // namespace

PairMeetings::PairMeetings(const DrawLayout& layout, int pilotCount)
    : m_pilots(std::max(pilotCount, 0)) {
    std::uint64_t meetings = 0;
    forEachHeatPair(layout, m_pilots, [&](int, int) { ++meetings; });
    const auto pilots = static_cast<std::uint64_t>(m_pilots);
    const std::uint64_t allPairs = pilots * (pilots > 0 ? pilots - 1 : 0) / 2;
    // A meeting takes a key of 8 bytes while the list is sorted; a table
    // takes 2 bytes for every pair.
    m_table = allPairs * sizeof(std::uint16_t) <= meetings * sizeof(std::uint64_t);
    if (m_table) {
        m_counts.assign(static_cast<std::size_t>(allPairs), 0);
        forEachHeatPair(layout, m_pilots,
                        [&](int a, int b) { addOne(m_counts[tableIndex(a, b)]); });
        return;
    }
    std::vector<std::uint64_t> keys;
    keys.reserve(static_cast<std::size_t>(meetings));
    forEachHeatPair(layout, m_pilots, [&](int a, int b) { keys.push_back(keyOf(a, b)); });
    std::sort(keys.begin(), keys.end());
    for (const std::uint64_t key : keys) {
        if (m_keys.empty() || m_keys.back() != key) {
            m_keys.push_back(key);
            m_counts.push_back(1);
        } else {
            addOne(m_counts.back());
        }
    }
    m_keys.shrink_to_fit();
    m_counts.shrink_to_fit();
}

std::size_t PairMeetings::tableIndex(int a, int b) const {
    // Row a of the upper triangle starts after the rows above it.
    const auto row = static_cast<std::size_t>(a);
    const auto n = static_cast<std::size_t>(m_pilots);
    return row * (2 * n - row - 1) / 2 + static_cast<std::size_t>(b - a - 1);
}

int PairMeetings::count(int a, int b) const {
    if (a == b || a < 0 || b < 0 || a >= m_pilots || b >= m_pilots)
        return 0;
    if (a > b)
        std::swap(a, b);
    if (m_table)
        return m_counts[tableIndex(a, b)];
    const std::uint64_t key = keyOf(a, b);
    const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    if (found == m_keys.end() || *found != key)
        return 0;
    return m_counts[static_cast<std::size_t>(found - m_keys.begin())];
}

int PairMeetings::Walk::count(int a, int b) {
    if (m_meetings.m_table || a >= b)
        return m_meetings.count(a, b);
    const std::uint64_t key = m_meetings.keyOf(a, b);
    const std::vector<std::uint64_t>& keys = m_meetings.m_keys;
    while (m_next < keys.size() && keys[m_next] < key)
        ++m_next;
    if (m_next < keys.size() && keys[m_next] == key)
        return m_meetings.m_counts[m_next];
    return 0;
}

std::size_t PairMeetings::bytesHeld() const {
    return m_keys.capacity() * sizeof(std::uint64_t) + m_counts.capacity() * sizeof(std::uint16_t);
}

} // namespace rostrix
