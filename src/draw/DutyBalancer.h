#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/Timekeepers.h"

#include <vector>

namespace rostrix {

// Evens out the timing duties of a timekeeper table. While one pilot has at
// least two duties more than another, it looks for a chain of hand-overs:
// the busiest pilot's duty in some heat goes to a pilot free there, who in
// turn hands one of his duties in another heat to the next, and so on until
// a pilot with two duties fewer than the busiest takes one. Every pilot in
// between keeps his count. When no such chain is left, no table over the
// same places has duties closer together (the counts reachable this way are
// exactly those of every table that fills the same places), so the spread
// is the least the roster allows.
//
// A hand-over keeps every rule a timekeeper keeps: the new timekeeper is
// free in the heat (not flying in it or beside it, not timing another
// pilot in it) and, with team timekeepers, no pilot loses a zone mate as
// his timekeeper while a mate is free. Chains that give a timekeeper a pilot
// he timed before are taken only where no chain without such repeats
// exists. With team timekeepers the hand-overs one at a time can miss an
// even table (a zone's duty may only move together with another zone's),
// so when they stop with counts two apart ZoneDutyFlow decides who times in
// each heat as a whole, where such a table exists. Places of kept rounds (before firstFreeRound) stay as they are;
// their duties count. Integer counts and a fixed search order: one table
// gives one result.
class DutyBalancer {
public:
    DutyBalancer(const DrawLayout& layout, const DrawRoster& roster, bool teamTimekeepers,
                 int firstFreeRound);

    void balance(Timekeepers& table) const;

private:
    struct Place {
        int round;
        int heat;
        int index;
    };
    // One hand-over of a chain: `taker` takes over `place` from its
    // timekeeper.
    struct HandOver {
        int taker;
        Place place;
    };

    // A chain from a pilot with at least `level` duties to one with at most
    // level - 2; empty when there is none.
    std::vector<HandOver> findChain(const Timekeepers& table, const std::vector<int>& duties,
                                    int level) const;
    // True when `taker` may take over `place` from its timekeeper.
    bool mayTake(const Timekeepers& table, const Place& place, int taker,
                 const std::vector<int>& freeMates) const;
    // Pilots of the heat timed by another zone while a mate is free, when
    // the heat's free mates per zone are `freeMates`.
    int zoneBreaks(const DrawLayout::Heat& keepers, const DrawLayout::Heat& flyers,
                   const std::vector<int>& freeMates) const;
    // Per zone, the mates free in a heat: not flying in it or beside it, not
    // timing in it.
    std::vector<int> freeMatesIn(const Timekeepers& table, int round, int heat) const;
    int teamOf(int pilot) const { return m_roster.team[static_cast<std::size_t>(pilot)]; }
    bool busy(int round, int heat, int pilot) const;
    // With team timekeepers, where no chain is left but the counts are
    // still two apart: who times in each free heat from ZoneDutyFlow,
    // when it finds a table with every count within one.
    void evenByFlow(Timekeepers& table, const std::vector<int>& duties) const;
    // Shares the heat's timekeepers out among its pilots anew: zone mates
    // first where a mate is free, then the fewest repeats, then the order
    // they had.
    void placeKeepers(Timekeepers& table, int round, int heat) const;

    const DrawLayout& m_layout;
    const DrawRoster& m_roster;
    bool m_teamTimekeepers;
    int m_firstFreeRound;
    int m_pilots;
    std::vector<std::vector<bool>> m_busy; // by flying position
};

} // namespace rostrix
