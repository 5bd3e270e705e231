#pragma once

#include "display/RoundGrid.h"

#include <QList>
#include <QPair>
#include <QString>

class QPagedPaintDevice;

namespace rostrix {

// Prints one round grid: a title line and a subtitle line above the grid on
// every page, the grid inside 25 mm margins, its heading row repeated at the
// top of each page. Columns keep their relative widths and are narrowed
// together when the grid is wider than the page.
class GridPrinter {
public:
    static constexpr double MarginMillimetres = 25.0;
    static constexpr double TitleMillimetres = 10.0;
    static constexpr double SubtitleMillimetres = 16.0;

    // The body rows (after the heading row) on each page, as first and last
    // row numbers, for rowsPerPage lines a page including the heading.
    static QList<QPair<int, int>> pagePlan(int gridRows, int rowsPerPage);

    // Prints the grid; returns the number of pages. An empty subtitle prints
    // today's date as DD.MM.YYYY instead.
    static int print(const RoundGrid& grid, QPagedPaintDevice& device, const QString& title,
                     const QString& subtitle);
};

} // namespace rostrix
