/*
 * Checks a finished draw against the rules and collects each break as a RuleBreak with 1-based
 * round and heat numbers and a readable message. check builds one Checker and runs its passes in
 * order: conflicts and zone caps per heat, rest between flights, fair start places, then
 * timekeepers and the spread of their duties. Breaks are appended in that order. Pilot numbers
 * outside the roster are skipped by these passes rather than reported, except an unknown
 * timekeeper, which counts as none. timekeeperRepeats separately counts how often a timekeeper
 * times a pilot he has timed before.
 */
#include "draw/RuleCheck.h"

#include "draw/FairPlaces.h"
#include "draw/RoundBuilder.h"
#include "draw/TimekeeperAssignment.h"

#include <algorithm>
#include <map>
#include <set>

namespace rostrix {

namespace {

class Checker {
public:
    // A Checker holds only references, so it is used within the call that builds it, as check
    // does.
    Checker(const DrawLayout& layout, const DrawRoster& roster, const DrawRules& rules,
            const Timekeepers& timekeepers, const std::vector<int>& timedBeforeRedraw)
        : m_layout(layout), m_roster(roster), m_rules(rules), m_timekeepers(timekeepers),
          m_timedBeforeRedraw(timedBeforeRedraw), m_pilots(roster.pilotCount()) {}

    std::vector<RuleBreak> breaks;

    // Each unordered pair of a heat is checked once, and the team sizes are computed once for all
    // heats.
    void heats() {
        const std::vector<int> sizes = m_roster.teamSizes();
        for (int r = 0; r < m_layout.roundCount(); ++r)
            for (int h = 0; h < m_layout.heatCount(); ++h) {
                const DrawLayout::Heat& heat = heatOf(r, h);
                for (std::size_t i = 0; i < heat.size(); ++i)
                    for (std::size_t j = i + 1; j < heat.size(); ++j)
                        pair(r, h, heat[i], heat[j]);
                if (m_roster.zoneMode == ZoneMode::Strict)
                    zones(r, h, sizes);
            }
    }

    // Flights are numbered by position = round * heats + heat across the whole draw, so the rest
    // runs over round ends. With 4 heats and rest 2, a pilot in the last heat of round 1 (position
    // 3) and the first heat of round 2 (position 4) has 0 heats between them, which is a break.
    void rest() {
        if (m_rules.rest <= 0)
            return;
        const int heats = m_layout.heatCount();
        std::vector<int> last(static_cast<std::size_t>(m_pilots), -1);
        for (int r = 0; r < m_layout.roundCount(); ++r)
            for (int h = 0; h < heats; ++h)
                for (const int pilot : heatOf(r, h)) {
                    if (!known(pilot))
                        continue;
                    const int position = r * heats + h;
                    // This holds the pilot's previous position, or -1 before his first flight.
                    int& before = last[static_cast<std::size_t>(pilot)];
                    if (before >= 0 && position - before <= m_rules.rest)
                        add(RuleName::Rest, r, h, pilot,
                            QStringLiteral("%1 flies in heat %2 of round %3 only %4 heats after "
                                           "his last flight (rest %5).")
                                .arg(name(pilot))
                                .arg(h + 1)
                                .arg(r + 1)
                                .arg(position - before - 1)
                                .arg(m_rules.rest));
                    before = position;
                }
    }

    // counts[pilot][slot] tallies the starts from each of the first `places` places. A break is
    // added only when a count first exceeds the cap, so each place gives a pilot at most one
    // break, in the round where the cap was passed.
    void places(int places) {
        if (!m_rules.fairPlaces || places <= 1)
            return;
        const int cap = DrawRules::placeCap(m_layout.roundCount(), places);
        std::vector<std::vector<int>> counts(static_cast<std::size_t>(m_pilots),
                                             std::vector<int>(static_cast<std::size_t>(places), 0));
        for (int r = 0; r < m_layout.roundCount(); ++r)
            for (int h = 0; h < m_layout.heatCount(); ++h) {
                const DrawLayout::Heat& heat = heatOf(r, h);
                // Slots beyond `places` are not counted.
                for (std::size_t slot = 0; slot < heat.size() && slot < static_cast<std::size_t>(places); ++slot) {
                    const int pilot = heat[slot];
                    if (known(pilot) && ++counts[static_cast<std::size_t>(pilot)][slot] == cap + 1)
                        add(RuleName::FairPlaces, r, h, pilot,
                            QStringLiteral("%1 has place %2 in round %4, %3 times so far; at most "
                                           "%5 in %6 rounds.")
                                .arg(name(pilot))
                                .arg(slot + 1)
                                .arg(cap + 1)
                                .arg(r + 1)
                                .arg(cap)
                                .arg(m_layout.roundCount()));
                }
            }
    }

    // duties counts the heats each pilot timed across the draw, for dutySpread.
    void timekeepers() {
        if (!m_rules.wantsTimekeepers())
            return;
        std::vector<int> duties(static_cast<std::size_t>(m_pilots), 0);
        for (int r = 0; r < m_layout.roundCount(); ++r)
            for (int h = 0; h < m_layout.heatCount(); ++h)
                timekeepersOf(r, h, duties);
        dutySpread(duties);
    }

private:
    const DrawLayout::Heat& heatOf(int r, int h) const {
        return m_layout.rounds[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
    }
    bool known(int pilot) const { return pilot >= 0 && pilot < m_pilots; }
    // The last heat of a round kept by a later redraw, timed beside a heat
    // the draw no longer holds.
    bool timedBeforeRedraw(int r, int h) const {
        return h == m_layout.heatCount() - 1 &&
               std::find(m_timedBeforeRedraw.begin(), m_timedBeforeRedraw.end(), r) !=
                   m_timedBeforeRedraw.end();
    }
    // Pilots without a name get a 1-based number.
    QString name(int pilot) const {
        return pilot >= 0 && pilot < m_roster.names.size() ? m_roster.names[pilot]
                                                           : QStringLiteral("Pilot %1").arg(pilot + 1);
    }
    QString frequency(int pilot) const {
        return pilot >= 0 && pilot < m_roster.frequencies.size() ? m_roster.frequencies[pilot] : QString();
    }
    // dutySpread pushes 0, 0 directly for a break tied to no heat.
    void add(const QString& rule, int r, int h, int pilot, const QString& text) {
        breaks.push_back({rule, r + 1, h + 1, pilot, text});
    }

    // Sharing a conflict class is reported as one frequency, and any other conflict as channel
    // spacing. So a pair gets at most one break, filed under its second pilot.
    void pair(int r, int h, int a, int b) {
        if (!known(a) || !known(b))
            return;
        const bool sameClass = m_roster.conflictClass[static_cast<std::size_t>(a)] ==
                               m_roster.conflictClass[static_cast<std::size_t>(b)];
        if (sameClass)
            add(RuleName::Frequency, r, h, b,
                QStringLiteral("%1 and %2 fly on one frequency (%3) in heat %4 of round %5.")
                    .arg(name(a), name(b), frequency(b))
                    .arg(h + 1)
                    .arg(r + 1));
        else if (m_roster.conflicts(a, b))
            add(RuleName::ChannelSpacing, r, h, b,
                QStringLiteral("%1 (%2) and %3 (%4) fly on channels closer than the spacing of %5 "
                               "in heat %6 of round %7.")
                    .arg(name(a), frequency(a), name(b), frequency(b))
                    .arg(m_roster.channelSpacing)
                    .arg(h + 1)
                    .arg(r + 1));
    }

    // The zone's break is filed under its last member found in the heat, with the cap computed as
    // in the dealing.
    void zones(int r, int h, const std::vector<int>& sizes) {
        std::map<int, std::vector<int>> members;
        for (const int pilot : heatOf(r, h))
            if (known(pilot) && m_roster.team[static_cast<std::size_t>(pilot)] != DrawRoster::NoTeam)
                members[m_roster.team[static_cast<std::size_t>(pilot)]].push_back(pilot);
        for (const auto& [team, pilots] : members) {
            const int cap = RoundBuilder::zoneCap(sizes[static_cast<std::size_t>(team)], m_layout.heatCount());
            if (static_cast<int>(pilots.size()) > cap)
                add(RuleName::Zone, r, h, pilots.back(),
                    QStringLiteral("%1 pilots of zone %2 fly in heat %3 of round %4; at most %5.")
                        .arg(pilots.size())
                        .arg(team < m_roster.teamNames.size() ? m_roster.teamNames[team] : QString::number(team + 1))
                        .arg(h + 1)
                        .arg(r + 1)
                        .arg(cap));
        }
    }

    void timekeepersOf(int r, int h, std::vector<int>& duties) {
        const DrawLayout::Heat& heat = heatOf(r, h);
        // busy[keeper] counts as flying in this heat or one beside it, as the break below reports.
        const std::vector<bool> busy = TimekeeperAssignment::busyAround(m_layout, m_pilots, r, h);
        std::set<int> timing;
        // A keeper listed at two places of a heat gives a break for each extra place.
        for (std::size_t place = 0; place < heat.size(); ++place) {
            const int keeper = m_timekeepers.at(r, h, static_cast<int>(place));
            if (known(keeper) && !timing.insert(keeper).second)
                add(RuleName::Timekeepers, r, h, keeper,
                    QStringLiteral("%1 times two pilots in heat %2 of round %3.")
                        .arg(name(keeper))
                        .arg(h + 1)
                        .arg(r + 1));
        }
        // For each place the checks run in order: a missing keeper, a busy keeper, then the zone
        // preference, and each break ends that place's checks. Duties count every known keeper,
        // busy ones included.
        for (std::size_t place = 0; place < heat.size(); ++place) {
            const int pilot = heat[place];
            if (!known(pilot))
                continue;
            const int keeper = m_timekeepers.at(r, h, static_cast<int>(place));
            if (!known(keeper)) {
                add(RuleName::Timekeepers, r, h, pilot,
                    QStringLiteral("%1 has no timekeeper in heat %2 of round %3.")
                        .arg(name(pilot))
                        .arg(h + 1)
                        .arg(r + 1));
                continue;
            }
            ++duties[static_cast<std::size_t>(keeper)];
            if (busy[static_cast<std::size_t>(keeper)]) {
                add(RuleName::Timekeepers, r, h, pilot,
                    QStringLiteral("%1, who times %2 in heat %3 of round %4, flies in that heat or "
                                   "one beside it.")
                        .arg(name(keeper), name(pilot))
                        .arg(h + 1)
                        .arg(r + 1));
                continue;
            }
            // Zone timing is not judged for the last heat of a round kept by a later redraw.
            if (m_rules.teamTimekeepers && !timedBeforeRedraw(r, h))
                teamOf(r, h, pilot, keeper, busy, timing);
        }
    }

    // A timekeeper from another zone where a zone mate was free.
    void teamOf(int r, int h, int pilot, int keeper, const std::vector<bool>& busy,
                const std::set<int>& timing) {
        // A break is filed only when the keeper is from another zone and some pilot of this zone
        // is neither busy nor timing in this heat; the first such pilot by number is named.
        const int team = m_roster.team[static_cast<std::size_t>(pilot)];
        if (team == DrawRoster::NoTeam || m_roster.team[static_cast<std::size_t>(keeper)] == team)
            return;
        for (int mate = 0; mate < m_pilots; ++mate)
            if (m_roster.team[static_cast<std::size_t>(mate)] == team && !busy[static_cast<std::size_t>(mate)] &&
                timing.count(mate) == 0) {
                add(RuleName::Timekeepers, r, h, pilot,
                    QStringLiteral("%1 is timed by %2 from another zone in heat %3 of round %4, "
                                   "while %5 of his zone is free.")
                        .arg(name(pilot), name(keeper))
                        .arg(h + 1)
                        .arg(r + 1)
                        .arg(name(mate)));
                return;
            }
    }

    // Duties may differ by one. Beyond that, a single break names the first pilot with the fewest
    // and, as std::minmax_element returns, the last pilot with the most. Pilots who time nothing
    // count with 0.
    void dutySpread(const std::vector<int>& duties) {
        if (duties.empty())
            return;
        const auto [fewest, most] = std::minmax_element(duties.begin(), duties.end());
        if (*most - *fewest <= 1)
            return;
        const int busiest = static_cast<int>(most - duties.begin());
        const int idlest = static_cast<int>(fewest - duties.begin());
        breaks.push_back({RuleName::Timekeepers, 0, 0, busiest,
                          QStringLiteral("Timing duties are uneven: %1 has %2, %3 has %4.")
                              .arg(name(busiest))
                              .arg(*most)
                              .arg(name(idlest))
                              .arg(*fewest)});
    }

    const DrawLayout& m_layout;
    const DrawRoster& m_roster;
    const DrawRules& m_rules;
    const Timekeepers& m_timekeepers;
    const std::vector<int>& m_timedBeforeRedraw;
    int m_pilots;
};

// An empty layout gives 0, which makes places skip its check.
int largestHeat(const DrawLayout& layout) {
    std::size_t largest = 0;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            largest = std::max(largest, heat.size());
    return static_cast<int>(largest);
}

} // namespace

std::vector<RuleBreak> RuleCheck::check(const DrawLayout& layout, const DrawRoster& roster,
                                        const DrawRules& rules, const Timekeepers& timekeepers,
                                        int places, const std::vector<int>& timedBeforeRedraw) {
    Checker checker(layout, roster, rules, timekeepers, timedBeforeRedraw);
    checker.heats();
    checker.rest();
    // When no place count is given, the largest heat's size stands in for it.
    checker.places(places > 0 ? places : largestHeat(layout));
    checker.timekeepers();
    return checker.breaks;
}

// Each (keeper, pilot) pair is free the first time, and each later time adds one, so timing one
// pilot three times gives 2 repeats. Negative keepers are skipped.
int RuleCheck::timekeeperRepeats(const DrawLayout& layout, const Timekeepers& timekeepers) {
    std::set<std::pair<int, int>> seen;
    int repeats = 0;
    for (int r = 0; r < layout.roundCount(); ++r)
        for (int h = 0; h < layout.heatCount(); ++h) {
            const DrawLayout::Heat& heat = layout.rounds[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)];
            for (std::size_t place = 0; place < heat.size(); ++place) {
                const int keeper = timekeepers.at(r, h, static_cast<int>(place));
                if (keeper >= 0 && !seen.insert({keeper, heat[place]}).second)
                    ++repeats;
            }
        }
    return repeats;
}

} // namespace rostrix
