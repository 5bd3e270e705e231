#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"

#include <optional>
#include <vector>

namespace rostrix {

// Deals the pilots into the heats of one round so that the rules hold: the
// given heat sizes, no two pilots of one conflict class in a heat, and in the
// strict zone mode no more than ceil(g / heats) of a zone of g pilots in a
// heat. A randomised greedy deal, most constrained pilots first, with one
// level of ejection when a pilot finds no heat, tried a bounded number of
// times: it never loops.
class RoundBuilder {
public:
    RoundBuilder(const DrawRoster& roster, std::vector<int> heatSizes);

    // A valid round, or nothing when every attempt left pilots without a heat
    // (then unplaced() names the pilots of the best attempt).
    std::optional<DrawLayout::Round> build(DrawRandom& random, int attempts = 50);
    const std::vector<int>& unplaced() const { return m_unplaced; }

    // Whether a round keeps the rules (sizes aside): conflict classes apart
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

    const DrawRoster& m_roster;
    std::vector<int> m_sizes;
    std::vector<int> m_classSizes;
    std::vector<int> m_caps; // per team
    std::vector<int> m_unplaced;
};

} // namespace rostrix
