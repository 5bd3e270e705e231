#pragma once

#include "scoring/FlyOff.h"
#include "scoring/RoundResult.h"
#include "scoring/ScoringSettings.h"

namespace rostrix {

// Everything a contest keeps about its scoring: the settings, the results
// of the preliminary rounds and the fly-off.
struct ContestScores {
    ScoringSettings settings;
    ResultTable results; // keyed by preliminary round (1-based) and pilot
    FlyOff flyOff;

    // The scores under other settings. A class without parts (Points) takes
    // the raw score each result's flights made under the old class, so
    // changing the class never loses a score.
    ContestScores withSettings(const ScoringSettings& next) const;

    // Nothing set, nothing entered: the contest file leaves it out.
    bool isEmpty() const { return *this == ContestScores{}; }

    bool operator==(const ContestScores&) const = default;
};

} // namespace rostrix
