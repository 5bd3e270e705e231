#pragma once

#include "display/RoundGrid.h"
#include "paper/PrintedDocument.h"
#include "paper/TextMetrics.h"

#include <QList>
#include <QPair>

namespace rostrix {

// One round grid to print under its title ("Round No. 3").
struct RoundPrint {
    QString title;
    const RoundGrid* grid = nullptr;
};

// How the grids go onto paper: the orientation and font size chosen for all
// of them, and per grid the heat columns and body rows of each page.
struct RoundGridPlan {
    PageOrientation orientation = PageOrientation::Portrait;
    double fontSize = 10.0;
    // Per grid: the groups of heat columns printed side by side on a page;
    // the leading column is printed on every page in front of them.
    QList<QList<QList<int>>> columnGroups;
    // Per grid: first and last body row of each page (the heading row is
    // repeated on every page above them).
    QList<QList<QPair<int, int>>> rowGroups;

    bool split() const;
};

// Lays out round grids with widths from the printed font: portrait when the
// heats fit the width, else landscape, else a smaller font down to
// SmallestSize, and only then the heats split over pages, each page
// repeating the leading column and the heading row.
class RoundGridLayout {
public:
    static constexpr double LargestSize = 10.0;
    static constexpr double SmallestSize = 8.0;
    // Blank space left and right of a cell's text.
    static constexpr double CellPadding = 5.0;
    // Row height as a multiple of the font's line height.
    static constexpr double RowSpacing = 1.5;

    RoundGridLayout(const TextMetrics& metrics, const PageSetup& setup);

    RoundGridPlan plan(const QList<RoundPrint>& rounds) const;
    // Pages of all rounds in order (without the header lines and page
    // numbers: PageFrame adds those).
    PrintedDocument layout(const QList<RoundPrint>& rounds) const;

    // Widths of every column of the grid in that font size, text plus padding.
    QList<double> columnWidths(const RoundGrid& grid, double fontSize) const;
    // The text printed in a cell: the leading column numbers the slots when
    // the grid leaves it empty.
    static QString printedText(const RoundGrid& grid, int row, int column);
    // Heat columns in groups that fit the width after the leading column;
    // every group holds at least one heat.
    static QList<QList<int>> groupColumns(const QList<double>& widths, double available);
    // Body rows in pages of rowsPerPage lines, the heading row included.
    static QList<QPair<int, int>> groupRows(int gridRows, int rowsPerPage);

private:
    double rowHeight(double fontSize) const;
    bool fitsWidth(const QList<RoundPrint>& rounds, PageOrientation orientation,
                   double fontSize) const;
    void addPage(PrintedDocument& document, const RoundPrint& round, const RoundGridPlan& plan,
                 const QList<int>& heats, QPair<int, int> rows) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
};

} // namespace rostrix
