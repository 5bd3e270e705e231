/*
 * Deals one round's pilots into heats of fixed sizes. The constructor weighs each pilot by how
 * many others he clashes with and sets each zone's per-heat cap. build then runs several
 * randomised greedy deals and, when none places everyone, repairs the deal that came closest by
 * swapping pilots between heats. A deal visits pilots by falling pressure and puts each one into
 * the fitting heat with the most room, ejecting a member of a full heat when no heat fits. An
 * Attempt carries the heats and the per-heat zone counts that fits, the break counts and swapDelta
 * read, so every change to a heat goes through place and remove to keep those counts in step.
 */
#include "draw/RoundBuilder.h"

#include <algorithm>

namespace rostrix {

// One deal in progress: teamsIn[heat][team] counts only capped zones, meaning strict-mode zones,
// and unplaced first holds pilots no heat took, then after a failed repair the pilots left in
// broken heats.
struct RoundBuilder::Attempt {
    DrawLayout::Round heats;
    std::vector<std::vector<int>> teamsIn; // per heat: members per capped team
    std::vector<int> unplaced;
};

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Swaps of the repair per pilot and attempt: enough for rounds a greedy
// deal cannot finish, bounded so a round that cannot be dealt ends soon.
constexpr long long RepairSwapsPerPilot = 4000;
// The floor governs up to 50 pilots (4000 * 50 = 200000); 100 pilots get 400000 swaps.
constexpr long long RepairSwapsAtLeast = 200000;
// build repairs fresh copies of the same closest deal this many times, and the passes differ only
// in their random draws.
constexpr int RepairPasses = 3;

} // namespace

RoundBuilder::RoundBuilder(const DrawRoster& roster, std::vector<int> heatSizes)
    : m_roster(roster), m_sizes(std::move(heatSizes)) {
    const int pilots = roster.pilotCount();
    // classSizes[id] counts the pilots of each conflict class, and a pilot's own class size,
    // himself included, starts his pressure.
    std::vector<int> classSizes;
    for (const int id : roster.conflictClass) {
        if (id >= static_cast<int>(classSizes.size()))
            classSizes.resize(at(id) + 1, 0);
        ++classSizes[at(id)];
    }
    // Pilots per channel, summed, for the count of channel neighbours.
    std::vector<int> below;
    // below[c] ends as the number of pilots on channels under c, a prefix sum shifted by one, so
    // below[to] - below[from] counts the channels from .. to - 1.
    if (roster.spacesChannels()) {
        const int channels = *std::max_element(roster.channel.begin(), roster.channel.end()) + 1;
        below.assign(at(std::max(0, channels)) + 1, 0);
        for (const int channel : roster.channel)
            if (channel != DrawRoster::NoChannel)
                ++below[at(channel) + 1];
        for (std::size_t i = 1; i < below.size(); ++i)
            below[i] += below[i - 1];
    }
    for (int pilot = 0; pilot < pilots; ++pilot) {
        int pressure = classSizes[at(roster.conflictClass[at(pilot)])];
        if (!below.empty() && roster.channel[at(pilot)] != DrawRoster::NoChannel) {
            const int channel = roster.channel[at(pilot)];
            const int last = static_cast<int>(below.size()) - 1;
            // This counts the pilots on channels closer than the spacing, his own included: with
            // spacing 2 and channel 5, from = 4 and to = 7 cover channels 4, 5 and 6. At the top
            // end, to is clipped to the last prefix entry.
            const int from = std::max(0, channel - roster.channelSpacing + 1);
            const int to = std::min(last, channel + roster.channelSpacing);
            pressure += below[at(to)] - below[at(from)];
        }
        m_pressure.push_back(pressure);
    }
    // Outside strict mode the cap is the whole zone, and it is never read there, since cappedTeam
    // gives NoTeam.
    for (const int size : roster.teamSizes())
        m_caps.push_back(roster.zoneMode == ZoneMode::Strict ? zoneCap(size, static_cast<int>(m_sizes.size()))
                                                             : size);
}

// This is ceiling division: a zone of 7 in 3 heats may put (7 + 2) / 3 = 3 in one heat. With no
// heats, the whole zone is its cap.
int RoundBuilder::zoneCap(int teamSize, int heats) {
    return heats <= 0 ? teamSize : (teamSize + heats - 1) / heats;
}

// For example, 10 pilots in 4 heats give sizes 3, 3, 2, 2.
std::vector<int> RoundBuilder::evenSizes(int pilots, int heats) {
    std::vector<int> sizes;
    for (int heat = 0; heat < heats; ++heat)
        sizes.push_back(pilots / heats + (heat < pilots % heats ? 1 : 0));
    return sizes;
}

// The caps come from the round's own heat count, so any round can be checked without a builder. A
// pilot number outside the roster fails at once, and each pilot is checked against the members
// before him. The zone count is raised only for zoned pilots in strict mode, because && stops
// before the increment otherwise.
bool RoundBuilder::keepsRules(const DrawLayout::Round& round, const DrawRoster& roster) {
    std::vector<int> caps;
    for (const int size : roster.teamSizes())
        caps.push_back(zoneCap(size, static_cast<int>(round.size())));
    for (const DrawLayout::Heat& heat : round) {
        std::vector<int> teams(caps.size(), 0);
        for (std::size_t i = 0; i < heat.size(); ++i) {
            const int pilot = heat[i];
            if (pilot < 0 || pilot >= roster.pilotCount())
                return false;
            for (std::size_t j = 0; j < i; ++j)
                if (roster.conflicts(pilot, heat[j]))
                    return false;
            const int team = roster.team[at(pilot)];
            if (roster.zoneMode == ZoneMode::Strict && team != DrawRoster::NoTeam &&
                ++teams[at(team)] > caps[at(team)])
                return false;
        }
    }
    return true;
}

int RoundBuilder::cappedTeam(int pilot) const {
    return m_roster.zoneMode == ZoneMode::Strict ? m_roster.team[at(pilot)] : DrawRoster::NoTeam;
}

// leaving lets swapDelta count a heat as if that member had already gone; -1 leaves no one out.
int RoundBuilder::conflictsIn(const Attempt& attempt, int pilot, std::size_t heat,
                              int leaving) const {
    int conflicts = 0;
    for (const int member : attempt.heats[heat])
        if (member != pilot && member != leaving && m_roster.conflicts(pilot, member))
            ++conflicts;
    return conflicts;
}

// ignoreSpace lets ejectInto ask whether the pilot could stand in a full heat once someone leaves,
// which checks only conflicts and his zone cap.
bool RoundBuilder::fits(const Attempt& attempt, int pilot, std::size_t heat,
                        bool ignoreSpace) const {
    if (!ignoreSpace && static_cast<int>(attempt.heats[heat].size()) >= m_sizes[heat])
        return false;
    if (conflictsIn(attempt, pilot, heat, -1) > 0)
        return false;
    const int team = cappedTeam(pilot);
    return team == DrawRoster::NoTeam || attempt.teamsIn[heat][at(team)] < m_caps[at(team)];
}

void RoundBuilder::place(Attempt& attempt, int pilot, std::size_t heat) const {
    attempt.heats[heat].push_back(pilot);
    if (const int team = cappedTeam(pilot); team != DrawRoster::NoTeam)
        ++attempt.teamsIn[heat][at(team)];
}

void RoundBuilder::remove(Attempt& attempt, int pilot, std::size_t heat) const {
    DrawLayout::Heat& members = attempt.heats[heat];
    // Callers only remove pilots the heat holds.
    members.erase(std::find(members.begin(), members.end(), pilot));
    if (const int team = cappedTeam(pilot); team != DrawRoster::NoTeam)
        --attempt.teamsIn[heat][at(team)];
}

// The pilot takes the place of a member of a full heat who moves on to a
// heat with room.
bool RoundBuilder::ejectInto(Attempt& attempt, int pilot, DrawRandom& random) const {
    const std::size_t heats = m_sizes.size();
    // The walk starts at a random heat and wraps round, so no heat is always tried first.
    const std::size_t first = random.below(static_cast<std::uint32_t>(heats));
    for (std::size_t step = 0; step < heats; ++step) {
        const std::size_t full = (first + step) % heats;
        // The space check is left for after a member has left.
        if (!fits(attempt, pilot, full, true))
            continue;
        // This is a copy, because remove and place change the heat while its members are walked.
        const DrawLayout::Heat members = attempt.heats[full];
        for (const int member : members) {
            remove(attempt, member, full);
            if (fits(attempt, pilot, full, false)) {
                place(attempt, pilot, full);
                // The member goes to the first other heat that fits him. When none does, the pilot
                // is taken out again and the member put back at the heat's end, so the counts
                // return to what they were.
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

// Pilots are sorted by pressure, then by the size of their capped zone, both descending. A random
// key drawn once per pilot breaks ties, so the comparator stays consistent for std::sort.
std::vector<int> RoundBuilder::order(DrawRandom& random) const {
    std::vector<int> pilots(at(m_roster.pilotCount()));
    std::vector<std::uint32_t> ties(pilots.size());
    for (std::size_t i = 0; i < pilots.size(); ++i) {
        pilots[i] = static_cast<int>(i);
        ties[i] = random.next32();
    }
    const std::vector<int> teamSizes = m_roster.teamSizes();
    const auto pressure = [&](int pilot) {
        const int team = cappedTeam(pilot);
        return std::make_pair(m_pressure[at(pilot)],
                              team == DrawRoster::NoTeam ? 0 : teamSizes[at(team)]);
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
    // Every deal starts from empty heats and zero zone counts, so an Attempt can be reused.
    attempt.heats.assign(heats, {});
    attempt.teamsIn.assign(heats, std::vector<int>(m_caps.size(), 0));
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
            // A fresh tie is drawn for each fitting heat: the first fitting heat is always taken,
            // then replaced only by more room, or by equal room with a smaller tie.
            const std::uint32_t tie = random.next32();
            if (best == heats || room > bestRoom || (room == bestRoom && tie < bestTie)) {
                best = heat;
                bestRoom = room;
                bestTie = tie;
            }
        }
        // A pilot that even ejection cannot seat is noted and the deal goes on, so every pilot is
        // visited.
        if (best != heats)
            place(attempt, pilot, best);
        else if (!ejectInto(attempt, pilot, random))
            attempt.unplaced.push_back(pilot);
    }
    return attempt.unplaced.empty();
}

// For example, two pilots on one frequency and four of a zone capped at 3 make 1 + 1 = 2 breaks.
int RoundBuilder::breaksOf(const Attempt& attempt, std::size_t heat) const {
    const DrawLayout::Heat& members = attempt.heats[heat];
    int breaks = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        for (std::size_t j = i + 1; j < members.size(); ++j)
            breaks += m_roster.conflicts(members[i], members[j]) ? 1 : 0;
    for (std::size_t team = 0; team < m_caps.size(); ++team)
        breaks += std::max(0, attempt.teamsIn[heat][team] - m_caps[team]);
    return breaks;
}

int RoundBuilder::pilotInBreak(const Attempt& attempt, std::size_t heat, DrawRandom& random) const {
    const DrawLayout::Heat& members = attempt.heats[heat];
    std::vector<int> breaking;
    for (const int pilot : members) {
        const int team = cappedTeam(pilot);
        if (conflictsIn(attempt, pilot, heat, -1) > 0 ||
            (team != DrawRoster::NoTeam && attempt.teamsIn[heat][at(team)] > m_caps[at(team)]))
            breaking.push_back(pilot);
    }
    // This falls back to any member, so a swap can still be tried when no member of the heat is in
    // a break.
    const std::vector<int>& from = breaking.empty() ? members : breaking;
    return from[random.below(static_cast<std::uint32_t>(from.size()))];
}

int RoundBuilder::swapDelta(const Attempt& attempt, int p, std::size_t a, int q,
                            std::size_t b) const {
    // This is conflicts after minus conflicts before, for q taking p's place in a and p taking q's
    // place in b. Passing the leaver keeps the newcomer from counting a clash with the one he
    // replaces.
    int delta = conflictsIn(attempt, q, a, p) - conflictsIn(attempt, p, a, p) +
                conflictsIn(attempt, p, b, q) - conflictsIn(attempt, q, b, q);
    const int teamP = cappedTeam(p);
    const int teamQ = cappedTeam(q);
    // The same capped team, or no cap for either pilot, leaves every zone count unchanged.
    if (teamP == teamQ)
        return delta;
    const auto overBy = [&](std::size_t heat, int team, int change) {
        if (team == DrawRoster::NoTeam)
            return 0;
        const int count = attempt.teamsIn[heat][at(team)];
        const int cap = m_caps[at(team)];
        // Only the excess over the cap counts: a zone at 4 with cap 3 that loses a member drops
        // one break, and one at 2 that gains a member adds none.
        return std::max(0, count + change - cap) - std::max(0, count - cap);
    };
    delta += overBy(a, teamP, -1) + overBy(a, teamQ, 1) + overBy(b, teamQ, -1) + overBy(b, teamP, 1);
    return delta;
}

bool RoundBuilder::repair(Attempt& attempt, DrawRandom& random) const {
    const std::size_t heats = m_sizes.size();
    // Leftovers go to the first heat with room, even if rules break. Since build checks that the
    // sizes sum to the pilot count, each of them finds room.
    for (const int pilot : attempt.unplaced)
        for (std::size_t heat = 0; heat < heats; ++heat)
            if (static_cast<int>(attempt.heats[heat].size()) < m_sizes[heat]) {
                place(attempt, pilot, heat);
                break;
            }
    attempt.unplaced.clear();
    // Swaps need at least two heats.
    if (heats < 2)
        return false;
    std::vector<int> heatBreaks(heats, 0);
    int breaks = 0;
    for (std::size_t heat = 0; heat < heats; ++heat)
        breaks += heatBreaks[heat] = breaksOf(attempt, heat);
    const long long swaps = std::max(RepairSwapsAtLeast,
                                     RepairSwapsPerPilot * m_roster.pilotCount());
    const auto heatCount = static_cast<std::uint32_t>(heats);
    for (long long done = 0; done < swaps && breaks > 0; ++done) {
        // A heat with a break, found by sampling (most rounds have few).
        std::size_t a = random.below(heatCount);
        // There are up to `heats` more draws for a heat with breaks. If all of them miss, the swap
        // is skipped but still counts against the budget.
        for (std::uint32_t look = 0; look < heatCount && heatBreaks[a] == 0; ++look)
            a = random.below(heatCount);
        if (heatBreaks[a] == 0)
            continue;
        // This draws from the other heats by skipping a: with 4 heats and a = 1, draws 0, 1 and 2
        // give heats 0, 2 and 3.
        std::size_t b = random.below(heatCount - 1);
        b += b >= a ? 1 : 0;
        const DrawLayout::Heat& heatA = attempt.heats[a];
        const DrawLayout::Heat& heatB = attempt.heats[b];
        if (heatA.empty() || heatB.empty())
            continue;
        // A pilot of heat a who is in a break, and half the time a partner
        // in heat b of his own frequency: such swaps leave the frequencies
        // as they are and only move the zones.
        const int p = pilotInBreak(attempt, a, random);
        int q = heatB[random.below(static_cast<std::uint32_t>(heatB.size()))];
        // The last member of p's class in heat b wins.
        if (random.below(2) == 0)
            for (const int member : heatB)
                if (m_roster.conflictClass[at(member)] == m_roster.conflictClass[at(p)])
                    q = member;
        const int delta = swapDelta(attempt, p, a, q, b);
        // Sideways moves always, a step worse now and then, so the search
        // walks off plateaus.
        if (delta > 1 || (delta == 1 && random.below(64) != 0))
            continue;
        remove(attempt, p, a);
        remove(attempt, q, b);
        place(attempt, q, a);
        place(attempt, p, b);
        // The total moves by the delta, while both heats are recounted in full so the sampling
        // sees their new state.
        breaks += delta;
        heatBreaks[a] = breaksOf(attempt, a);
        heatBreaks[b] = breaksOf(attempt, b);
    }
    if (breaks == 0)
        return true;
    // Every member of a heat still in a break is reported, sorted, and build keeps the pass with
    // the fewest.
    for (std::size_t heat = 0; heat < heats; ++heat)
        if (heatBreaks[heat] > 0)
            for (const int pilot : attempt.heats[heat])
                attempt.unplaced.push_back(pilot);
    std::sort(attempt.unplaced.begin(), attempt.unplaced.end());
    return false;
}

std::optional<DrawLayout::Round> RoundBuilder::build(DrawRandom& random, int attempts) {
    m_unplaced.clear();
    int placedPlaces = 0;
    for (const int size : m_sizes)
        placedPlaces += size;
    // With sizes that do not hold every pilot exactly, no round is built and unplaced stays empty.
    if (placedPlaces != m_roster.pilotCount() || m_sizes.empty())
        return std::nullopt;
    Attempt closest;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Attempt current;
        if (dealOnce(current, random))
            return current.heats;
        // The deal that left the fewest pilots over is kept, and the first deal is always kept, so
        // closest holds a full deal.
        if (attempt == 0 || current.unplaced.size() < closest.unplaced.size())
            closest = std::move(current);
    }
    for (int pass = 0; pass < RepairPasses; ++pass) {
        Attempt current = closest;
        if (repair(current, random))
            return current.heats;
        // m_unplaced keeps the shortest list across passes.
        if (pass == 0 || current.unplaced.size() < m_unplaced.size())
            m_unplaced = current.unplaced;
    }
    return std::nullopt;
}

} // namespace rostrix
