#pragma once

#include "draw/DrawRoster.h"

#include <QStringList>
#include <vector>

namespace rostrix {

// The clashes no draw can avoid, named by pilot: a frequency used by more
// pilots than a round has heats, and frequency and zone rules that cannot
// both hold in one round with the given heat sizes. Each check is bounded.
class DrawFeasibility {
public:
    // One message per clash; empty when a round can be dealt.
    static QStringList problems(const DrawRoster& roster, const std::vector<int>& heatSizes);

private:
    static QStringList crowdedFrequencies(const DrawRoster& roster, int heats);
};

} // namespace rostrix
