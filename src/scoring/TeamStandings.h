#pragma once

#include "scoring/ScoredContest.h"
#include "scoring/Standings.h"

#include <QList>

namespace rostrix {

// The team classification: a zone's score is the sum of the preliminary
// totals of its best `teamSize` pilots (a zone with fewer counts what it
// has); zones that make no team (empty, "None!") are left out. Ranked like
// pilots, equal totals sharing a rank.
class TeamStandings {
public:
    static QList<TeamStanding> of(const ScoredContest& contest, const QList<PilotStanding>& pilots);
};

} // namespace rostrix
