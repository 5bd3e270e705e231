#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/Timekeepers.h"

#include <QStringList>

namespace rostrix {

// Gives every pilot of every heat a timekeeper: another pilot who flies
// neither in that heat nor in the heats just before and after it in flying
// order (round by round, heat by heat). Heat by heat in flying order, the
// heat's pilots get their timekeepers by a least-cost assignment that, in
// this order of weight: takes a zone mate where the pilot's zone has one
// free (team timekeepers), keeps every pilot's count of duties within one
// of everybody else's, and avoids a timekeeper who timed the same pilot
// before. Heat by heat cannot see the heats to come, so the counts are then
// evened out as far as the roster allows (DutyBalancer). Integer costs and a
// fixed order: one draw gives one table.
class TimekeeperAssignment {
public:
    struct Result {
        Timekeepers timekeepers;
        int withoutTimekeeper = 0; // places left without one
        QStringList reasons;       // why, heat by heat (the first few)
    };

    // Rounds before firstFreeRound keep the timekeepers of `kept` (when it
    // has them); their duties count.
    static Result assign(const DrawLayout& layout, const DrawRoster& roster, bool teamTimekeepers,
                         int firstFreeRound = 0, const Timekeepers& kept = {});

    // The pilots flying in the heat at a flying position and the two beside
    // it (positions outside the draw hold nobody).
    static std::vector<bool> busyAround(const DrawLayout& layout, int pilots, int round, int heat);

    // Heats named in the reasons at most.
    static constexpr int ReasonsListed = 5;
};

} // namespace rostrix
