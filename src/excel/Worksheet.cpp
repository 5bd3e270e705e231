#include "excel/Worksheet.h"

#include <QStringList>
#include <algorithm>

namespace rostrix {

namespace {

bool isValidPlace(int row, int column) {
    return row >= 1 && row <= Worksheet::MaxRows && column >= 1 && column <= Worksheet::MaxColumns;
}

const Cell& emptyCell() {
    static const Cell empty;
    return empty;
}

// Text shown by a cell for fitting. Formulas show a number of a few digits.
QString fittingText(const Cell& cell) {
    if (cell.kind == Cell::Kind::Formula)
        return QStringLiteral("0000000");
    return cell.displayText();
}

// Height in points: 15 points per line of the default 11-point font.
double estimatedHeight(const Cell& cell) {
    const QString text = fittingText(cell);
    if (text.isEmpty())
        return 0;
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return static_cast<double>(lines) * cell.format.effectiveFontSize() * 15.0 / 11.0;
}

} // namespace

int Worksheet::columnCount() const {
    std::size_t widest = m_widths.size();
    for (const Row& row : m_rows)
        widest = std::max(widest, row.cells.size());
    return static_cast<int>(widest);
}

const Cell& Worksheet::cell(int row, int column) const {
    if (row < 1 || column < 1 || row > rowCount())
        return emptyCell();
    const auto& cells = m_rows[static_cast<std::size_t>(row - 1)].cells;
    if (static_cast<std::size_t>(column) > cells.size())
        return emptyCell();
    return cells[static_cast<std::size_t>(column - 1)];
}

Cell& Worksheet::cellForWriting(int row, int column) {
    if (m_rows.size() < static_cast<std::size_t>(row))
        m_rows.resize(static_cast<std::size_t>(row));
    auto& cells = m_rows[static_cast<std::size_t>(row - 1)].cells;
    if (cells.size() < static_cast<std::size_t>(column))
        cells.resize(static_cast<std::size_t>(column));
    return cells[static_cast<std::size_t>(column - 1)];
}

void Worksheet::setContent(int row, int column, Cell content) {
    if (!isValidPlace(row, column))
        return;
    Cell& target = cellForWriting(row, column);
    content.format = std::move(target.format);
    target = std::move(content);
}

void Worksheet::setText(int row, int column, const QString& text) {
    setContent(row, column, text.isEmpty() ? Cell() : Cell::ofText(text));
}

void Worksheet::setNumber(int row, int column, double value) {
    setContent(row, column, Cell::ofNumber(value));
}

void Worksheet::setFormula(int row, int column, const QString& r1c1Formula) {
    setContent(row, column, Cell::ofFormula(r1c1Formula));
}

void Worksheet::setFormat(int row, int column, const CellFormat& format) {
    if (isValidPlace(row, column))
        cellForWriting(row, column).format = format;
}

void Worksheet::setCell(int row, int column, const Cell& value) {
    if (isValidPlace(row, column))
        cellForWriting(row, column) = value;
}

void Worksheet::clearCell(int row, int column) {
    if (row < 1 || column < 1 || row > rowCount())
        return;
    auto& cells = m_rows[static_cast<std::size_t>(row - 1)].cells;
    if (static_cast<std::size_t>(column) <= cells.size())
        cells[static_cast<std::size_t>(column - 1)] = Cell();
}

void Worksheet::duplicateColumn(int column) {
    if (column < 1 || column >= MaxColumns)
        return;
    const auto at = static_cast<std::size_t>(column - 1);
    for (Row& row : m_rows) {
        if (row.cells.size() > at) {
            const Cell copy = row.cells[at];
            row.cells.insert(row.cells.begin() + static_cast<std::ptrdiff_t>(at), copy);
        }
    }
    if (m_widths.size() > at)
        m_widths.insert(m_widths.begin() + static_cast<std::ptrdiff_t>(at), m_widths[at]);
}

void Worksheet::deleteColumn(int column) {
    if (column < 1)
        return;
    const auto at = static_cast<std::size_t>(column - 1);
    for (Row& row : m_rows)
        if (row.cells.size() > at)
            row.cells.erase(row.cells.begin() + static_cast<std::ptrdiff_t>(at));
    if (m_widths.size() > at)
        m_widths.erase(m_widths.begin() + static_cast<std::ptrdiff_t>(at));
}

void Worksheet::duplicateRows(int first, int count, int target) {
    if (first < 1 || count < 1 || target < 1 || target > MaxRows ||
        static_cast<qint64>(rowCount()) + count > MaxRows)
        return;
    // The copies are taken before the insertion, so a target inside the
    // copied range still gets the rows as they were.
    std::vector<Row> copies(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (first + i <= rowCount())
            copies[static_cast<std::size_t>(i)] = m_rows[static_cast<std::size_t>(first + i - 1)];
    if (m_rows.size() < static_cast<std::size_t>(target - 1))
        m_rows.resize(static_cast<std::size_t>(target - 1));
    m_rows.insert(m_rows.begin() + (target - 1), std::make_move_iterator(copies.begin()),
                  std::make_move_iterator(copies.end()));
    shiftBreaks(target, count);
    shiftRepeatRows(target, count);
}

void Worksheet::deleteRows(int first, int count) {
    if (first < 1 || count < 1)
        return;
    if (first <= rowCount()) {
        const int last = std::min(rowCount(), first + count - 1);
        m_rows.erase(m_rows.begin() + (first - 1), m_rows.begin() + last);
    }
    std::erase_if(m_breaks, [&](int row) { return row >= first && row < first + count; });
    shiftBreaks(first + count, -count);
    if (m_printSetup.hasRepeatRows() && first <= m_printSetup.repeatLastRow &&
        first + count > m_printSetup.repeatFirstRow) {
        // The repeated rows are gone, wholly or in part: none repeat.
        m_printSetup.repeatFirstRow = m_printSetup.repeatLastRow = 0;
    }
    shiftRepeatRows(first + count, -count);
}

void Worksheet::shiftBreaks(int from, int by) {
    for (int& row : m_breaks)
        if (row >= from)
            row += by;
}

void Worksheet::shiftRepeatRows(int from, int by) {
    // Rows inserted inside the repeated rows widen them.
    if (!m_printSetup.hasRepeatRows() || m_printSetup.repeatLastRow < from)
        return;
    if (m_printSetup.repeatFirstRow >= from)
        m_printSetup.repeatFirstRow += by;
    m_printSetup.repeatLastRow += by;
}

double Worksheet::columnWidth(int column) const {
    if (column < 1 || static_cast<std::size_t>(column) > m_widths.size())
        return 0;
    return m_widths[static_cast<std::size_t>(column - 1)];
}

void Worksheet::setColumnWidth(int column, double width) {
    if (column < 1 || column > MaxColumns)
        return;
    if (m_widths.size() < static_cast<std::size_t>(column))
        m_widths.resize(static_cast<std::size_t>(column), 0);
    m_widths[static_cast<std::size_t>(column - 1)] = std::max(0.0, width);
}

double Worksheet::rowHeight(int row) const {
    if (row < 1 || row > rowCount())
        return 0;
    return m_rows[static_cast<std::size_t>(row - 1)].height;
}

void Worksheet::setRowHeight(int row, double height) {
    if (row < 1 || row > MaxRows)
        return;
    if (m_rows.size() < static_cast<std::size_t>(row))
        m_rows.resize(static_cast<std::size_t>(row));
    m_rows[static_cast<std::size_t>(row - 1)].height = std::max(0.0, height);
}

double Worksheet::fittedWidth(int column, const TextWidthMeasure& measure) const {
    double widest = 0;
    for (int row = 1; row <= rowCount(); ++row) {
        const Cell& value = cell(row, column);
        widest = std::max(widest, measure.columnWidthFor(fittingText(value), value.format));
    }
    return widest;
}

void Worksheet::fitColumns(int first, int last, const TextWidthMeasure& measure) {
    for (int column = std::max(1, first); column <= last; ++column)
        if (const double widest = fittedWidth(column, measure); widest > 0)
            setColumnWidth(column, widest);
}

void Worksheet::widenColumns(int first, int last, const TextWidthMeasure& measure) {
    for (int column = std::max(1, first); column <= last; ++column) {
        const double width = columnWidth(column) > 0 ? columnWidth(column) : DefaultColumnWidth;
        if (const double widest = fittedWidth(column, measure); widest > width)
            setColumnWidth(column, widest);
    }
}

void Worksheet::fitAllRows() {
    for (Row& row : m_rows) {
        double tallest = 0;
        for (const Cell& value : row.cells)
            tallest = std::max(tallest, estimatedHeight(value));
        row.height = tallest;
    }
}

void Worksheet::setPageBreakAbove(int row) {
    if (row < 2 || row > MaxRows)
        return;
    const auto place = std::lower_bound(m_breaks.begin(), m_breaks.end(), row);
    if (place == m_breaks.end() || *place != row)
        m_breaks.insert(place, row);
}

} // namespace rostrix
