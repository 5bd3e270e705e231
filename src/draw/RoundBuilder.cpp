#include "draw/RoundBuilder.h"

#include <algorithm>
#include <map>

namespace rostrix {

struct RoundBuilder::Attempt {
    DrawLayout::Round heats;
    std::vector<std::map<int, int>> classesIn; // per heat: class -> members
    std::vector<std::map<int, int>> teamsIn;   // per heat: team -> members
    std::vector<int> unplaced;
};

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

int countIn(const std::map<int, int>& counts, int key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

RoundBuilder::RoundBuilder(const DrawRoster& roster, std::vector<int> heatSizes)
    : m_roster(roster), m_sizes(std::move(heatSizes)) {
    for (const int id : roster.conflictClass) {
        if (id >= static_cast<int>(m_classSizes.size()))
            m_classSizes.resize(at(id) + 1, 0);
        ++m_classSizes[at(id)];
    }
    for (const int size : roster.teamSizes())
        m_caps.push_back(zoneCap(size, static_cast<int>(m_sizes.size())));
}

int RoundBuilder::zoneCap(int teamSize, int heats) {
    return heats <= 0 ? teamSize : (teamSize + heats - 1) / heats;
}

std::vector<int> RoundBuilder::evenSizes(int pilots, int heats) {
    std::vector<int> sizes;
    for (int heat = 0; heat < heats; ++heat)
        sizes.push_back(pilots / heats + (heat < pilots % heats ? 1 : 0));
    return sizes;
}

bool RoundBuilder::keepsRules(const DrawLayout::Round& round, const DrawRoster& roster) {
    std::vector<int> caps;
    for (const int size : roster.teamSizes())
        caps.push_back(zoneCap(size, static_cast<int>(round.size())));
    for (const DrawLayout::Heat& heat : round) {
        std::map<int, int> classes;
        std::map<int, int> teams;
        for (const int pilot : heat) {
            if (pilot < 0 || pilot >= roster.pilotCount())
                return false;
            if (++classes[roster.conflictClass[at(pilot)]] > 1)
                return false;
            const int team = roster.team[at(pilot)];
            if (roster.zoneMode == ZoneMode::Strict && team != DrawRoster::NoTeam &&
                ++teams[team] > caps[at(team)])
                return false;
        }
    }
    return true;
}

bool RoundBuilder::fits(const Attempt& attempt, int pilot, std::size_t heat,
                        bool ignoreSpace) const {
    if (!ignoreSpace && static_cast<int>(attempt.heats[heat].size()) >= m_sizes[heat])
        return false;
    if (countIn(attempt.classesIn[heat], m_roster.conflictClass[at(pilot)]) > 0)
        return false;
    const int team = m_roster.team[at(pilot)];
    return m_roster.zoneMode != ZoneMode::Strict || team == DrawRoster::NoTeam ||
           countIn(attempt.teamsIn[heat], team) < m_caps[at(team)];
}

void RoundBuilder::place(Attempt& attempt, int pilot, std::size_t heat) const {
    attempt.heats[heat].push_back(pilot);
    ++attempt.classesIn[heat][m_roster.conflictClass[at(pilot)]];
    ++attempt.teamsIn[heat][m_roster.team[at(pilot)]];
}

void RoundBuilder::remove(Attempt& attempt, int pilot, std::size_t heat) const {
    DrawLayout::Heat& members = attempt.heats[heat];
    members.erase(std::find(members.begin(), members.end(), pilot));
    --attempt.classesIn[heat][m_roster.conflictClass[at(pilot)]];
    --attempt.teamsIn[heat][m_roster.team[at(pilot)]];
}

// The pilot takes the place of a member of a full heat who moves on to a
// heat with room.
bool RoundBuilder::ejectInto(Attempt& attempt, int pilot, DrawRandom& random) const {
    const std::size_t heats = m_sizes.size();
    const std::size_t first = random.below(static_cast<std::uint32_t>(heats));
    for (std::size_t step = 0; step < heats; ++step) {
        const std::size_t full = (first + step) % heats;
        if (!fits(attempt, pilot, full, true))
            continue;
        const DrawLayout::Heat members = attempt.heats[full];
        for (const int member : members) {
            remove(attempt, member, full);
            if (fits(attempt, pilot, full, false)) {
                place(attempt, pilot, full);
                for (std::size_t other = 0; other < heats; ++other)
                    if (other != full && fits(attempt, member, other, false)) {
                        place(attempt, member, other);
                        return true;
                    }
                remove(attempt, pilot, full);
            }
            place(attempt, member, full);
        }
    }
    return false;
}

std::vector<int> RoundBuilder::order(DrawRandom& random) const {
    std::vector<int> pilots(at(m_roster.pilotCount()));
    std::vector<std::uint32_t> ties(pilots.size());
    for (std::size_t i = 0; i < pilots.size(); ++i) {
        pilots[i] = static_cast<int>(i);
        ties[i] = random.next32();
    }
    const std::vector<int> teamSizes = m_roster.teamSizes();
    const auto pressure = [&](int pilot) {
        const int team = m_roster.team[at(pilot)];
        const int teamPressure = m_roster.zoneMode == ZoneMode::Strict && team != DrawRoster::NoTeam
                                     ? teamSizes[at(team)]
                                     : 0;
        return std::make_pair(m_classSizes[at(m_roster.conflictClass[at(pilot)])], teamPressure);
    };
    std::sort(pilots.begin(), pilots.end(), [&](int a, int b) {
        const auto pa = pressure(a);
        const auto pb = pressure(b);
        if (pa != pb)
            return pa > pb;
        return ties[at(a)] < ties[at(b)];
    });
    return pilots;
}

bool RoundBuilder::dealOnce(Attempt& attempt, DrawRandom& random) const {
    const std::size_t heats = m_sizes.size();
    attempt.heats.assign(heats, {});
    attempt.classesIn.assign(heats, {});
    attempt.teamsIn.assign(heats, {});
    attempt.unplaced.clear();
    for (const int pilot : order(random)) {
        // The heat with the most room left, ties broken at random.
        std::size_t best = heats;
        int bestRoom = 0;
        std::uint32_t bestTie = 0;
        for (std::size_t heat = 0; heat < heats; ++heat) {
            if (!fits(attempt, pilot, heat, false))
                continue;
            const int room = m_sizes[heat] - static_cast<int>(attempt.heats[heat].size());
            const std::uint32_t tie = random.next32();
            if (best == heats || room > bestRoom || (room == bestRoom && tie < bestTie)) {
                best = heat;
                bestRoom = room;
                bestTie = tie;
            }
        }
        if (best != heats)
            place(attempt, pilot, best);
        else if (!ejectInto(attempt, pilot, random))
            attempt.unplaced.push_back(pilot);
    }
    return attempt.unplaced.empty();
}

std::optional<DrawLayout::Round> RoundBuilder::build(DrawRandom& random, int attempts) {
    m_unplaced.clear();
    int placedPlaces = 0;
    for (const int size : m_sizes)
        placedPlaces += size;
    if (placedPlaces != m_roster.pilotCount() || m_sizes.empty())
        return std::nullopt;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Attempt current;
        if (dealOnce(current, random))
            return current.heats;
        if (attempt == 0 || current.unplaced.size() < m_unplaced.size())
            m_unplaced = current.unplaced;
    }
    return std::nullopt;
}

} // namespace rostrix
