#include "draw/DutyBalancer.h"

#include "draw/Assignment.h"
#include "draw/TimekeeperAssignment.h"
#include "draw/ZoneDutyFlow.h"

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
        if (chain.empty()) {
            if (m_teamTimekeepers && high - low >= 2)
                evenByFlow(table, duties);
            return;
        }
        for (const HandOver& handOver : chain)
            table.byPlace[static_cast<std::size_t>(handOver.place.round)]
                         [static_cast<std::size_t>(handOver.place.heat)]
                         [static_cast<std::size_t>(handOver.place.index)] = handOver.taker;
    }
}

// Hand-overs one by one cannot always even zone-bound duties out; the flow
// says whether any table can, and gives who times in each heat.
void DutyBalancer::evenByFlow(Timekeepers& table, const std::vector<int>& duties) const {
    long long total = 0;
    for (const int count : duties)
        total += count;
    const int low = static_cast<int>(total / static_cast<long long>(duties.size()));
    const std::optional<std::vector<std::vector<int>>> chosen =
        ZoneDutyFlow(m_layout, m_roster, m_firstFreeRound).keepers(table, low);
    if (!chosen)
        return;
    const int heats = m_layout.heatCount();
    for (std::size_t at = 0; at < chosen->size(); ++at) {
        const int round = m_firstFreeRound + static_cast<int>(at) / heats;
        const int heat = static_cast<int>(at) % heats;
        DrawLayout::Heat& keepers =
            table.byPlace[static_cast<std::size_t>(round)][static_cast<std::size_t>(heat)];
        std::size_t next = 0;
        for (int& keeper : keepers)
            if (keeper != Timekeepers::None)
                keeper = (*chosen)[at][next++];
    }
    for (std::size_t at = 0; at < chosen->size(); ++at)
        placeKeepers(table, m_firstFreeRound + static_cast<int>(at) / heats,
                     static_cast<int>(at) % heats);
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

void DutyBalancer::placeKeepers(Timekeepers& table, int round, int heat) const {
    DrawLayout::Heat& keepers =
        table.byPlace[static_cast<std::size_t>(round)][static_cast<std::size_t>(heat)];
    const DrawLayout::Heat& flyers =
        m_layout.rounds[static_cast<std::size_t>(round)][static_cast<std::size_t>(heat)];
    if (keepers.size() != flyers.size() ||
        std::any_of(keepers.begin(), keepers.end(), [&](int k) { return k < 0 || k >= m_pilots; }))
        return;
    const std::vector<int> idle = freeMatesIn(table, round, heat);
    // How often each timekeeper of the heat times each of its pilots in
    // the other heats.
    std::vector<int> timed(keepers.size() * flyers.size(), 0);
    for (int r = 0; r < m_layout.roundCount(); ++r)
        for (int h = 0; h < m_layout.heatCount(); ++h) {
            if (r == round && h == heat)
                continue;
            const DrawLayout::Heat& otherKeepers =
                table.byPlace[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            const DrawLayout::Heat& otherFlyers =
                m_layout.rounds[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            for (std::size_t q = 0; q < otherKeepers.size() && q < otherFlyers.size(); ++q)
                for (std::size_t k = 0; k < keepers.size(); ++k)
                    for (std::size_t f = 0; f < flyers.size(); ++f)
                        if (otherKeepers[q] == keepers[k] && otherFlyers[q] == flyers[f])
                            ++timed[k * flyers.size() + f];
        }
    // A pilot whose zone has a mate free there takes a mate; then as few
    // repeats as may be; then the order the chain left.
    constexpr std::int64_t OutsideZone = std::int64_t{1} << 40;
    constexpr std::int64_t Repeat = std::int64_t{1} << 20;
    std::vector<std::vector<std::int64_t>> cost(flyers.size(),
                                                std::vector<std::int64_t>(keepers.size(), 0));
    for (std::size_t f = 0; f < flyers.size(); ++f) {
        const int team = teamOf(flyers[f]);
        const bool mateFree =
            team != DrawRoster::NoTeam && idle[static_cast<std::size_t>(team)] > 0;
        for (std::size_t k = 0; k < keepers.size(); ++k)
            cost[f][k] = (mateFree && teamOf(keepers[k]) != team ? OutsideZone : 0) +
                         Repeat * timed[k * flyers.size() + f] + (k == f ? 0 : 1);
    }
    const std::vector<int> chosen = Assignment::solve(cost);
    DrawLayout::Heat placed(keepers.size());
    for (std::size_t f = 0; f < flyers.size(); ++f)
        placed[f] = keepers[static_cast<std::size_t>(chosen[f])];
    keepers = placed;
}

bool DutyBalancer::busy(int round, int heat, int pilot) const {
    return m_busy[static_cast<std::size_t>(round * m_layout.heatCount() + heat)]
                 [static_cast<std::size_t>(pilot)];
}

} // namespace rostrix
