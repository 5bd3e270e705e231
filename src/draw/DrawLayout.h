#pragma once

#include "core/ContestMatrix.h"

#include <vector>

namespace rostrix {

// A draw as plain numbers: for every round (0-based) and heat (0-based) the
// pilot indices flying in it, in slot order.
struct DrawLayout {
    using Heat = std::vector<int>;
    using Round = std::vector<Heat>;

    std::vector<Round> rounds;

    int roundCount() const { return static_cast<int>(rounds.size()); }
    int heatCount() const { return rounds.empty() ? 0 : static_cast<int>(rounds.front().size()); }

    // True when every pilot 0 .. pilotCount - 1 flies exactly once in every
    // round and nobody else does.
    bool isComplete(int pilotCount) const;

    // The occupied places of the matrix, heat by heat.
    static DrawLayout fromMatrix(const ContestMatrix& matrix);
    // The matrix of the given shape holding the layout; heats fill from slot 1.
    ContestMatrix toMatrix(int slotsPerHeat) const;

    bool operator==(const DrawLayout&) const = default;
};

} // namespace rostrix
