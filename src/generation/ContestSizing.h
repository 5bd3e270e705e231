#pragma once

#include "core/FrequencyRule.h"
#include "core/PilotRecord.h"

#include <QList>

namespace rostrix {

// The numbers that size a contest from its roster.
class ContestSizing {
public:
    // Contestants per heat that spread the pilots over the heats: pilots
    // divided by heats, rounded up, and at least 1. A heats value of 0 or less
    // cannot divide anything and gives 1.
    static int contestantsPerHeat(int pilots, int heats);

    // The fewest heats that keep every pilot of a conflict group apart: the
    // longest run of adjacent records whose frequencies conflict under the
    // rule, or 0 when no two neighbours conflict. The records come in
    // visible-list order, where each conflict group is one run.
    static int minimumHeats(const QList<PilotRecord>& pilots,
                            const FrequencyRule& rule = FrequencyRule());
};

} // namespace rostrix
