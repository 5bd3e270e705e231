#include "draw/DutyEvening.h"

#include "draw/RoundBuilder.h"
#include "draw/TimekeeperAssignment.h"
#include "draw/ZoneDutyFlow.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace rostrix {

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Each pilot's heat in a round, -1 for pilots not in it.
std::vector<int> heatsIn(const DrawLayout::Round& round, int pilots) {
    std::vector<int> heatOf(at(pilots), -1);
    for (std::size_t heat = 0; heat < round.size(); ++heat)
        for (const int pilot : round[heat])
            if (pilot >= 0 && pilot < pilots)
                heatOf[at(pilot)] = static_cast<int>(heat);
    return heatOf;
}

// The orders of a round's heats tried: every one but the present when there
// are few heats, else every exchange of two.
std::vector<std::vector<int>> ordersOf(int heats) {
    std::vector<std::vector<int>> orders;
    std::vector<int> order(at(heats));
    std::iota(order.begin(), order.end(), 0);
    if (heats <= DutyEvening::EveryOrderUpTo) {
        while (std::next_permutation(order.begin(), order.end()))
            orders.push_back(order);
        return orders;
    }
    for (int i = 0; i < heats; ++i)
        for (int j = i + 1; j < heats; ++j) {
            std::vector<int> exchanged = order;
            std::swap(exchanged[at(i)], exchanged[at(j)]);
            orders.push_back(exchanged);
        }
    return orders;
}

} // namespace

DutyEvening::DutyEvening(const DrawRoster& roster, Setup setup)
    : m_roster(roster), m_flowRoster(roster), m_setup(std::move(setup)),
      m_pilots(roster.pilotCount()) {
    m_setup.firstFreeRound = std::max(0, m_setup.firstFreeRound);
    // Without team timekeepers a zone binds no duty.
    if (!m_setup.teamTimekeepers)
        m_flowRoster.team.assign(m_flowRoster.team.size(), DrawRoster::NoTeam);
}

DutyEvening::Outcome DutyEvening::even(DrawLayout& layout) const {
    Outcome outcome;
    if (m_pilots == 0 || layout.heatCount() == 0 || m_setup.firstFreeRound >= layout.roundCount())
        return outcome;
    long long spent = 0;
    Score current = evaluate(layout, spent);
    if (current.shortfall == 0)
        return outcome;
    const DrawLayout given = layout;
    outcome.changed = reorderHeats(layout, current, spent);
    if (current.shortfall > 0 && swapPilots(layout, current, spent))
        outcome.changed = outcome.meetingsChanged = true;
    // Short of even, a layout closer by the flow's measure can still have
    // timekeepers further apart: it is kept only when they are closer, by
    // the places without a timekeeper first and then by the gap between the
    // most and the fewest duties. So the gap never ends wider than the
    // draw's before the evening unless the wider gap buys places timed: a
    // place without a timekeeper is a pilot in the air whom nobody times,
    // which the director must mend on the field, where one duty more for
    // one pilot is only uneven.
    if (outcome.changed && current.shortfall > 0 && !(spreadOf(layout) < spreadOf(given))) {
        layout = given;
        outcome = {};
    }
    return outcome;
}

std::pair<long long, int> DutyEvening::spreadOf(const DrawLayout& layout) const {
    const TimekeeperAssignment::Result given = TimekeeperAssignment::assign(
        layout, m_roster, m_setup.teamTimekeepers, m_setup.firstFreeRound, m_setup.kept);
    std::vector<int> duties(at(m_pilots), 0);
    for (const DrawLayout::Round& round : given.timekeepers.byPlace)
        for (const DrawLayout::Heat& heat : round)
            for (const int keeper : heat)
                if (keeper >= 0 && keeper < m_pilots)
                    ++duties[at(keeper)];
    const auto [fewest, most] = std::minmax_element(duties.begin(), duties.end());
    return {given.withoutTimekeeper, *most - *fewest};
}

DutyEvening::Score DutyEvening::evaluate(const DrawLayout& layout, long long& spent) const {
    ++spent;
    // The places timed in each heat: the kept rounds' as they were, in the
    // free ones every place that has someone free to time it.
    Score score;
    Timekeepers table = Timekeepers::noneFor(layout);
    long long total = 0;
    const int heats = layout.heatCount();
    for (int r = 0; r < layout.roundCount(); ++r)
        for (int h = 0; h < heats; ++h) {
            DrawLayout::Heat& timed = table.byPlace[at(r)][at(h)];
            if (r < m_setup.firstFreeRound) {
                for (std::size_t place = 0; place < timed.size(); ++place) {
                    const int keeper = m_setup.kept.at(r, h, static_cast<int>(place));
                    if (keeper >= 0 && keeper < m_pilots && layout.rounds[at(r)][at(h)][place] >= 0) {
                        timed[place] = keeper;
                        ++total;
                    }
                }
                continue;
            }
            const std::vector<bool> busy = TimekeeperAssignment::busyAround(layout, m_pilots, r, h);
            const auto free = static_cast<std::size_t>(std::count(busy.begin(), busy.end(), false));
            const std::size_t places = std::min(free, timed.size());
            score.without += static_cast<long long>(timed.size() - places);
            std::fill(timed.begin(), timed.begin() + static_cast<std::ptrdiff_t>(places), 0);
            total += static_cast<long long>(places);
        }
    score.shortfall = ZoneDutyFlow(layout, m_flowRoster, m_setup.firstFreeRound)
                          .shortfall(table, static_cast<int>(total / m_pilots));
    return score;
}

long long DutyEvening::breaksAround(const DrawLayout& layout, int round) const {
    long long breaks = 0;
    const int heats = layout.heatCount();
    const int rest = m_setup.rest;
    if (rest > 0) {
        const std::vector<int> here = heatsIn(layout.rounds[at(round)], m_pilots);
        // Flights d rounds apart are at least d * heats - (heats - 1) heats apart.
        for (int d = 1; d * heats - (heats - 1) <= rest; ++d)
            for (const int other : {round - d, round + d}) {
                if (other < 0 || other >= layout.roundCount())
                    continue;
                const std::vector<int> there = heatsIn(layout.rounds[at(other)], m_pilots);
                for (std::size_t pilot = 0; pilot < here.size(); ++pilot)
                    if (here[pilot] >= 0 && there[pilot] >= 0 &&
                        std::abs((other - round) * heats + there[pilot] - here[pilot]) <= rest)
                        ++breaks;
            }
    }
    const std::vector<int>& keptOut = m_setup.keptOutOfFirstHeat;
    if (round == m_setup.firstFreeRound && !layout.rounds[at(round)].empty())
        for (const int pilot : layout.rounds[at(round)].front())
            breaks += std::count(keptOut.begin(), keptOut.end(), pilot);
    return breaks;
}

// Flying the heats of a round in another order leaves every meeting as it
// is; heats change places only with heats as full, so the short heats stay
// where the draw put them.
bool DutyEvening::reorderHeats(DrawLayout& layout, Score& current, long long& spent) const {
    const int heats = layout.heatCount();
    const std::vector<std::vector<int>> orders = ordersOf(heats);
    bool improved = false;
    for (bool again = true; again && current.shortfall > 0 && spent < Budget;) {
        again = false;
        for (int r = m_setup.firstFreeRound; r < layout.roundCount() && current.shortfall > 0; ++r) {
            DrawLayout::Round& round = layout.rounds[at(r)];
            const DrawLayout::Round original = round;
            const long long breaks = breaksAround(layout, r);
            std::optional<Score> best;
            DrawLayout::Round bestRound;
            for (const std::vector<int>& order : orders) {
                if (spent >= Budget)
                    break;
                bool sameSizes = true;
                for (int heat = 0; heat < heats; ++heat) {
                    round[at(heat)] = original[at(order[at(heat)])];
                    sameSizes = sameSizes && round[at(heat)].size() == original[at(heat)].size();
                }
                if (!sameSizes || breaksAround(layout, r) > breaks)
                    continue;
                const Score score = evaluate(layout, spent);
                if (score < best.value_or(current)) {
                    best = score;
                    bestRound = round;
                }
            }
            round = best ? bestRound : original;
            if (best) {
                current = *best;
                improved = again = true;
            }
        }
    }
    return improved;
}

// A tabu search: each step takes the swap that brings the duties closest
// to even, of those the one adding the fewest repeat meetings, even where
// it brings them no closer (a draw one unit short often needs two swaps
// that are each no better alone). A pilot just moved stays where he is for
// a few steps unless moving him again gives the closest layout yet; the
// search ends at an even layout, after StaleSteps (LongStaleSteps) steps
// without a closer one, or when the budget is spent, and leaves the closest layout seen.
bool DutyEvening::swapPilots(DrawLayout& layout, Score& current, long long& spent) const {
    const auto n = at(m_pilots);
    std::vector<int> meetings(n * n, 0);
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (const int a : heat)
                for (const int b : heat)
                    if (a != b && a >= 0 && b >= 0 && a < m_pilots && b < m_pilots)
                        ++meetings[at(a) * n + at(b)];
    struct Move {
        int round = 0;
        int heatA = 0;
        int slotA = 0;
        int heatB = 0;
        int slotB = 0;
        std::int64_t delta = 0;
    };
    // By round and pilot: the step from which the pilot may move again.
    std::vector<int> movableFrom(static_cast<std::size_t>(layout.roundCount()) * n, 0);
    const auto movable = [&movableFrom, n](int round, int pilot, int step) {
        return pilot < 0 || movableFrom[at(round) * n + at(pilot)] <= step;
    };
    Score closest = current;
    DrawLayout closestLayout = layout;
    const int staleSteps = m_setup.longerSearch && m_setup.rest >= 2 ? LongStaleSteps : StaleSteps;
    for (int step = 0, stale = 0; closest.shortfall > 0 && spent < Budget && stale < staleSteps;
         ++step) {
        std::optional<Score> best;
        Move bestMove;
        for (int r = m_setup.firstFreeRound; r < layout.roundCount() && spent < Budget; ++r) {
            DrawLayout::Round& round = layout.rounds[at(r)];
            const long long breaks = breaksAround(layout, r);
            const bool keptRules = RoundBuilder::keepsRules(round, m_roster);
            const int heats = static_cast<int>(round.size());
            for (int heatA = 0; heatA < heats; ++heatA)
                for (int heatB = heatA + 1; heatB < heats; ++heatB)
                    for (std::size_t slotA = 0; slotA < round[at(heatA)].size(); ++slotA)
                        for (std::size_t slotB = 0; slotB < round[at(heatB)].size(); ++slotB) {
                            int& a = round[at(heatA)][slotA];
                            int& b = round[at(heatB)][slotB];
                            if (spent >= Budget)
                                continue;
                            const bool tabu = !movable(r, a, step) || !movable(r, b, step);
                            const std::int64_t delta =
                                meetingDelta(meetings, round[at(heatA)], a, round[at(heatB)], b);
                            std::swap(a, b);
                            if ((!keptRules || RoundBuilder::keepsRules(round, m_roster)) &&
                                breaksAround(layout, r) <= breaks) {
                                const Score score = evaluate(layout, spent);
                                const bool better =
                                    (!tabu || score < closest) &&
                                    (!best || score < *best ||
                                     (score == *best && delta < bestMove.delta));
                                if (better) {
                                    best = score;
                                    bestMove = {r, heatA, static_cast<int>(slotA), heatB,
                                                static_cast<int>(slotB), delta};
                                }
                            }
                            std::swap(a, b);
                        }
        }
        if (!best)
            break;
        DrawLayout::Round& round = layout.rounds[at(bestMove.round)];
        DrawLayout::Heat& heatA = round[at(bestMove.heatA)];
        DrawLayout::Heat& heatB = round[at(bestMove.heatB)];
        const int a = heatA[at(bestMove.slotA)];
        const int b = heatB[at(bestMove.slotB)];
        for (const int x : heatA)
            if (x != a) {
                meetings[at(a) * n + at(x)] = --meetings[at(x) * n + at(a)];
                meetings[at(b) * n + at(x)] = ++meetings[at(x) * n + at(b)];
            }
        for (const int y : heatB)
            if (y != b) {
                meetings[at(b) * n + at(y)] = --meetings[at(y) * n + at(b)];
                meetings[at(a) * n + at(y)] = ++meetings[at(y) * n + at(a)];
            }
        std::swap(heatA[at(bestMove.slotA)], heatB[at(bestMove.slotB)]);
        movableFrom[at(bestMove.round) * n + at(a)] = step + 1 + TabuSteps;
        movableFrom[at(bestMove.round) * n + at(b)] = step + 1 + TabuSteps;
        if (*best < closest) {
            closest = *best;
            closestLayout = layout;
            stale = 0;
        } else {
            ++stale;
        }
    }
    // The closest layout seen is the one given when no step came closer.
    const bool improved = closest < current;
    layout = std::move(closestLayout);
    current = closest;
    return improved;
}

std::int64_t DutyEvening::meetingDelta(const std::vector<int>& meetings,
                                       const DrawLayout::Heat& heatA, int a,
                                       const DrawLayout::Heat& heatB, int b) const {
    const auto n = at(m_pilots);
    std::int64_t delta = 0;
    const auto change = [&](int x, int y, int by) {
        if (!m_roster.mayMeet(x, y))
            return;
        const std::int64_t count = meetings[at(x) * n + at(y)];
        delta += (count + by) * (count + by) - count * count;
    };
    for (const int x : heatA)
        if (x != a) {
            change(a, x, -1);
            change(b, x, +1);
        }
    for (const int y : heatB)
        if (y != b) {
            change(b, y, -1);
            change(a, y, +1);
        }
    return delta;
}

} // namespace rostrix
