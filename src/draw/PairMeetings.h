#pragma once

#include "draw/DrawLayout.h"

#include <vector>

namespace rostrix {

// How often every two pilots share a heat over the rounds of a draw.
class PairMeetings {
public:
    PairMeetings(const DrawLayout& layout, int pilotCount);

    int pilotCount() const { return m_pilots; }
    int count(int a, int b) const {
        return m_counts[static_cast<std::size_t>(a) * static_cast<std::size_t>(m_pilots) +
                        static_cast<std::size_t>(b)];
    }

private:
    int m_pilots;
    std::vector<int> m_counts;
};

} // namespace rostrix
