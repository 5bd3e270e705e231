#pragma once

#include "excel/Worksheet.h"

namespace rostrix {

// Estimates how a sheet prints with its page set-up: the scale a fit to
// pages gives and the number of pages, from the column widths, the row
// heights, the paper, the margins and the manual page breaks. Used to pick
// the orientation of a sheet whose set-up says "auto".
class PrintEstimate {
public:
    struct Pages {
        int count = 1;
        double scale = 1;
    };

    // Size in points of the printed area of the sheet's columns and rows.
    static double contentWidth(const Worksheet& sheet);
    static double contentHeight(const Worksheet& sheet);

    // Pages and scale when printed in the given orientation.
    static Pages estimate(const Worksheet& sheet, bool landscape);

    // Whether the sheet prints landscape: set so, or "auto" and landscape
    // takes fewer pages, or as many at a larger scale.
    static bool printsLandscape(const Worksheet& sheet);
};

} // namespace rostrix
