#include "draw/RotationSearch.h"

#include "draw/AnnealingSchedule.h"

#include <algorithm>

namespace rostrix {

namespace {

// In the zones' own units (one unit stands for `heats` pilot pairs).
const AnnealingSchedule Cooling(1 << 16, 800);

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

RotationSearch::RotationSearch(const DrawRoster& roster, int rounds, int heats, int rest)
    : m_members(static_cast<std::size_t>(roster.teamCount())),
      m_teams(static_cast<std::size_t>(roster.teamCount())),
      m_heats(static_cast<std::size_t>(heats)), m_heatsInt(heats), m_rounds(rounds),
      m_rest(std::clamp(rest, 0, heats - 1)),
      m_growths(m_rest > 0 ? static_cast<std::size_t>(rounds) * m_heats : 0, 0),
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

std::optional<DrawLayout> RotationSearch::run(DrawRandom& random, long long budget,
                                              std::int64_t target,
                                              const SwapSearch::KeepGoing& keepGoing) {
    start(random);
    m_cost = 0;
    for (const int meetings : m_meetings)
        m_cost += static_cast<std::int64_t>(meetings) * meetings;
    m_cost /= 2; // both orders of every zone pair
    const auto atTarget = [&] { return pairSquares() <= target; };
    m_reachedTarget = atTarget();
    AnnealingSchedule::Chances chances;
    const auto teams = static_cast<std::uint32_t>(m_teams);
    const auto rounds = static_cast<std::uint32_t>(m_rounds);
    long long done = 0;
    for (; done < budget && !m_reachedTarget; ++done) {
        if (done % AnnealingSchedule::StepEvery == 0)
            chances.setTemperature(Cooling.temperatureAt(done, budget));
        if (done % SwapSearch::ReportEvery == 0 && done > 0 && keepGoing && !keepGoing(done)) {
            m_cancelled = true;
            m_evaluations = done;
            return std::nullopt;
        }
        const int round = static_cast<int>(random.below(rounds));
        const int team = static_cast<int>(random.below(teams));
        const int old = shift(round, team);
        const int value =
            (old + 1 + static_cast<int>(random.below(static_cast<std::uint32_t>(m_heats - 1)))) %
            m_heatsInt;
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

} // namespace rostrix
