#pragma once

#include "draw/DrawLayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rostrix {

// How often every two pilots share a heat over the rounds of a draw.
//
// Only what a draw holds takes room: the pairs that met, sorted, with their
// counts (a few bytes for each meeting), or, where that is smaller, a table
// of 2-byte counts over all pairs (the pair a, b once, not twice). A draw of
// 32767 pilots in heats of ten keeps some ten meetings per pilot and round,
// not a billion pairs.
class PairMeetings {
public:
    PairMeetings(const DrawLayout& layout, int pilotCount);

    int pilotCount() const { return m_pilots; }
    // How often pilots a and b met (in either order; 0 for a pilot with
    // himself or out of range).
    int count(int a, int b) const;

    // Counts of the pairs a < b in the order a, then b, one after the
    // other: pass the pairs in that order (skipping any) and each lookup is
    // a step, not a search.
    class Walk {
    public:
        explicit Walk(const PairMeetings& meetings) : m_meetings(meetings) {}
        int count(int a, int b);

    private:
        const PairMeetings& m_meetings;
        std::size_t m_next = 0;
    };

    // The memory the counts hold, for the benchmark and the tests.
    std::size_t bytesHeld() const;
    bool keepsTable() const { return m_table; }

private:
    std::uint64_t keyOf(int a, int b) const {
        return static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(m_pilots) +
               static_cast<std::uint64_t>(b);
    }
    std::size_t tableIndex(int a, int b) const;

    int m_pilots;
    bool m_table = false;
    std::vector<std::uint64_t> m_keys;   // pairs that met, a < b, ascending (no table)
    std::vector<std::uint16_t> m_counts; // per key, or the table of every pair a < b
};

} // namespace rostrix
