#include "display/RoundGrid.h"

#include <algorithm>

namespace rostrix {

RoundGrid::RoundGrid(int rows, int columns) {
    reshape(rows, columns);
}

void RoundGrid::setRows(int rows) {
    reshape(rows, m_columns);
}

void RoundGrid::setColumns(int columns) {
    reshape(m_rows, columns);
}

void RoundGrid::reshape(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    std::vector<GridCell> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    const int keptRows = std::min(rows, m_rows);
    const int keptColumns = std::min(columns, m_columns);
    for (int row = 0; row < keptRows; ++row)
        for (int column = 0; column < keptColumns; ++column)
            cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(column)] = m_cells[index(row, column)];
    m_cells = std::move(cells);
    m_columnWidths.resize(static_cast<std::size_t>(columns), DefaultColumnWidthTwips);
    m_rows = rows;
    m_columns = columns;
}

void RoundGrid::clearTexts() {
    for (GridCell& cell : m_cells)
        cell.text.clear();
}

bool RoundGrid::contains(int row, int column) const {
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
}

std::size_t RoundGrid::index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column);
}

GridCell RoundGrid::cell(int row, int column) const {
    return contains(row, column) ? m_cells[index(row, column)] : GridCell{};
}

QString RoundGrid::placeDescription(int row, int column) const {
    const QString pilot = text(row, column);
    return text(0, column) + QStringLiteral(", place ") + QString::number(row) +
           QStringLiteral(": ") + (pilot.isEmpty() ? QStringLiteral("empty") : pilot);
}

void RoundGrid::setText(int row, int column, const QString& text) {
    if (contains(row, column))
        m_cells[index(row, column)].text = text;
}

void RoundGrid::setBold(int row, int column, bool bold) {
    if (contains(row, column))
        m_cells[index(row, column)].bold = bold;
}

void RoundGrid::setCentred(int row, int column, bool centred) {
    if (contains(row, column))
        m_cells[index(row, column)].centred = centred;
}

void RoundGrid::setBackground(int row, int column, RgbColour colour) {
    if (contains(row, column))
        m_cells[index(row, column)].background = colour;
}

int RoundGrid::columnWidth(int column) const {
    return column >= 0 && column < m_columns ? m_columnWidths[static_cast<std::size_t>(column)] : 0;
}

void RoundGrid::setColumnWidth(int column, int twips) {
    if (column >= 0 && column < m_columns)
        m_columnWidths[static_cast<std::size_t>(column)] = std::max(twips, 0);
}

} // namespace rostrix
