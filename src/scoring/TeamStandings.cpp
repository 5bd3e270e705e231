/*
 * Builds the team classification from the pilot lines passed in. Pilots are grouped by trimmed
 * zone, with teams created in the order their first pilot appears. Each team sums the preliminary
 * totals of its best teamSize pilots, and the teams are then ranked with SharedRanks on tenths of
 * a point.
 */
#include "scoring/TeamStandings.h"

#include "draw/DrawRoster.h"
#include "scoring/ScoreRounding.h"
#include "scoring/SharedRanks.h"

#include <algorithm>

namespace rostrix {

namespace {

struct Ranked {
    RankKey key;
    int index = 0;
    int rank = 0;
};

} // namespace

QList<TeamStanding> TeamStandings::of(const ScoredContest& contest,
                                      const QList<PilotStanding>& pilots) {
    QList<TeamStanding> teams;
    QList<QList<const PilotStanding*>> members;
    for (const PilotStanding& standing : pilots) {
        // Trimmed, so zones differing only in surrounding spaces form one team.
        const QString zone = contest.drawn.pilots[standing.pilot].zone.trimmed();
        if (DrawRoster::isNoTeam(zone))
            continue;
        qsizetype team = 0;
        while (team < teams.size() && teams[team].zone != zone)
            ++team;
        if (team == teams.size()) {
            teams.append(TeamStanding{zone, 0, 0, {}});
            members.append(QList<const PilotStanding*>());
        }
        members[team].append(&standing);
    }
    // A team size below 1 still counts one pilot.
    const qsizetype counted = std::max(contest.settings().teamSize, 1);
    QList<Ranked> ranking;
    for (qsizetype team = 0; team < teams.size(); ++team) {
        QList<const PilotStanding*>& list = members[team];
        // Sorts by the preliminary total, not the ranking total, so fly-off results never count
        // for a team. The stable sort keeps the incoming order among equal totals.
        std::stable_sort(list.begin(), list.end(),
                         [](const PilotStanding* a, const PilotStanding* b) {
                             return a->preliminaryTotal > b->preliminaryTotal;
                         });
        // A zone with fewer pilots counts all it has. With a team size of 3, pilots on 150 and 140
        // give 290.
        for (qsizetype i = 0; i < std::min(counted, list.size()); ++i) {
            teams[team].total += list[i]->preliminaryTotal;
            teams[team].pilots.append(list[i]->pilot);
        }
        // No tie-break is set, so equal teams share a rank and keep their order of first
        // appearance.
        ranking.append(
            Ranked{{ScoreRounding::tenths(teams[team].total), 0}, static_cast<int>(team), 0});
    }
    SharedRanks::rank(ranking);
    QList<TeamStanding> ordered;
    for (const Ranked& ranked : ranking) {
        ordered.append(teams[ranked.index]);
        ordered.back().rank = ranked.rank;
    }
    return ordered;
}

} // namespace rostrix
