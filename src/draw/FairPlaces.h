#pragma once

#include "draw/DrawLayout.h"

#include <vector>

namespace rostrix {

// Fair places: the order of the pilots within each heat (place 1, 2, ...)
// chosen so that no pilot has one place more often than ceil(R / k) times
// over R rounds (k places per heat). Heats keep their pilots; only their
// order changes. Round by round, each heat's pilots take its places by a
// least-cost assignment that favours the places a pilot has had least and
// avoids any place he already has as often as the cap allows.
class FairPlaces {
public:
    // Reorders the heats of the rounds from firstFreeRound on; the earlier
    // rounds' places count.
    static void assign(DrawLayout& layout, int places, int firstFreeRound = 0);

    // How often each pilot has each place: [pilot][place - 1].
    static std::vector<std::vector<int>> counts(const DrawLayout& layout, int pilots, int places);
};

} // namespace rostrix
