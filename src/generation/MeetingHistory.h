#pragma once

#include "core/ContestMatrix.h"

#include <cstdint>
#include <vector>

namespace rostrix {

// Who met whom in the completed rounds of a matrix: for every pilot the heat
// he flew in each round, how often two pilots shared a heat, and how many
// empty places his heats had. Rounds are added one at a time in order.
//
// Rosters up to a few thousand pilots keep a full table of meeting counts;
// larger ones count meetings from the per-round heats on demand, so memory
// stays in proportion to the matrix.
class MeetingHistory {
public:
    static constexpr int DefaultTableLimit = 4096;

    explicit MeetingHistory(int pilotCount = 0, int tableLimit = DefaultTableLimit);

    // Forgets every round.
    void reset(int pilotCount);

    // Adds the next round of the matrix (rounds() + 1). places is how many
    // places each heat of the round was drawn with (all of the matrix's when
    // negative); only those count as empty places when nobody fills them.
    void addRound(const ContestMatrix& matrix, int round, int places = -1);

    // Number of rounds added so far.
    int rounds() const { return m_rounds; }

    // Rounds in which pilots a and b flew in the same heat.
    int meetings(int a, int b) const;

    // Empty places in the heats the pilot flew in, over all rounds added.
    int emptyPlaces(int pilot) const;

    // True when the full table of meeting counts is kept.
    bool keepsTable() const { return !m_table.empty(); }

private:
    int heatOf(int round, int pilot) const;

    int m_pilotCount = 0;
    int m_tableLimit = DefaultTableLimit;
    int m_rounds = 0;
    std::vector<std::int32_t> m_heatOf; // [round - 1][pilot], 0 when absent
    std::vector<std::uint16_t> m_table; // [a][b] meeting counts
    std::vector<int> m_emptyPlaces;     // per pilot
};

} // namespace rostrix
