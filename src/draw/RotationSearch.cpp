#include "draw/RotationSearch.h"

#include "draw/AnnealingSchedule.h"

#include <algorithm>

namespace rostrix {

namespace {

// In the zones' own units (one unit stands for `heats` pilot pairs).
const AnnealingSchedule Cooling(1 << 16, 800);

// The penalised search: the price of a break of the rest grows from the
// first to the second over the budget but its last part, where it is the
// third, more than any move can gain in meetings. One move in ReverseEvery
// reverses a run of rounds.
constexpr std::int64_t FirstBreakPrice = 2;
constexpr std::int64_t LastBreakPrice = 20;
constexpr std::int64_t FinalBreakPrice = std::int64_t{1} << 24;
constexpr long long FinalShare = 8; // the budget's last 1/8
constexpr std::uint32_t ReverseEvery = 8;

} // namespace

bool RotationSearch::suits(const DrawRoster& roster, int heats) {
    if (roster.zoneMode != ZoneMode::Strict || heats < 2 || roster.teamCount() < 2)
        return false;
    for (const int team : roster.team)
        if (team == DrawRoster::NoTeam)
            return false;
    for (const int size : roster.teamSizes())
        if (size != heats)
            return false;
    // A frequency shared across zones (or channels too close) would forbid
    // whole shift differences and with them pairs that could otherwise
    // meet: the swaps do better.
    std::vector<int> classes = roster.conflictClass;
    std::sort(classes.begin(), classes.end());
    if (std::adjacent_find(classes.begin(), classes.end()) != classes.end())
        return false;
    if (!roster.spacesChannels())
        return true;
    for (int a = 0; a < roster.pilotCount(); ++a)
        for (int b = a + 1; b < roster.pilotCount(); ++b)
            if (roster.conflicts(a, b))
                return false;
    return true;
}

RotationSearch::RotationSearch(const DrawRoster& roster, int rounds, int heats, int rest,
                               RestSearch restSearch)
    : m_members(static_cast<std::size_t>(roster.teamCount())),
      m_teams(static_cast<std::size_t>(roster.teamCount())),
      m_heats(static_cast<std::size_t>(heats)), m_heatsInt(heats), m_rounds(rounds),
      m_rest(std::clamp(rest, 0, heats - 1)), m_restSearch(restSearch),
      m_growths(m_rest > 0 ? static_cast<std::size_t>(rounds) * m_heats : 0, 0),
      m_used(m_rest > 0 ? static_cast<std::size_t>(rounds) : 0, 0),
      m_breaks(m_rest > 0 ? static_cast<std::size_t>(rounds) : 0, 0), m_counts(m_heats, 0),
      m_meetings(m_teams * m_teams * m_heats, 0),
      m_shifts(static_cast<std::size_t>(rounds) * m_teams, -1) {
    for (int pilot = 0; pilot < roster.pilotCount(); ++pilot)
        m_members[static_cast<std::size_t>(roster.team[static_cast<std::size_t>(pilot)])].push_back(
            pilot);
}

void RotationSearch::setShift(int round, int team, int value) {
    const int old = shift(round, team);
    if (m_rest > 0) {
        const int before = round > 0 ? shift(round - 1, team) : -1;
        const int after = round + 1 < m_rounds ? shift(round + 1, team) : -1;
        if (before >= 0) {
            if (old >= 0)
                countGrowth(round - 1, difference(old, before), -1);
            countGrowth(round - 1, difference(value, before), 1);
        }
        if (after >= 0) {
            if (old >= 0)
                countGrowth(round, difference(after, old), -1);
            countGrowth(round, difference(after, value), 1);
        }
    }
    for (int other = 0; other < static_cast<int>(m_teams); ++other) {
        const int theirs = shift(round, other);
        if (other == team || theirs < 0)
            continue;
        if (old >= 0) {
            --m_meetings[key(team, other, difference(old, theirs))];
            --m_meetings[key(other, team, difference(theirs, old))];
        }
        ++m_meetings[key(team, other, difference(value, theirs))];
        ++m_meetings[key(other, team, difference(theirs, value))];
    }
    shift(round, team) = value;
}

// Random shifts to start from: without a rest any, with one round 1 any
// and each later round grown by 0 or by more than the rest.
void RotationSearch::start(DrawRandom& random) {
    const auto growths = static_cast<std::uint32_t>(m_heatsInt - m_rest);
    for (int round = 0; round < m_rounds; ++round)
        for (int team = 0; team < static_cast<int>(m_teams); ++team) {
            if (round == 0 || m_rest == 0) {
                setShift(round, team,
                         static_cast<int>(random.below(static_cast<std::uint32_t>(m_heats))));
                continue;
            }
            const int pick = static_cast<int>(random.below(growths));
            const int growth = pick == 0 ? 0 : m_rest + pick;
            setShift(round, team, (shift(round - 1, team) + growth) % m_heatsInt);
        }
}

int RotationSearch::restTurn(int round) const {
    const std::size_t at = static_cast<std::size_t>(round) * m_heats;
    for (int turn = 0; turn < m_heatsInt; ++turn) {
        bool free = true;
        for (int d = 1; d <= m_rest && free; ++d)
            free = m_growths[at + static_cast<std::size_t>(difference(d, turn))] == 0;
        if (free)
            return turn;
    }
    return -1;
}

bool RotationSearch::mayShift(int round, int team, int value) {
    if (m_rest == 0)
        return true;
    const int before = round > 0 ? shift(round - 1, team) : -1;
    const int after = round + 1 < m_rounds ? shift(round + 1, team) : -1;
    const int old = shift(round, team);
    bool keeps = true;
    if (before >= 0) {
        countGrowth(round - 1, difference(old, before), -1);
        countGrowth(round - 1, difference(value, before), 1);
        keeps = restTurn(round - 1) >= 0;
        countGrowth(round - 1, difference(value, before), -1);
        countGrowth(round - 1, difference(old, before), 1);
    }
    if (keeps && after >= 0) {
        countGrowth(round, difference(after, old), -1);
        countGrowth(round, difference(after, value), 1);
        keeps = restTurn(round) >= 0;
        countGrowth(round, difference(after, value), -1);
        countGrowth(round, difference(after, old), 1);
    }
    return keeps;
}

std::int64_t RotationSearch::moveDelta(int round, int team, int value) {
    const int old = shift(round, team);
    const int heats = m_heatsInt;
    const int teams = static_cast<int>(m_teams);
    const int* shifts = &m_shifts[static_cast<std::size_t>(round) * m_teams];
    // The zone's counts with each other zone, row by row; its row with
    // itself stays all 0, so it needs no skipping.
    const int* meetings = &m_meetings[key(team, 0, 0)];
    std::int64_t sum = 0;
    for (int other = 0; other < teams; ++other, meetings += heats) {
        const int theirs = shifts[other];
        int now = value - theirs;
        now += now < 0 ? heats : 0;
        int before = old - theirs;
        before += before < 0 ? heats : 0;
        sum += meetings[now] - meetings[before];
    }
    return 2 * sum + 2 * (teams - 1);
}

DrawLayout RotationSearch::layout() {
    DrawLayout layout;
    int turn = 0; // of the round's heats, for the rest
    for (int round = 0; round < m_rounds; ++round) {
        if (m_rest > 0 && round > 0)
            turn = (turn + std::max(0, restTurn(round - 1))) % m_heatsInt;
        DrawLayout::Round heats(m_heats);
        for (int team = 0; team < static_cast<int>(m_teams); ++team)
            for (std::size_t i = 0; i < m_heats; ++i)
                heats[(i + static_cast<std::size_t>(shift(round, team) + turn)) % m_heats].push_back(
                    m_members[static_cast<std::size_t>(team)][i]);
        layout.rounds.push_back(std::move(heats));
    }
    return layout;
}

RotationSearch::Shift RotationSearch::randomShift(DrawRandom& random) {
    Shift move;
    move.round = static_cast<int>(random.below(static_cast<std::uint32_t>(m_rounds)));
    move.team = static_cast<int>(random.below(static_cast<std::uint32_t>(m_teams)));
    const int old = shift(move.round, move.team);
    move.value =
        (old + 1 + static_cast<int>(random.below(static_cast<std::uint32_t>(m_heats - 1)))) %
        m_heatsInt;
    return move;
}

void RotationSearch::countCost() {
    m_cost = 0;
    for (const int meetings : m_meetings)
        m_cost += static_cast<std::int64_t>(meetings) * meetings;
    m_cost /= 2; // both orders of every zone pair
}

std::optional<DrawLayout> RotationSearch::run(DrawRandom& random, long long budget,
                                              std::int64_t target,
                                              const SwapSearch::KeepGoing& keepGoing) {
    if (m_rest > 0 && m_restSearch == RestSearch::Penalised)
        return runPenalised(random, budget, target, keepGoing);
    return runRefusing(random, budget, target, keepGoing);
}

std::optional<DrawLayout> RotationSearch::runRefusing(DrawRandom& random, long long budget,
                                                      std::int64_t target,
                                                      const SwapSearch::KeepGoing& keepGoing) {
    start(random);
    countCost();
    const auto atTarget = [&] { return pairSquares() <= target; };
    m_reachedTarget = atTarget();
    AnnealingSchedule::Chances chances;
    long long done = 0;
    for (; done < budget && !m_reachedTarget; ++done) {
        if (done % AnnealingSchedule::StepEvery == 0)
            chances.setTemperature(Cooling.temperatureAt(done, budget));
        if (done % SwapSearch::ReportEvery == 0 && done > 0 && keepGoing && !keepGoing(done)) {
            m_cancelled = true;
            m_evaluations = done;
            return std::nullopt;
        }
        const auto [round, team, value] = randomShift(random);
        if (!mayShift(round, team, value))
            continue;
        const std::int64_t delta = moveDelta(round, team, value);
        if (delta > 0 && !chances.acceptWorse(delta, random))
            continue;
        setShift(round, team, value);
        m_cost += delta;
        m_reachedTarget = atTarget();
    }
    m_evaluations = done;
    return layout();
}

bool RotationSearch::breaksRestWith(int round, int was, int now) {
    countGrowth(round, was, -1);
    countGrowth(round, now, 1);
    const bool breaks = restTurn(round) < 0;
    countGrowth(round, now, -1);
    countGrowth(round, was, 1);
    return breaks;
}

int RotationSearch::breaksAfterShift(int round, int team, int value) {
    const int old = shift(round, team);
    const int* shifts = &m_shifts[static_cast<std::size_t>(team)];
    int change = 0;
    // value differs from old, so both growths change.
    if (m_rest == 1) {
        if (round > 0) {
            const int before = shifts[static_cast<std::size_t>(round - 1) * m_teams];
            const int* counts = &m_growths[static_cast<std::size_t>(round - 1) * m_heats];
            const int used = m_used[static_cast<std::size_t>(round - 1)];
            const int now = used - (counts[difference(old, before)] == 1) +
                            (counts[difference(value, before)] == 0);
            change += (now == m_heatsInt) - (used == m_heatsInt);
        }
        if (round + 1 < m_rounds) {
            const int after = shifts[static_cast<std::size_t>(round + 1) * m_teams];
            const int* counts = &m_growths[static_cast<std::size_t>(round) * m_heats];
            const int used = m_used[static_cast<std::size_t>(round)];
            const int now = used - (counts[difference(after, old)] == 1) +
                            (counts[difference(after, value)] == 0);
            change += (now == m_heatsInt) - (used == m_heatsInt);
        }
        return change;
    }
    if (round > 0) {
        const int before = shift(round - 1, team);
        change += breaksRestWith(round - 1, difference(old, before), difference(value, before)) -
                  m_breaks[static_cast<std::size_t>(round - 1)];
    }
    if (round + 1 < m_rounds) {
        const int after = shift(round + 1, team);
        change += breaksRestWith(round, difference(after, old), difference(after, value)) -
                  m_breaks[static_cast<std::size_t>(round)];
    }
    return change;
}

bool RotationSearch::keepRest(int a, int b) {
    const int* from = &m_shifts[static_cast<std::size_t>(a) * m_teams];
    const int* to = &m_shifts[static_cast<std::size_t>(b) * m_teams];
    if (m_heatsInt <= 32) {
        // The growths as bits: a rest of 1 needs one left out, which the
        // loop sees as soon as it is not.
        const std::uint32_t all = m_heatsInt == 32 ? ~0U : (1U << m_heatsInt) - 1;
        std::uint32_t used = 0;
        for (std::size_t t = 0; t < m_teams; ++t) {
            used |= 1U << difference(to[t], from[t]);
            if (used == all)
                return false;
        }
        if (m_rest == 1)
            return true;
        for (int turn = 0; turn < m_heatsInt; ++turn) {
            bool free = true;
            for (int d = 1; d <= m_rest && free; ++d)
                free = (used >> difference(d, turn) & 1U) == 0;
            if (free)
                return true;
        }
        return false;
    }
    std::fill(m_counts.begin(), m_counts.end(), 0);
    for (std::size_t t = 0; t < m_teams; ++t)
        ++m_counts[static_cast<std::size_t>(difference(to[t], from[t]))];
    for (int turn = 0; turn < m_heatsInt; ++turn) {
        bool free = true;
        for (int d = 1; d <= m_rest && free; ++d)
            free = m_counts[static_cast<std::size_t>(difference(d, turn))] == 0;
        if (free)
            return true;
    }
    return false;
}

void RotationSearch::markBreak(int round) {
    if (round < 0 || round + 1 >= m_rounds)
        return;
    char& breaks = m_breaks[static_cast<std::size_t>(round)];
    const char now = breaksRest(round) ? 1 : 0;
    m_breakCount += now - breaks;
    breaks = now;
}

void RotationSearch::recountGrowths(int round) {
    if (round < 0 || round + 1 >= m_rounds)
        return;
    std::fill_n(&m_growths[static_cast<std::size_t>(round) * m_heats], m_heats, 0);
    m_used[static_cast<std::size_t>(round)] = 0;
    const int* from = &m_shifts[static_cast<std::size_t>(round) * m_teams];
    const int* to = from + m_teams;
    for (std::size_t team = 0; team < m_teams; ++team)
        countGrowth(round, difference(to[team], from[team]), 1);
    markBreak(round);
}

void RotationSearch::reverseRounds(int first, int last) {
    for (int a = first, b = last; a < b; ++a, --b)
        std::swap_ranges(&m_shifts[static_cast<std::size_t>(a) * m_teams],
                         &m_shifts[static_cast<std::size_t>(a + 1) * m_teams],
                         &m_shifts[static_cast<std::size_t>(b) * m_teams]);
    // The growths between the reversed rounds are those of before in the
    // other order, each negated; whether they break the rest stays.
    for (int a = first, b = last - 1; a < b; ++a, --b) {
        std::swap_ranges(&m_growths[static_cast<std::size_t>(a) * m_heats],
                         &m_growths[static_cast<std::size_t>(a + 1) * m_heats],
                         &m_growths[static_cast<std::size_t>(b) * m_heats]);
        std::swap(m_used[static_cast<std::size_t>(a)], m_used[static_cast<std::size_t>(b)]);
        std::swap(m_breaks[static_cast<std::size_t>(a)], m_breaks[static_cast<std::size_t>(b)]);
    }
    for (int round = first; round < last; ++round) {
        int* counts = &m_growths[static_cast<std::size_t>(round) * m_heats];
        for (int growth = 1, negated = m_heatsInt - 1; growth < negated; ++growth, --negated)
            std::swap(counts[growth], counts[negated]);
    }
    recountGrowths(first - 1);
    recountGrowths(last);
}

std::optional<DrawLayout> RotationSearch::runPenalised(DrawRandom& random, long long budget,
                                                       std::int64_t target,
                                                       const SwapSearch::KeepGoing& keepGoing) {
    start(random);
    countCost();
    m_breakCount = 0;
    for (int round = 0; round + 1 < m_rounds; ++round)
        recountGrowths(round);
    // The best draw that keeps the rest; the start does.
    std::vector<int> best = m_shifts;
    std::int64_t bestCost = m_cost;
    m_reachedTarget = pairSquares() <= target;
    AnnealingSchedule::Chances chances;
    const auto rounds = static_cast<std::uint32_t>(m_rounds);
    const long long finalPart = budget - budget / FinalShare;
    std::int64_t price = FirstBreakPrice;
    long long done = 0;
    for (; done < budget && !m_reachedTarget; ++done) {
        if (done % AnnealingSchedule::StepEvery == 0) {
            chances.setTemperature(Cooling.temperatureAt(done, budget));
            price = done >= finalPart ? FinalBreakPrice
                                      : FirstBreakPrice +
                                            (LastBreakPrice - FirstBreakPrice) * done / budget;
        }
        if (done % SwapSearch::ReportEvery == 0 && done > 0 && keepGoing && !keepGoing(done)) {
            m_cancelled = true;
            m_evaluations = done;
            return std::nullopt;
        }
        if (random.below(ReverseEvery) == 0) {
            int first = static_cast<int>(random.below(rounds));
            int last = static_cast<int>(random.below(rounds));
            if (first == last)
                continue;
            if (first > last)
                std::swap(first, last);
            int change = 0;
            if (first > 0)
                change += !keepRest(first - 1, last) - m_breaks[static_cast<std::size_t>(first - 1)];
            if (last + 1 < m_rounds)
                change += !keepRest(first, last + 1) - m_breaks[static_cast<std::size_t>(last)];
            if (change > 0 && !chances.acceptWorse(price * change, random))
                continue;
            reverseRounds(first, last);
        } else {
            const auto [round, team, value] = randomShift(random);
            const std::int64_t meetings = moveDelta(round, team, value);
            const std::int64_t delta = meetings + price * breaksAfterShift(round, team, value);
            if (delta > 0 && !chances.acceptWorse(delta, random))
                continue;
            setShift(round, team, value);
            markBreak(round - 1);
            markBreak(round);
            m_cost += meetings;
        }
        if (m_breakCount == 0 && m_cost < bestCost) {
            best = m_shifts;
            bestCost = m_cost;
            m_reachedTarget = pairSquares() <= target;
        }
    }
    m_evaluations = done;
    m_shifts = best;
    m_cost = bestCost;
    for (int round = 0; round + 1 < m_rounds; ++round)
        recountGrowths(round);
    return layout();
}

} // namespace rostrix
