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
//
// Two searches keep the rest. The refusing one (revisions 2 and 3 of the
// balanced draw) starts from shifts that keep it and never makes a move that
// breaks it. The penalised one (from revision 4) lets a move break the rest at a
// price that grows over the budget, and also turns a run of rounds round
// (reverses their order): the meetings do not see the order of the rounds,
// and a reversal only changes the two growths at its ends, the growths
// inside it keep their residues' gaps (negated). Crossing draws that break
// the rest reaches far more evenly spread meetings than the refusing
// search, which is walled in by the few moves the rest leaves it; the
// search keeps the best draw that holds the rest and ends with a part where
// a break costs more than any meeting, so its last draw holds it too.
class RotationSearch {
public:
    // The search that keeps a rest.
    enum class RestSearch { Refusing, Penalised };

    // Whether the roster suits: strict zone mode, every pilot in a zone of
    // exactly `heats` members (at least two zones and two heats), every
    // pilot on a frequency of his own.
    static bool suits(const DrawRoster& roster, int heats);

    RotationSearch(const DrawRoster& roster, int rounds, int heats, int rest = 0,
                   RestSearch restSearch = RestSearch::Penalised);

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
    // A move of the search: a zone takes another shift in one round.
    struct Shift {
        int round = 0;
        int team = 0;
        int value = 0;
    };
    // Picks a move at random: any zone of any round, to any shift but the
    // one it has.
    Shift randomShift(DrawRandom& random);
    // Counts a zone's growth from `round` to the next, once more (+1) or
    // once less (-1).
    void countGrowth(int round, int growth, int change) {
        const std::size_t at = static_cast<std::size_t>(round) * m_heats;
        int& count = m_growths[at + static_cast<std::size_t>(growth)];
        m_used[static_cast<std::size_t>(round)] += (count == 0) - (count + change == 0);
        count += change;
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
    void countCost();
    std::optional<DrawLayout> runRefusing(DrawRandom& random, long long budget, std::int64_t target,
                                          const SwapSearch::KeepGoing& keepGoing);
    std::optional<DrawLayout> runPenalised(DrawRandom& random, long long budget, std::int64_t target,
                                           const SwapSearch::KeepGoing& keepGoing);
    // Whether the growths from `round` to the next break the rest: no turn
    // of the next round keeps it.
    bool breaksRest(int round) const {
        return m_rest == 1 ? m_used[static_cast<std::size_t>(round)] == m_heatsInt
                           : restTurn(round) < 0;
    }
    // Whether the growths of `round` break the rest once one zone's growth
    // there is `now` instead of `was` (was != now).
    bool breaksRestWith(int round, int was, int now);
    // How many more rounds in a row break the rest once a zone's shift in a
    // round is `value` (fewer when negative); at once for a rest of 1,
    // which breaks where every growth is taken.
    int breaksAfterShift(int round, int team, int value);
    // Whether rounds a and b, flown one after the other, keep the rest.
    bool keepRest(int a, int b);
    // Counts the growths from `round` to the next anew, and whether they
    // break the rest.
    void recountGrowths(int round);
    void markBreak(int round);
    void reverseRounds(int first, int last);

    std::vector<std::vector<int>> m_members;
    std::size_t m_teams;
    std::size_t m_heats;
    int m_heatsInt;
    int m_rounds;
    int m_rest;
    RestSearch m_restSearch;
    std::vector<int> m_growths;    // (round, growth): zones whose shift grows so to the next round
    std::vector<int> m_used;       // (round): growths that some zone has to the next round
    std::vector<char> m_breaks;    // (round): the growths to the next round break the rest
    long long m_breakCount = 0;
    std::vector<int> m_counts;     // growths of two rounds looked at for a reversal
    std::vector<int> m_meetings;   // (t, u, d): rounds with shift_t - shift_u = d
    std::vector<int> m_shifts;     // (round, team); -1 before the start
    bool m_cancelled = false;
    bool m_reachedTarget = false;
    std::int64_t m_cost = 0; // in zone units: each stands for `heats` pilot pairs
    long long m_evaluations = 0;
};

} // namespace rostrix
