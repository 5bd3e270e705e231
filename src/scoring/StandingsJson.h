#pragma once

#include "core/GeneratedContest.h"
#include "scoring/Standings.h"

#include <QJsonObject>

namespace rostrix {

// The standings as one JSON object: "standings" (per pilot in rank order:
// pilot index, name, total, rank, rounds with a score per round or null,
// discarded round numbers, penalties), "teams" (zone, total, rank, pilot
// indices), "complete" and "missing" (round, pilot). Scores are the
// unrounded numbers.
class StandingsJson {
public:
    static QJsonObject write(const Standings& standings, const GeneratedContest& drawn);
};

} // namespace rostrix
