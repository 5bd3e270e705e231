#include "excel/PrintEstimate.h"

#include "excel/TextWidthMeasure.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

constexpr double PointsPerPixel = 72.0 / 96.0;
constexpr double PointsPerInch = 72.0;
// The spreadsheet's defaults: row height in points, margins in inches.
constexpr double DefaultRowHeight = 15;
constexpr double DefaultSideMargin = 0.7;
constexpr double DefaultEndMargin = 0.75;
// A fit to pages never shrinks below this scale.
constexpr double SmallestScale = 0.1;
// A fixed scale keeps this share of the fitted one, for the difference
// between the estimate and the reader's own measures.
constexpr double ScaleRoom = 0.97;

struct Area {
    double width = 0;
    double height = 0;
};

double marginOr(double margin, double fallback) {
    return margin >= 0 ? margin : fallback;
}

// The printable area of a page. Without a paper size, the narrower and the
// shorter of A4 and Letter are assumed.
Area printableArea(const SheetPrintSetup& setup, bool landscape) {
    Area paper{595.3, 792};
    if (setup.paper == SheetPrintSetup::Paper::A4)
        paper = {595.3, 841.9};
    else if (setup.paper == SheetPrintSetup::Paper::Letter)
        paper = {612, 792};
    if (landscape)
        std::swap(paper.width, paper.height);
    const double sides = marginOr(setup.leftMargin, DefaultSideMargin) +
                         marginOr(setup.rightMargin, DefaultSideMargin);
    const double ends = marginOr(setup.topMargin, DefaultEndMargin) +
                        marginOr(setup.bottomMargin, DefaultEndMargin);
    return {std::max(1.0, paper.width - sides * PointsPerInch),
            std::max(1.0, paper.height - ends * PointsPerInch)};
}

double rowHeightOf(const Worksheet& sheet, int row) {
    const double height = sheet.rowHeight(row);
    return height > 0 ? height : DefaultRowHeight;
}

int pagesFor(double length, double pageLength) {
    return std::max(1, static_cast<int>(std::ceil(length / pageLength - 1e-9)));
}

// Pages down: each stretch between manual breaks starts a page of its own.
int pagesDown(const Worksheet& sheet, double scale, double pageHeight) {
    int pages = 0;
    double stretch = 0;
    std::size_t nextBreak = 0;
    const auto& breaks = sheet.pageBreaks();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        if (nextBreak < breaks.size() && breaks[nextBreak] == row) {
            pages += pagesFor(stretch * scale, pageHeight);
            stretch = 0;
            ++nextBreak;
        }
        stretch += rowHeightOf(sheet, row);
    }
    return pages + pagesFor(stretch * scale, pageHeight);
}

} // namespace

double PrintEstimate::contentWidth(const Worksheet& sheet) {
    double pixels = 0;
    for (int column = 1; column <= sheet.columnCount(); ++column) {
        const double width = sheet.columnWidth(column);
        pixels += TextWidthMeasure::pixelsOfColumnWidth(width > 0 ? width
                                                                  : Worksheet::DefaultColumnWidth);
    }
    return pixels * PointsPerPixel;
}

double PrintEstimate::contentHeight(const Worksheet& sheet) {
    double points = 0;
    for (int row = 1; row <= sheet.rowCount(); ++row)
        points += rowHeightOf(sheet, row);
    return points;
}

PrintEstimate::Pages PrintEstimate::estimate(const Worksheet& sheet, bool landscape) {
    const SheetPrintSetup& setup = sheet.printSetup();
    const Area page = printableArea(setup, landscape);
    const double width = std::max(1.0, contentWidth(sheet));
    const double height = std::max(1.0, contentHeight(sheet));
    double fitScale = 1;
    if (setup.fitToPages && setup.pagesWide > 0)
        fitScale = setup.pagesWide * page.width / width;
    if (setup.fitToPages && setup.pagesTall > 0)
        fitScale = std::min(fitScale, setup.pagesTall * page.height / height);
    const double scale = std::clamp(fitScale, SmallestScale, 1.0);
    const int across = pagesFor(width * scale, page.width);
    return {across * pagesDown(sheet, scale, page.height), scale, fitScale};
}

std::optional<int> PrintEstimate::fixedScalePercent(const Worksheet& sheet) {
    if (!sheet.printSetup().fitToPages || sheet.pageBreaks().empty())
        return std::nullopt;
    const double scale = estimate(sheet, printsLandscape(sheet)).fitScale * ScaleRoom;
    return std::clamp(static_cast<int>(std::floor(scale * 100)), 10, 100);
}

bool PrintEstimate::printsLandscape(const Worksheet& sheet) {
    switch (sheet.printSetup().orientation) {
    case SheetPrintSetup::Orientation::Landscape:
        return true;
    case SheetPrintSetup::Orientation::Default:
    case SheetPrintSetup::Orientation::Portrait:
        return false;
    case SheetPrintSetup::Orientation::Auto:
        break;
    }
    const Pages portrait = estimate(sheet, false);
    const Pages landscape = estimate(sheet, true);
    if (landscape.count != portrait.count)
        return landscape.count < portrait.count;
    return landscape.scale > portrait.scale + 0.01;
}

} // namespace rostrix
