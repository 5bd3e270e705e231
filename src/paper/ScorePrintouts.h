#pragma once

#include "core/GeneratedContest.h"
#include "display/RoundGrid.h"
#include "scoring/Standings.h"

#include <QString>
#include <vector>

namespace rostrix {

// A table of the results, laid out on paper like a round grid.
struct ScoreTable {
    QString title;
    RoundGrid grid;
};

// The results as tables for the printouts: the standings (rank, pilot,
// each round's score with the discarded ones in brackets, penalties,
// total), the scores of each flown round heat by heat, and the team
// standings. Scores are shown with one decimal.
class ScorePrintouts {
public:
    static QString standingsTitle(const Standings& standings);
    static QString roundTitle(const Standings& standings, int round);
    static QString teamsTitle() { return QStringLiteral("Team Standings"); }

    // The standings, then the missing results while there are any.
    static std::vector<ScoreTable> standings(const Standings& standings,
                                             const GeneratedContest& drawn);
    // One table per round with a score in it, preliminary and fly-off.
    static std::vector<ScoreTable> rounds(const Standings& standings,
                                          const GeneratedContest& drawn);
    static std::vector<ScoreTable> teams(const Standings& standings, const GeneratedContest& drawn);

    // "R3" for a preliminary round, "F1" for a fly-off round.
    static QString roundHeading(const Standings& standings, int round);
    // A pilot's round score as printed: "812.4", "(612.0)" when discarded,
    // "?" when missing, empty when not flown.
    static QString scoreText(const Standings& standings, const PilotStanding& standing, int round);
};

} // namespace rostrix
