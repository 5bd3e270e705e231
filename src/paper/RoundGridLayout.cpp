#include "paper/RoundGridLayout.h"

#include "paper/PageFrame.h"

#include <algorithm>
#include <cmath>

namespace rostrix {

namespace {

// The colour of the heading row and the leading column, as the grid on
// screen shows its fixed cells.
constexpr RgbColour FixedCellColour{224, 224, 224};

QList<double> fontSizes() {
    QList<double> sizes;
    for (double size = RoundGridLayout::LargestSize; size >= RoundGridLayout::SmallestSize;
         size -= 1.0)
        sizes.append(size);
    return sizes;
}

double sum(const QList<double>& values) {
    double total = 0.0;
    for (double value : values)
        total += value;
    return total;
}

} // namespace

bool RoundGridPlan::split() const {
    return std::any_of(columnGroups.cbegin(), columnGroups.cend(),
                       [](const QList<QList<int>>& groups) { return groups.size() > 1; });
}

RoundGridLayout::RoundGridLayout(const TextMetrics& metrics, const PageSetup& setup)
    : m_metrics(metrics), m_setup(setup) {}

QString RoundGridLayout::printedText(const RoundGrid& grid, int row, int column) {
    const QString text = grid.text(row, column);
    if (column == 0 && row > 0 && text.isEmpty())
        return QString::number(row);
    return text;
}

QList<double> RoundGridLayout::columnWidths(const RoundGrid& grid, double fontSize) const {
    QList<double> widths;
    for (int column = 0; column < grid.columns(); ++column) {
        double widest = 0.0;
        for (int row = 0; row < grid.rows(); ++row) {
            const PaperFont font = PaperFont::proportional(fontSize, grid.cell(row, column).bold);
            widest = std::max(widest, m_metrics.width(printedText(grid, row, column), font));
        }
        widths.append(std::ceil(widest + 2.0 * CellPadding));
    }
    return widths;
}

double RoundGridLayout::rowHeight(double fontSize) const {
    return std::ceil(m_metrics.lineHeight(PaperFont::proportional(fontSize)) * RowSpacing);
}

QList<QList<int>> RoundGridLayout::groupColumns(const QList<double>& widths, double available) {
    QList<QList<int>> groups;
    if (widths.isEmpty())
        return groups;
    const double room = available - widths[0];
    QList<int> group;
    double used = 0.0;
    for (int column = 1; column < widths.size(); ++column) {
        if (!group.isEmpty() && used + widths[column] > room) {
            groups.append(group);
            group.clear();
            used = 0.0;
        }
        group.append(column);
        used += widths[column];
    }
    if (!group.isEmpty() || groups.isEmpty())
        groups.append(group);
    return groups;
}

QList<QPair<int, int>> RoundGridLayout::groupRows(int gridRows, int rowsPerPage) {
    QList<QPair<int, int>> pages;
    const int bodyPerPage = std::max(1, rowsPerPage - 1);
    for (int first = 1; first < gridRows; first += bodyPerPage)
        pages.append({first, std::min(gridRows - 1, first + bodyPerPage - 1)});
    if (pages.isEmpty())
        pages.append({1, 0}); // only the heading row
    return pages;
}

bool RoundGridLayout::fitsWidth(const QList<RoundPrint>& rounds, PageOrientation orientation,
                                double fontSize) const {
    const double available = PageFrame(m_metrics, m_setup).body(orientation).width();
    return std::all_of(rounds.cbegin(), rounds.cend(), [&](const RoundPrint& round) {
        return sum(columnWidths(*round.grid, fontSize)) <= available;
    });
}

RoundGridPlan RoundGridLayout::plan(const QList<RoundPrint>& rounds) const {
    RoundGridPlan plan;
    bool fitted = false;
    if (m_setup.orientation == PageOrientation::Portrait &&
        fitsWidth(rounds, PageOrientation::Portrait, LargestSize)) {
        plan.orientation = PageOrientation::Portrait;
        plan.fontSize = LargestSize;
        fitted = true;
    }
    for (double size : fontSizes()) {
        if (fitted)
            break;
        if (fitsWidth(rounds, PageOrientation::Landscape, size)) {
            plan.orientation = PageOrientation::Landscape;
            plan.fontSize = size;
            fitted = true;
        }
    }
    const PageFrame frame(m_metrics, m_setup);
    if (!fitted) {
        // Split the heats: the size giving the fewest pages, the larger
        // size when two give as many.
        plan.orientation = PageOrientation::Landscape;
        const double available = frame.body(plan.orientation).width();
        qsizetype fewest = -1;
        for (double size : fontSizes()) {
            qsizetype pages = 0;
            for (const RoundPrint& round : rounds)
                pages += groupColumns(columnWidths(*round.grid, size), available).size();
            if (fewest < 0 || pages < fewest) {
                fewest = pages;
                plan.fontSize = size;
            }
        }
    }
    const QRectF body = frame.body(plan.orientation);
    const int rowsPerPage = static_cast<int>(body.height() / rowHeight(plan.fontSize));
    for (const RoundPrint& round : rounds) {
        plan.columnGroups.append(
            groupColumns(columnWidths(*round.grid, plan.fontSize), body.width()));
        plan.rowGroups.append(groupRows(round.grid->rows(), rowsPerPage));
    }
    return plan;
}

void RoundGridLayout::addPage(PrintedDocument& document, const RoundPrint& round,
                              const RoundGridPlan& plan, const QList<int>& heats,
                              QPair<int, int> rows) const {
    const RoundGrid& grid = *round.grid;
    const QList<double> widths = columnWidths(grid, plan.fontSize);
    const QRectF body = PageFrame(m_metrics, m_setup).body(plan.orientation);
    const double height = rowHeight(plan.fontSize);
    PrintedPage page;
    page.orientation = plan.orientation;
    page.title = round.title;
    QList<int> printedRows{0};
    for (int row = rows.first; row <= rows.second; ++row)
        printedRows.append(row);
    QList<int> printedColumns{0};
    printedColumns.append(heats);
    double top = body.top();
    for (int row : printedRows) {
        double left = body.left();
        for (int column : printedColumns) {
            const GridCell cell = grid.cell(row, column);
            const QRectF box(left, top, widths[column], height);
            const bool fixed = row == 0 || column == 0;
            page.boxes.append({box, fixed ? std::optional(FixedCellColour) : cell.background, true});
            const QString text = printedText(grid, row, column);
            if (!text.isEmpty())
                page.texts.append({box.adjusted(CellPadding, 0.0, -CellPadding, 0.0), text,
                                   PaperFont::proportional(plan.fontSize, cell.bold),
                                   cell.centred || column == 0 ? TextAlign::Centre
                                                               : TextAlign::Left});
            left += widths[column];
        }
        top += height;
    }
    document.pages.append(page);
}

PrintedDocument RoundGridLayout::layout(const QList<RoundPrint>& rounds) const {
    PrintedDocument document;
    document.setup = m_setup;
    const RoundGridPlan chosen = plan(rounds);
    for (qsizetype index = 0; index < rounds.size(); ++index)
        for (const QPair<int, int>& rows : chosen.rowGroups[index])
            for (const QList<int>& heats : chosen.columnGroups[index])
                addPage(document, rounds[index], chosen, heats, rows);
    return document;
}

} // namespace rostrix
