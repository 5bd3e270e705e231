#pragma once

#include "core/GeneratedContest.h"

#include <QList>
#include <vector>

namespace rostrix {

// A contest's draw for the pilots still on the roster: the withdrawn
// pilots' records and places are left out (their heats close up), the
// others numbered afresh in record order. Balancing works on it, so a
// withdrawn pilot is never dealt into a round again; expanded() takes the
// result back to the contest's own record numbers. The timekeepers, when
// the draw has them, are numbered afresh alike (a withdrawn one is none),
// and expanded() takes a timekeeper table back just as well.
class CurrentDraw {
public:
    static CurrentDraw of(const GeneratedContest& contest, const QList<bool>& withdrawn);

    const GeneratedContest& contest() const { return m_contest; }
    // The record number of a current pilot number; -1 for none.
    int recordOf(int current) const {
        return current >= 0 && static_cast<std::size_t>(current) < m_records.size()
                   ? m_records[static_cast<std::size_t>(current)]
                   : -1;
    }

    // The original matrix with rounds fromRound (1-based) onward taken from
    // `current` (a matrix of this draw's numbering and shape).
    ContestMatrix expanded(const ContestMatrix& current, const ContestMatrix& original,
                           int fromRound) const;

private:
    GeneratedContest m_contest;
    std::vector<int> m_records; // current number -> record position
};

} // namespace rostrix
