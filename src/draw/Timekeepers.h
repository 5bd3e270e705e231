#pragma once

#include "core/ContestMatrix.h"
#include "draw/DrawLayout.h"

#include <vector>

namespace rostrix {

// Who times whom: for every place of a draw (round, heat, place in the
// heat's order, all 0-based) the pilot index of the timekeeper, or None.
// Empty when the draw has no timekeepers.
struct Timekeepers {
    static constexpr int None = -1;

    std::vector<DrawLayout::Round> byPlace;

    bool empty() const { return byPlace.empty(); }
    // The timekeeper of a place, None outside the table.
    int at(int round, int heat, int place) const;

    // The timekeepers of one heat's places (None left out).
    std::vector<int> ofHeat(int round, int heat) const;

    // A table of None in the shape of the layout.
    static Timekeepers noneFor(const DrawLayout& layout);

    // The table as a matrix of the contest matrix's shape: each occupied
    // place of `matrix` holds the timekeeper of its pilot, every other place
    // EmptySlot. The layout is the matrix's (DrawLayout::fromMatrix).
    ContestMatrix toMatrix(const ContestMatrix& matrix) const;
    // The table read from such a matrix; places of `matrix` without a pilot
    // are skipped as DrawLayout::fromMatrix skips them.
    static Timekeepers fromMatrix(const ContestMatrix& timekeepers, const ContestMatrix& matrix);

    bool operator==(const Timekeepers&) const = default;
};

} // namespace rostrix
