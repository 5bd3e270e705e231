#pragma once

#include "draw/DrawRoster.h"

#include <QStringList>
#include <vector>

namespace rostrix {

// Whether one round can be dealt, and if not why. A round is called
// impossible only with a proof, each named: a frequency (or a run of
// neighbouring channels closer than the spacing) used by more pilots than
// a round has heats; heats too large to be filled when no frequency may
// fly twice in a heat; a zone too large for the heats in the strict zone
// mode. The two counting checks are exact for frequencies alone and for
// zones alone (a transport problem with a cap per heat: the k largest heats
// must be fillable for every k). When they pass, a deal with repair is
// tried; if it finds no round, the message says the search found none
// rather than calling the round impossible.
class DrawFeasibility {
public:
    // One message per problem; empty when a round was dealt.
    static QStringList problems(const DrawRoster& roster, const std::vector<int>& heatSizes);

    // The first k (1-based) for which the k largest heats hold more places
    // than groups of the given sizes can fill with at most caps[i] of group
    // i in a heat; 0 when there is none. places: the k largest heats' sum.
    static int shortfall(const std::vector<int>& groupSizes, const std::vector<int>& caps,
                         const std::vector<int>& heatSizes, long long* places = nullptr,
                         long long* fillable = nullptr);

private:
    static QStringList crowdedFrequencies(const DrawRoster& roster, int heats);
    static QStringList crowdedChannels(const DrawRoster& roster, int heats);
    static QStringList frequencyShortfall(const DrawRoster& roster, const std::vector<int>& heatSizes);
    static QStringList zoneShortfall(const DrawRoster& roster, const std::vector<int>& heatSizes);
};

} // namespace rostrix
