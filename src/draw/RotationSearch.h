#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"
#include "draw/SwapSearch.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rostrix {

// The draw for zones that fill every heat exactly once: in the strict zone
// mode, when every pilot belongs to a zone with as many members as there are
// heats, every heat holds one member of each zone. Each zone then keeps its
// members in a fixed order and is rotated by a shift per round: member i
// flies in heat (i + shift) mod heats. Two members i and j of zones t and u
// meet in the rounds where shift_t - shift_u = j - i, so the search
// anneals the shifts to spread these differences evenly, at a cost per
// evaluation that grows with the number of zones only.
//
// A rest of k heats (k < heats) is kept through the order of the heats,
// which the meetings do not see: turning a round's heats by an offset adds
// it to every zone's shift there. When a zone's shift grows by d (mod
// heats) from one round to the next, the member that wraps round from heat h
// to heat h + d - heats has heats - d heats between his flights, too few
// exactly when 1 <= d <= k (d = 0 keeps everyone heats apart). So the rest
// holds when, for every two rounds in a row, the zones' growths leave out k
// residues in a row: the next round is then turned to put them on 1 .. k.
// The search starts from shifts that keep this and never makes a move that
// breaks it.
class RotationSearch {
public:
    // Whether the roster suits: strict zone mode, every pilot in a zone of
    // exactly `heats` members (at least two zones and two heats), every
    // pilot on a frequency of his own.
    static bool suits(const DrawRoster& roster, int heats);

    RotationSearch(const DrawRoster& roster, int rounds, int heats, int rest = 0);

    // Anneals the shifts until the budget is spent or the draw's sum of
    // squared pair meetings is at most `target`; nothing when keepGoing
    // stopped it.
    std::optional<DrawLayout> run(DrawRandom& random, long long budget, std::int64_t target,
                                  const SwapSearch::KeepGoing& keepGoing);
    bool cancelled() const { return m_cancelled; }
    bool reachedTarget() const { return m_reachedTarget; }
    // The draw's sum of squared pair meetings.
    std::int64_t pairSquares() const { return m_cost * static_cast<std::int64_t>(m_heats); }
    long long evaluations() const { return m_evaluations; }

private:
    std::size_t key(int t, int u, int d) const {
        return (static_cast<std::size_t>(t) * m_teams + static_cast<std::size_t>(u)) * m_heats +
               static_cast<std::size_t>(d);
    }
    // (a - b) mod heats for shifts a and b in 0 .. heats - 1, without a
    // division: this runs for every zone pair of every evaluation.
    int difference(int a, int b) const {
        const int d = a - b;
        return d < 0 ? d + m_heatsInt : d;
    }
    int& shift(int round, int team) {
        return m_shifts[static_cast<std::size_t>(round) * m_teams + static_cast<std::size_t>(team)];
    }
    void start(DrawRandom& random);
    // Counts a zone's growth from `round` to the next, once more (+1) or
    // once less (-1).
    void countGrowth(int round, int growth, int change) {
        m_growths[static_cast<std::size_t>(round) * m_heats + static_cast<std::size_t>(growth)] += change;
    }
    // The turn of the next round's heats that keeps the rest from `round`
    // on (the zones' growths leave out 1 - turn .. k - turn), or -1.
    int restTurn(int round) const;
    // Whether the shift of a zone in a round may become `value`: the rest
    // to the rounds before and after can still be kept.
    bool mayShift(int round, int team, int value);
    void setShift(int round, int team, int value);
    std::int64_t moveDelta(int round, int team, int value);
    DrawLayout layout();

    std::vector<std::vector<int>> m_members;
    std::size_t m_teams;
    std::size_t m_heats;
    int m_heatsInt;
    int m_rounds;
    int m_rest;
    std::vector<int> m_growths;    // (round, growth): zones whose shift grows so to the next round
    std::vector<int> m_meetings;   // (t, u, d): rounds with shift_t - shift_u = d
    std::vector<int> m_shifts;     // (round, team); -1 before the start
    bool m_cancelled = false;
    bool m_reachedTarget = false;
    std::int64_t m_cost = 0; // in zone units: each stands for `heats` pilot pairs
    long long m_evaluations = 0;
};

} // namespace rostrix
