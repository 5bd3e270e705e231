#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/Timekeepers.h"

#include <optional>
#include <vector>

namespace rostrix {

// Team timekeepers with even duties, exactly. Which pilots time in a heat
// decides everything the rules ask of it: a zone with f pilots in the heat
// and m members free there (not flying in it or beside it) must have at
// least min(f, m) members timing in it, and then its pilots can take them.
// So a table whose every count lies in [low, low + 1] exists exactly when a
// flow does: each pilot sends between his bounds, one unit to each free
// heat he may time (through his zone's node of that heat, which must pass
// at least min(f, m)), and each heat takes as many as it has timed places.
// The search is a maximum flow with lower bounds (integer, fixed order: one
// table gives one result).
class ZoneDutyFlow {
public:
    ZoneDutyFlow(const DrawLayout& layout, const DrawRoster& roster, int firstFreeRound);

    // Who times in each free heat (by round, then heat) so that every
    // pilot's count, kept rounds included, lies in [low, low + 1] and every
    // zone keeps its timekeepers where it has members free; the heats keep
    // their numbers of timed places from `table`. Nothing when no such
    // table exists.
    std::optional<std::vector<std::vector<int>>> keepers(const Timekeepers& table, int low) const;
    // How far from such a table the layout is: the units of duty the
    // bounds ask for that no table can give (0 when keepers finds one).
    long long shortfall(const Timekeepers& table, int low) const;

private:
    struct Network;
    Network build(const Timekeepers& table, int low) const;

    const DrawLayout& m_layout;
    const DrawRoster& m_roster;
    int m_firstFreeRound;
    int m_pilots;
};

} // namespace rostrix
