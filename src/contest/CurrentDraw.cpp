/*
 * Builds a renumbered copy of a contest's draw that leaves out withdrawn pilots, and maps matrices
 * in that numbering back to record numbers. of() gives each pilot who is not withdrawn the next
 * current number, in record order, and stores its record position in m_records. It then packs each
 * heat's remaining pilots into the first slots, so the places of withdrawn pilots close up.
 * Timekeepers move to the same packed slot as the pilot they sit beside. expanded() reverses the
 * numbering through m_records, on a copy of the original matrix, for rounds from fromRound on.
 */
#include "contest/CurrentDraw.h"

#include <algorithm>

namespace rostrix {

namespace {

// The current number of a record, EmptySlot for a withdrawn pilot or none.
qint16 currentOf(const std::vector<int>& current, qint16 record) {
    // A record out of range, or one mapped to -1 because it was withdrawn, gives EmptySlot.
    // Timekeeper entries go through this check because they are not filtered the way pilots are.
    return record >= 0 && static_cast<std::size_t>(record) < current.size() &&
                   current[static_cast<std::size_t>(record)] >= 0
               ? static_cast<qint16>(current[static_cast<std::size_t>(record)])
               : EmptySlot;
}

} // namespace

CurrentDraw CurrentDraw::of(const GeneratedContest& contest, const QList<bool>& withdrawn) {
    CurrentDraw draw;
    // A value of -1 marks a withdrawn record. When withdrawn is shorter than pilots, the records
    // past its end count as not withdrawn. Example: four pilots with record 1 withdrawn gives
    // current {0,-1,1,2} and m_records {0,2,3}.
    std::vector<int> current(static_cast<std::size_t>(contest.pilots.size()), -1);
    for (qsizetype i = 0; i < contest.pilots.size(); ++i) {
        if (i < withdrawn.size() && withdrawn[i])
            continue;
        current[static_cast<std::size_t>(i)] = static_cast<int>(draw.m_records.size());
        draw.m_records.push_back(static_cast<int>(i));
        draw.m_contest.pilots.append(contest.pilots[i]);
    }
    const ContestMatrix& matrix = contest.matrix;
    draw.m_contest.matrix = ContestMatrix(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    if (contest.hasTimekeepers())
        draw.m_contest.timekeepers = draw.m_contest.matrix;
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            // slot counts only the pilots that are kept. If place 2 of a four-place heat is
            // withdrawn, places 1, 3 and 4 land in slots 1, 2 and 3, and slot 4 is never set.
            int slot = 0;
            for (int place = 1; place <= matrix.slotsPerHeat(); ++place) {
                const qint16 pilot = matrix.at(round, heat, place);
                if (pilot < 0 || pilot >= contest.pilots.size())
                    continue;
                const int now = current[static_cast<std::size_t>(pilot)];
                if (now < 0)
                    continue;
                draw.m_contest.matrix.set(round, heat, ++slot, static_cast<qint16>(now));
                // The timekeeper is read from the original place but written to the packed slot,
                // so it stays beside its pilot. A withdrawn timekeeper becomes EmptySlot.
                if (contest.hasTimekeepers())
                    draw.m_contest.timekeepers.set(
                        round, heat, slot, currentOf(current, contest.timekeepers.at(round, heat, place)));
            }
        }
    return draw;
}

ContestMatrix CurrentDraw::expanded(const ContestMatrix& current, const ContestMatrix& original,
                                    int fromRound) const {
    // Rounds before fromRound keep the original's entries, and fromRound is clamped to at least 1.
    // Places that lie outside current's shape become EmptySlot.
    ContestMatrix matrix = original;
    for (int round = std::max(fromRound, 1); round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const qint16 pilot =
                    current.contains(round, heat, slot) ? current.at(round, heat, slot) : EmptySlot;
                // A current number is mapped back to its record position. With m_records {0,2,3},
                // current 1 becomes record 2, and current 3 or a negative number becomes
                // EmptySlot.
                matrix.set(round, heat, slot,
                           pilot >= 0 && static_cast<std::size_t>(pilot) < m_records.size()
                               ? static_cast<qint16>(m_records[static_cast<std::size_t>(pilot)])
                               : EmptySlot);
            }
    return matrix;
}

} // namespace rostrix
