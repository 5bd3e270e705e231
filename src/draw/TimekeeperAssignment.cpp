/*
 * Fills a timekeeper table heat by heat in flying order. Rounds before firstFreeRound copy the
 * kept table. Each later heat solves a least-cost assignment of the heat's pilots (rows) to the
 * pilots free around it (columns). A Ledger carries duty counts and who timed whom from one heat
 * to the next, so each heat's costs depend on every heat before it. Places the assignment leaves
 * on a dummy column stay None and are counted and explained, and the finished table is then handed
 * to DutyBalancer.
 */
#include "draw/TimekeeperAssignment.h"

#include "draw/Assignment.h"
#include "draw/DutyBalancer.h"

#include <algorithm>
#include <unordered_map>

namespace rostrix {

namespace {

// Weights of the least-cost assignment, each larger than anything the
// lighter ones can add up to in one heat.
constexpr std::int64_t NoTimekeeper = std::int64_t{1} << 50;
constexpr std::int64_t OutsideZone = std::int64_t{1} << 40;
// Multiplied by the square of a keeper's duties above the least, so one duty above costs 2^24 and
// two cost 4 * 2^24; two keepers one above each are cheaper than one keeper two above.
constexpr std::int64_t AboveLeast = std::int64_t{1} << 24;
constexpr std::int64_t Repeat = std::int64_t{1} << 12;

// Reads flying positions as round * heats + heat, so the positions beside a round's first or last
// heat lie in the round before or after. Gives null outside the draw or when a round holds fewer
// heats than heatCount.
const DrawLayout::Heat* heatAt(const DrawLayout& layout, int position) {
    const int heats = layout.heatCount();
    if (heats == 0 || position < 0 || position >= layout.roundCount() * heats)
        return nullptr;
    const DrawLayout::Round& round = layout.rounds[static_cast<std::size_t>(position / heats)];
    const auto heat = static_cast<std::size_t>(position % heats);
    return heat < round.size() ? &round[heat] : nullptr;
}

// Duties per timekeeper and counts of (timekeeper, pilot) timings, filled as places are given. The
// key timekeeper * pilots + pilot is one number per pair while both indices lie in 0..pilots-1.
class Ledger {
public:
    explicit Ledger(int pilots) : m_duties(static_cast<std::size_t>(pilots), 0) {}

    void add(int timekeeper, int pilot) {
        ++m_duties[static_cast<std::size_t>(timekeeper)];
        ++m_timed[key(timekeeper, pilot)];
    }
    int duties(int timekeeper) const { return m_duties[static_cast<std::size_t>(timekeeper)]; }
    // The fewest duties of any pilot, counting pilots who have not timed yet as 0; 0 when there
    // are no pilots.
    int least() const {
        return m_duties.empty() ? 0 : *std::min_element(m_duties.begin(), m_duties.end());
    }
    int timed(int timekeeper, int pilot) const {
        const auto found = m_timed.find(key(timekeeper, pilot));
        return found == m_timed.end() ? 0 : found->second;
    }

private:
    std::uint64_t key(int timekeeper, int pilot) const {
        return static_cast<std::uint64_t>(timekeeper) * m_duties.size() + static_cast<std::uint64_t>(pilot);
    }
    std::vector<int> m_duties;
    std::unordered_map<std::uint64_t, int> m_timed;
};

} // namespace

std::vector<bool> TimekeeperAssignment::busyAround(const DrawLayout& layout, int pilots, int round,
                                                   int heat) {
    std::vector<bool> busy(static_cast<std::size_t>(pilots), false);
    const int position = round * layout.heatCount() + heat;
    // Example with 4 heats: heat 0 of round 1 is position 4, so the last heat of round 0 (position
    // 3) and heat 1 of round 1 (position 5) are checked too.
    for (int near = position - 1; near <= position + 1; ++near)
        if (const DrawLayout::Heat* members = heatAt(layout, near))
            for (const int pilot : *members)
                if (pilot >= 0 && pilot < pilots)
                    busy[static_cast<std::size_t>(pilot)] = true;
    return busy;
}

TimekeeperAssignment::Result TimekeeperAssignment::assign(const DrawLayout& layout,
                                                          const DrawRoster& roster,
                                                          bool teamTimekeepers, int firstFreeRound,
                                                          const Timekeepers& kept) {
    Result result;
    result.timekeepers = Timekeepers::noneFor(layout);
    const int pilots = roster.pilotCount();
    Ledger ledger(pilots);
    const int heats = layout.heatCount();
    for (int r = 0; r < layout.roundCount(); ++r)
        for (int h = 0; h < heats; ++h) {
            const DrawLayout::Heat& flyers = layout.rounds[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            DrawLayout::Heat& given = result.timekeepers.byPlace[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            if (flyers.empty())
                continue;
            // Kept rounds copy their timekeepers unchanged, only where the keeper is a valid pilot
            // and the place holds one. They go into the ledger so later heats are weighed against
            // them.
            if (r < firstFreeRound) {
                for (std::size_t place = 0; place < flyers.size(); ++place) {
                    const int keeper = kept.at(r, h, static_cast<int>(place));
                    if (keeper >= 0 && keeper < pilots && flyers[place] >= 0) {
                        given[place] = keeper;
                        ledger.add(keeper, flyers[place]);
                    }
                }
                continue;
            }
            const std::vector<bool> busy = busyAround(layout, pilots, r, h);
            std::vector<int> free;
            for (int pilot = 0; pilot < pilots; ++pilot)
                if (!busy[static_cast<std::size_t>(pilot)])
                    free.push_back(pilot);
            // With fewer free pilots than flyers the extra columns keep the NoTimekeeper cost, so
            // every row still gets a column; a row placed on such a column is a place left without
            // a timekeeper.
            const std::size_t columns = std::max(free.size(), flyers.size());
            // Taken once per heat, before any of its places are given, so all rows of a heat are
            // weighed against the same least.
            const int least = ledger.least();
            std::vector<std::vector<std::int64_t>> cost(flyers.size(),
                                                        std::vector<std::int64_t>(columns, NoTimekeeper));
            for (std::size_t i = 0; i < flyers.size(); ++i) {
                const int pilot = flyers[i];
                const int team = pilot >= 0 && pilot < pilots ? roster.team[static_cast<std::size_t>(pilot)]
                                                              : DrawRoster::NoTeam;
                bool mateFree = false;
                // OutsideZone applies only when the flyer's zone has a free member; with none
                // free, every keeper scores the same on this term.
                if (teamTimekeepers && team != DrawRoster::NoTeam)
                    for (const int other : free)
                        mateFree = mateFree || roster.team[static_cast<std::size_t>(other)] == team;
                for (std::size_t j = 0; j < free.size(); ++j) {
                    const int keeper = free[j];
                    const std::int64_t above = ledger.duties(keeper) - least;
                    // Example: least 2, and a keeper in the pilot's zone with 3 duties who timed
                    // this pilot once costs 2^24 + 2^12 + 3. The trailing duties term breaks ties
                    // toward the keeper with fewer duties.
                    cost[i][j] = (mateFree && roster.team[static_cast<std::size_t>(keeper)] != team
                                      ? OutsideZone
                                      : 0) +
                                 AboveLeast * above * above + Repeat * ledger.timed(keeper, pilot) +
                                 ledger.duties(keeper);
                }
            }
            const std::vector<int> chosen = Assignment::solve(cost);
            int missing = 0;
            for (std::size_t i = 0; i < flyers.size(); ++i) {
                const auto column = static_cast<std::size_t>(chosen[i]);
                if (column >= free.size()) {
                    ++missing;
                    continue;
                }
                given[i] = free[column];
                ledger.add(free[column], flyers[i]);
            }
            if (missing == 0)
                continue;
            // withoutTimekeeper counts every missing place, but reasons name at most ReasonsListed
            // heats; round and heat are shown 1-based.
            result.withoutTimekeeper += missing;
            if (result.reasons.size() < ReasonsListed)
                result.reasons.append(
                    QStringLiteral("heat %1 of round %2: %3 pilots fly, %4 others are free "
                                   "(not flying in it or in a heat beside it)")
                        .arg(h + 1)
                        .arg(r + 1)
                        .arg(flyers.size())
                        .arg(free.size()));
        }
    // Runs over the whole table once every heat is filled, with the same firstFreeRound.
    DutyBalancer(layout, roster, teamTimekeepers, firstFreeRound).balance(result.timekeepers);
    return result;
}

} // namespace rostrix
