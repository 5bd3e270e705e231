#include "generation/ContestSizing.h"

namespace rostrix {

int ContestSizing::contestantsPerHeat(int pilots, int heats) {
    if (heats <= 0 || pilots <= 0)
        return 1;
    const int perHeat = pilots / heats + (pilots % heats != 0 ? 1 : 0);
    return perHeat < 1 ? 1 : perHeat;
}

int ContestSizing::minimumHeats(const QList<PilotRecord>& pilots, const FrequencyRule& rule) {
    int run = 0;
    int best = 0;
    for (qsizetype i = 1; i < pilots.size(); ++i) {
        if (rule.conflict(pilots[i].frequency, pilots[i - 1].frequency)) {
            ++run;
            if (run > best)
                best = run;
        } else {
            run = 0;
        }
    }
    return best >= 1 ? best + 1 : 0;
}

} // namespace rostrix
