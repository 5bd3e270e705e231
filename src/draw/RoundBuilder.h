#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"

#include <optional>
#include <vector>

namespace rostrix {

// Deals the pilots into the heats of one round so that the rules hold: the
// given heat sizes, no two conflicting pilots in a heat (one frequency, or
// channels closer than the spacing), and in the strict zone mode no more
// than ceil(g / heats) of a zone of g pilots in a heat. A randomised greedy
// deal, most constrained pilots first, with one level of ejection when a
// pilot finds no heat; when a deal leaves pilots over, they are put where
// there is room and swaps between heats repair the breaks (a local search
// towards no break, with a bounded number of swaps). It never loops.
class RoundBuilder {
public:
    RoundBuilder(const DrawRoster& roster, std::vector<int> heatSizes);

    // A valid round, or nothing when every attempt and its repair left
    // breaks (then unplaced() names the pilots left in a break).
    std::optional<DrawLayout::Round> build(DrawRandom& random, int attempts = 8);
    const std::vector<int>& unplaced() const { return m_unplaced; }

    // Whether a round keeps the rules (sizes aside): no conflict in a heat
    // and, in the strict zone mode, zone caps kept.
    static bool keepsRules(const DrawLayout::Round& round, const DrawRoster& roster);
    // The most members of a zone of teamSize pilots a heat may hold in the
    // strict zone mode.
    static int zoneCap(int teamSize, int heats);
    // Heat sizes as even as possible: the first pilots % heats heats get one
    // more.
    static std::vector<int> evenSizes(int pilots, int heats);

private:
    struct Attempt;
    bool fits(const Attempt& attempt, int pilot, std::size_t heat, bool ignoreSpace) const;
    void place(Attempt& attempt, int pilot, std::size_t heat) const;
    void remove(Attempt& attempt, int pilot, std::size_t heat) const;
    bool ejectInto(Attempt& attempt, int pilot, DrawRandom& random) const;
    std::vector<int> order(DrawRandom& random) const;
    bool dealOnce(Attempt& attempt, DrawRandom& random) const;
    // Puts the pilots left over where there is room and swaps until no rule
    // is broken or the swaps are spent.
    bool repair(Attempt& attempt, DrawRandom& random) const;
    // Conflicts of pilot with the members of heat other than himself and
    // `leaving`.
    int conflictsIn(const Attempt& attempt, int pilot, std::size_t heat, int leaving) const;
    // The change of the count of breaks when p (in heat a) and q (in heat b)
    // change places.
    int swapDelta(const Attempt& attempt, int p, std::size_t a, int q, std::size_t b) const;
    int breaksOf(const Attempt& attempt, std::size_t heat) const;
    // A pilot of the heat in a break (any member when none is).
    int pilotInBreak(const Attempt& attempt, std::size_t heat, DrawRandom& random) const;
    // The pilot's capped team, or NoTeam when no cap applies to him.
    int cappedTeam(int pilot) const;

    const DrawRoster& m_roster;
    std::vector<int> m_sizes;
    std::vector<int> m_pressure; // per pilot: how many he conflicts with
    std::vector<int> m_caps;     // per team; unlimited without strict zones
    std::vector<int> m_unplaced;
};

} // namespace rostrix
