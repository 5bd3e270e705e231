#pragma once

#include <vector>

namespace rostrix {

// How a round grid's columns fill the width shown: column 0 (the slot
// headings) and hidden columns (width 0) keep their width; the spare width
// goes to the narrowest heat columns first, so a wide grid shows heats of
// equal width, and no column gets narrower than its own width.
class GridColumnFit {
public:
    // The widths to show, in pixels, for the columns' own widths and the
    // visible width.
    static std::vector<int> fit(const std::vector<int>& ownWidths, int visibleWidth);
};

} // namespace rostrix
