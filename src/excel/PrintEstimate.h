#pragma once

#include "excel/Worksheet.h"

#include <optional>

namespace rostrix {

// Estimates how a sheet prints with its page set-up: the scale a fit to
// pages gives and the number of pages, from the column widths, the row
// heights, the paper, the margins and the manual page breaks. Used to pick
// the orientation of a sheet whose set-up says "auto".
class PrintEstimate {
public:
    struct Pages {
        int count = 1;
        // The print scale, at most full size.
        double scale = 1;
        // The scale a fit to pages asks for before that cap (above 1 when
        // there is room to spare).
        double fitScale = 1;
    };

    // Size in points of the printed area of the sheet's columns and rows.
    static double contentWidth(const Worksheet& sheet);
    static double contentHeight(const Worksheet& sheet);

    // Pages and scale when printed in the given orientation.
    static Pages estimate(const Worksheet& sheet, bool landscape);

    // For a sheet fitted to pages that also has manual page breaks: the
    // fixed print scale, in percent, that the fit gives (with a little room
    // to spare), written in place of the fit because a spreadsheet may drop
    // manual breaks on a sheet fitted to pages. Nothing for other sheets.
    static std::optional<int> fixedScalePercent(const Worksheet& sheet);

    // Whether the sheet prints landscape: set so, or "auto" and landscape
    // takes fewer pages, or as many at a larger scale.
    static bool printsLandscape(const Worksheet& sheet);
};

} // namespace rostrix
