#pragma once

#include "contest/Contest.h"
#include "core/FrequencyRule.h"

#include <QString>

namespace rostrix {

// A place of a round: heat and slot, both 1-based.
struct MatrixPlace {
    int heat = 0;
    int slot = 0;

    bool operator==(const MatrixPlace&) const = default;
};

// Swapping two pilots of one round by hand, or moving a pilot onto an empty
// place. Two pilots on one frequency never share a heat (unless it is a
// shared frequency); in zone mode
// "Strick" no heat takes more members of a zone than its fair share (the
// zone's pilots in the round over the heats, rounded up). With the
// contest's rules of the field on (rest, timekeepers, channel spacing, fair
// places), a swap that would make a break of one of them that was not there
// is refused with the rule's name. A swap that would break any rule is
// refused with the reason and changes nothing. Timekeepers stay with the
// places of a swap; a pilot moved onto an empty place takes his along.
class HandSwap {
public:
    struct Rules {
        bool strictZones = false;
        // Which frequencies keep their pilots apart (shared ones do not).
        FrequencyRule frequencies;
    };

    struct Result {
        bool accepted = false;
        QString message; // the status line: what was done, or why not
    };

    // Applies the swap to the contest when it is allowed. Within a heat the
    // occupied places stay first: a pilot moved onto an empty place takes
    // the first free place of that heat, and his old heat closes the gap.
    static Result swap(Contest& contest, int round, MatrixPlace from, MatrixPlace to,
                       const Rules& rules);
};

} // namespace rostrix
