#pragma once

#include "core/GeneratedContest.h"
#include "display/RoundGrid.h"

namespace rostrix {

// A round's grid for paper with each place's timekeeper under its pilot:
// every place takes two rows, the pilot's as the grid has it and under it
// "Timer: Ann Lee" in the same colours. The leading column numbers the
// places on the pilots' rows and leaves the timer rows blank. A draw
// without timekeepers keeps the grid as it is.
class TimedRoundGrid {
public:
    // round is 1-based, the grid's cell (slot, heat) the matrix's place.
    static RoundGrid of(const RoundGrid& grid, const GeneratedContest& contest, int round);
    static QString timerText(const PilotRecord& timekeeper);
};

} // namespace rostrix
