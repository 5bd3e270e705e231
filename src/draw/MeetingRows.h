#pragma once

#include "draw/DrawLayout.h"

#include <cstddef>
#include <vector>

namespace rostrix {

// How often every two pilots share a heat, handed out row by row: pilot a,
// then every pilot b above him with their count. Only each pilot's list of
// heats and one row of counts are held, so the memory follows the pilots and
// the places, however many pairs there are, and nothing needs sorting. Made
// for a pass over every pair (the fairness figures); PairMeetings answers
// single pairs.
class MeetingRows {
public:
    MeetingRows(const DrawLayout& layout, int pilotCount);

    int pilotCount() const { return m_pilots; }

    // visit(a, b, count) for every pair a < b that keep(a, b) lets through,
    // in the order a, then b. A pilot named twice in one heat meets its
    // others there once.
    template <class Keep, class Visit> void forEachPair(Keep keep, Visit visit) const {
        std::vector<int> counts(static_cast<std::size_t>(m_pilots), 0);
        // The row and heat that last counted each pilot.
        std::vector<long long> countedIn(static_cast<std::size_t>(m_pilots), -1);
        long long visitNumber = 0;
        for (int a = 0; a < m_pilots; ++a) {
            const auto row = static_cast<std::size_t>(a);
            for (std::size_t i = m_firstHeat[row]; i < m_firstHeat[row + 1]; ++i, ++visitNumber)
                for (const int b : *m_heats[i])
                    if (b > a && b < m_pilots &&
                        countedIn[static_cast<std::size_t>(b)] != visitNumber) {
                        countedIn[static_cast<std::size_t>(b)] = visitNumber;
                        ++counts[static_cast<std::size_t>(b)];
                    }
            for (int b = a + 1; b < m_pilots; ++b) {
                int& count = counts[static_cast<std::size_t>(b)];
                if (keep(a, b))
                    visit(a, b, count);
                count = 0;
            }
        }
    }

    // The memory the heat lists hold, for the benchmark.
    std::size_t bytesHeld() const;

private:
    int m_pilots;
    // Pilot p's heats are m_heats[m_firstHeat[p]] up to m_heats[m_firstHeat[p + 1]].
    std::vector<std::size_t> m_firstHeat;
    std::vector<const DrawLayout::Heat*> m_heats;
};

} // namespace rostrix
