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

// How the tables look: the round pages print the grid's own colours; the
// round cards print plain tables, each under its caption, with dashed cut
// lines between them.
struct RoundGridStyle {
    bool colours = true;
    // Every table under its round's caption; otherwise captions only on
    // pages holding more than one round.
    bool captionAlways = false;
    bool cutLines = false;
    // The title of every page; empty: the rounds the page holds.
    QString pageTitle;
    // Tables of several rounds on one page; otherwise each round starts a
    // page of its own under its title.
    bool sharePages = true;
};

// How the grids go onto paper: the orientation and font size chosen for all
// of them, and per grid the heat columns and body rows of each table.
struct RoundGridPlan {
    PageOrientation orientation = PageOrientation::Portrait;
    double fontSize = 10.0;
    // Per grid: the groups of heat columns printed side by side in one
    // table; the leading column is printed in front of every group.
    QList<QList<QList<int>>> columnGroups;
    // Per grid: first and last body row of each table (the heading row is
    // repeated above them).
    QList<QList<QPair<int, int>>> rowGroups;

    bool split() const;
};

// Lays out round grids with widths from the printed font, as large as the
// page width allows: upright in the largest size from LargestSize down to
// SmallestUprightSize that fits the heats, else landscape down to
// SmallestSize, and only then the heats split into several tables, each
// repeating the leading column and the heading row. Every table is
// stretched to the printable width, and tables follow each other down the
// page as long as they fit, so short rounds share a page.
class RoundGridLayout {
public:
    static constexpr double LargestSize = 14.0;
    static constexpr double SmallestUprightSize = 10.0;
    static constexpr double SmallestSize = 8.0;
    // Blank space left and right of a cell's text.
    static constexpr double CellPadding = 5.0;
    // Row height as a multiple of the font's line height.
    static constexpr double RowSpacing = 1.5;

    RoundGridLayout(const TextMetrics& metrics, const PageSetup& setup,
                    RoundGridStyle style = {});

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
    // The width every heat column of a round's tables gains: the table
    // with the most heats fills the available width.
    static double extraWidth(const QList<double>& widths, const QList<QList<int>>& groups,
                             double available);
    // The title of a page holding these rounds: "Round No. 3" for one,
    // "Round No. 1 – 3" for several.
    static QString pageTitle(const QStringList& titles);

private:
    struct Table {
        int round = 0;
        QList<int> heats;
        QPair<int, int> rows;
    };

    double rowHeight(double fontSize) const;
    double captionHeight(double fontSize) const;
    bool fitsWidth(const QList<RoundPrint>& rounds, PageOrientation orientation,
                   double fontSize) const;
    bool captioned(const QList<RoundPrint>& rounds) const;
    double tableHeight(const Table& table, double fontSize, bool caption) const;
    void addTable(PrintedPage& page, const RoundPrint& round, const RoundGridPlan& plan,
                  const Table& table, double top, bool caption) const;

    const TextMetrics& m_metrics;
    PageSetup m_setup;
    RoundGridStyle m_style;
};

} // namespace rostrix
