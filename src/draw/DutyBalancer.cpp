#include "draw/DutyBalancer.h"

#include "draw/TimekeeperAssignment.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace rostrix {

namespace {

std::vector<int> dutiesOf(const Timekeepers& table, int pilots) {
    std::vector<int> duties(static_cast<std::size_t>(pilots), 0);
    for (const DrawLayout::Round& round : table.byPlace)
        for (const DrawLayout::Heat& heat : round)
            for (const int keeper : heat)
                if (keeper >= 0 && keeper < pilots)
                    ++duties[static_cast<std::size_t>(keeper)];
    return duties;
}

} // namespace

DutyBalancer::DutyBalancer(const DrawLayout& layout, const DrawRoster& roster, bool teamTimekeepers,
                           int firstFreeRound)
    : m_layout(layout), m_roster(roster), m_teamTimekeepers(teamTimekeepers),
      m_firstFreeRound(std::max(0, firstFreeRound)), m_pilots(roster.pilotCount()) {
    for (int r = 0; r < layout.roundCount(); ++r)
        for (int h = 0; h < layout.heatCount(); ++h)
            m_busy.push_back(TimekeeperAssignment::busyAround(layout, m_pilots, r, h));
}

void DutyBalancer::balance(Timekeepers& table) const {
    for (;;) {
        const std::vector<int> duties = dutiesOf(table, m_pilots);
        if (duties.empty())
            return;
        const auto [fewest, most] = std::minmax_element(duties.begin(), duties.end());
        const int low = *fewest;
        const int high = *most;
        // Busiest first: a chain from the top lowers the largest count.
        std::vector<HandOver> chain;
        for (int level = high; level >= low + 2 && chain.empty(); --level)
            chain = findChain(table, duties, level);
        if (chain.empty())
            return;
        for (const HandOver& handOver : chain)
            table.byPlace[static_cast<std::size_t>(handOver.place.round)]
                         [static_cast<std::size_t>(handOver.place.heat)]
                         [static_cast<std::size_t>(handOver.place.index)] = handOver.taker;
    }
}

// A shortest chain by the number of hand-overs that give a timekeeper a
// pilot he already times (0-1 breadth-first search), from every pilot with
// at least `level` duties at once.
std::vector<DutyBalancer::HandOver> DutyBalancer::findChain(const Timekeepers& table,
                                                            const std::vector<int>& duties,
                                                            int level) const {
    const auto pilots = static_cast<std::size_t>(m_pilots);
    const int heats = m_layout.heatCount();
    // The places each pilot times in the free rounds, and how often each
    // timekeeper times each pilot.
    std::vector<std::vector<Place>> placesOf(pilots);
    std::vector<int> timed(pilots * pilots, 0);
    for (int r = 0; r < m_layout.roundCount(); ++r)
        for (int h = 0; h < heats; ++h) {
            const DrawLayout::Heat& keepers = table.byPlace[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            const DrawLayout::Heat& flyers = m_layout.rounds[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            for (std::size_t q = 0; q < keepers.size() && q < flyers.size(); ++q) {
                const int keeper = keepers[q];
                if (keeper < 0 || keeper >= m_pilots || flyers[q] < 0 || flyers[q] >= m_pilots)
                    continue;
                ++timed[static_cast<std::size_t>(keeper) * pilots + static_cast<std::size_t>(flyers[q])];
                if (r >= m_firstFreeRound)
                    placesOf[static_cast<std::size_t>(keeper)].push_back({r, h, static_cast<int>(q)});
            }
        }
    std::vector<std::vector<int>> freeMates;
    if (m_teamTimekeepers)
        for (int r = 0; r < m_layout.roundCount(); ++r)
            for (int h = 0; h < heats; ++h)
                freeMates.push_back(freeMatesIn(table, r, h));
    static const std::vector<int> noMates;

    constexpr int Unreached = std::numeric_limits<int>::max();
    std::vector<int> cost(pilots, Unreached);
    std::vector<bool> done(pilots, false);
    std::vector<int> handedBy(pilots, -1);
    std::vector<Place> takenPlace(pilots, Place{});
    std::deque<int> queue;
    for (std::size_t pilot = 0; pilot < pilots; ++pilot)
        if (duties[pilot] >= level) {
            cost[pilot] = 0;
            queue.push_back(static_cast<int>(pilot));
        }
    // With team timekeepers a chain passes each heat once: hand-overs in
    // one heat change who is free there, and each is checked alone.
    const auto heatOnChain = [&](int pilot, const Place& place) {
        for (int at = pilot; handedBy[static_cast<std::size_t>(at)] >= 0;
             at = handedBy[static_cast<std::size_t>(at)]) {
            const Place& step = takenPlace[static_cast<std::size_t>(at)];
            if (step.round == place.round && step.heat == place.heat)
                return true;
        }
        return false;
    };
    while (!queue.empty()) {
        const int giver = queue.front();
        queue.pop_front();
        const auto g = static_cast<std::size_t>(giver);
        if (done[g])
            continue;
        done[g] = true;
        if (duties[g] <= level - 2) {
            std::vector<HandOver> chain;
            for (int at = giver; handedBy[static_cast<std::size_t>(at)] >= 0;
                 at = handedBy[static_cast<std::size_t>(at)])
                chain.push_back({at, takenPlace[static_cast<std::size_t>(at)]});
            return chain;
        }
        for (const Place& place : placesOf[g]) {
            if (m_teamTimekeepers && heatOnChain(giver, place))
                continue;
            const int flyer = m_layout.rounds[static_cast<std::size_t>(place.round)]
                                             [static_cast<std::size_t>(place.heat)]
                                             [static_cast<std::size_t>(place.index)];
            const std::vector<int>& mates =
                m_teamTimekeepers ? freeMates[static_cast<std::size_t>(place.round * heats + place.heat)]
                                  : noMates;
            for (int taker = 0; taker < m_pilots; ++taker) {
                const auto t = static_cast<std::size_t>(taker);
                if (done[t] || !mayTake(table, place, taker, mates))
                    continue;
                const int step = timed[t * pilots + static_cast<std::size_t>(flyer)] > 0 ? 1 : 0;
                if (cost[g] + step >= cost[t])
                    continue;
                cost[t] = cost[g] + step;
                handedBy[t] = giver;
                takenPlace[t] = place;
                if (step == 0)
                    queue.push_front(taker);
                else
                    queue.push_back(taker);
            }
        }
    }
    return {};
}

bool DutyBalancer::mayTake(const Timekeepers& table, const Place& place, int taker,
                           const std::vector<int>& freeMates) const {
    if (busy(place.round, place.heat, taker))
        return false;
    const DrawLayout::Heat& keepers =
        table.byPlace[static_cast<std::size_t>(place.round)][static_cast<std::size_t>(place.heat)];
    if (std::find(keepers.begin(), keepers.end(), taker) != keepers.end())
        return false;
    if (!m_teamTimekeepers)
        return true;
    const DrawLayout::Heat& flyers =
        m_layout.rounds[static_cast<std::size_t>(place.round)][static_cast<std::size_t>(place.heat)];
    DrawLayout::Heat after = keepers;
    const int giver = after[static_cast<std::size_t>(place.index)];
    after[static_cast<std::size_t>(place.index)] = taker;
    // The giver is free in the heat afterwards, the taker no longer.
    std::vector<int> matesAfter = freeMates;
    if (teamOf(giver) != DrawRoster::NoTeam)
        ++matesAfter[static_cast<std::size_t>(teamOf(giver))];
    if (teamOf(taker) != DrawRoster::NoTeam)
        --matesAfter[static_cast<std::size_t>(teamOf(taker))];
    return zoneBreaks(after, flyers, matesAfter) <= zoneBreaks(keepers, flyers, freeMates);
}

int DutyBalancer::zoneBreaks(const DrawLayout::Heat& keepers, const DrawLayout::Heat& flyers,
                             const std::vector<int>& freeMates) const {
    int breaks = 0;
    for (std::size_t q = 0; q < keepers.size() && q < flyers.size(); ++q) {
        const int keeper = keepers[q];
        const int flyer = flyers[q];
        if (keeper < 0 || keeper >= m_pilots || flyer < 0 || flyer >= m_pilots)
            continue;
        const int team = teamOf(flyer);
        if (team != DrawRoster::NoTeam && teamOf(keeper) != team &&
            freeMates[static_cast<std::size_t>(team)] > 0)
            ++breaks;
    }
    return breaks;
}

std::vector<int> DutyBalancer::freeMatesIn(const Timekeepers& table, int round, int heat) const {
    std::vector<int> mates(static_cast<std::size_t>(std::max(0, m_roster.teamCount())), 0);
    const DrawLayout::Heat& keepers =
        table.byPlace[static_cast<std::size_t>(round)][static_cast<std::size_t>(heat)];
    for (int pilot = 0; pilot < m_pilots; ++pilot) {
        const int team = teamOf(pilot);
        if (team != DrawRoster::NoTeam && !busy(round, heat, pilot) &&
            std::find(keepers.begin(), keepers.end(), pilot) == keepers.end())
            ++mates[static_cast<std::size_t>(team)];
    }
    return mates;
}

bool DutyBalancer::busy(int round, int heat, int pilot) const {
    return m_busy[static_cast<std::size_t>(round * m_layout.heatCount() + heat)]
                 [static_cast<std::size_t>(pilot)];
}

} // namespace rostrix
