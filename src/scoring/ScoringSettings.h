#pragma once

#include "scoring/ScoringClass.h"

namespace rostrix {

// How a contest is scored: its class, the worst rounds each pilot may drop,
// whether round scores are normalised per heat, and the team classification.
struct ScoringSettings {
    static constexpr int DefaultTeamSize = 3;

    ScoringClass scoringClass;
    int discards = 0;
    bool normalise = true;
    bool teams = false;
    int teamSize = DefaultTeamSize; // pilots whose totals make a team's score

    bool operator==(const ScoringSettings&) const = default;
};

} // namespace rostrix
