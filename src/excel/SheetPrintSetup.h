#pragma once

#include <QString>

namespace rostrix {

// How a sheet prints: orientation, paper, margins, scaling to pages, the
// rows repeated at the top of every page, centring, page order, header and
// footer. A default-constructed set-up leaves everything to the reader.
struct SheetPrintSetup {
    // Auto: landscape when that fits the sheet on fewer pages or at a larger
    // scale (decided when the sheet is written, from its final size).
    enum class Orientation { Default, Portrait, Landscape, Auto };
    enum class Paper { Default, A4, Letter };

    Orientation orientation = Orientation::Default;
    Paper paper = Paper::Default;
    // Margins in inches; a negative one keeps the reader's default.
    double leftMargin = -1;
    double rightMargin = -1;
    double topMargin = -1;
    double bottomMargin = -1;
    // Scaled to fit this many pages across and down; 0 leaves that
    // direction unlimited. Only used when fitToPages is set.
    bool fitToPages = false;
    int pagesWide = 0;
    int pagesTall = 0;
    // Rows printed at the top of every page (1-based, inclusive); 0 when none.
    int repeatFirstRow = 0;
    int repeatLastRow = 0;
    bool centerHorizontally = false;
    bool centerVertically = false;
    // Pages numbered across first, then down (the reader's default is down).
    bool printAcross = false;
    // Header and footer texts with the spreadsheet's codes (&P page, &N pages).
    QString header;
    QString footer;

    bool hasRepeatRows() const { return repeatFirstRow > 0; }
    bool hasMargins() const {
        return leftMargin >= 0 || rightMargin >= 0 || topMargin >= 0 || bottomMargin >= 0;
    }

    bool operator==(const SheetPrintSetup&) const = default;
};

} // namespace rostrix
