#pragma once

namespace rostrix {

// Where the main window's splitter handles stand, in pixels: the roster's
// width beside the edit panels and the height of that upper part over the
// output and grids. 0 leaves a handle where the panels' own sizes put it.
struct SplitterPositions {
    int rosterWidth = 0;
    int upperHeight = 0;

    bool operator==(const SplitterPositions&) const = default;
};

} // namespace rostrix
