/*
 * Lays out score tables as fixed-width text. For each grid column it measures the widest cell and
 * decides whether the column holds names. Every cell is then padded to that width, left-aligned
 * for names and right-aligned otherwise, with columns joined by two spaces. Each table starts with
 * its title line.
 */
#include "cli/ScoreTablesText.h"

#include <algorithm>

namespace rostrix {

namespace {

constexpr int ColumnGap = 2;

int widestIn(const RoundGrid& grid, int column) {
    // Row 0, the header, counts toward the width, so a header longer than every value sets the
    // width.
    qsizetype widest = 0;
    for (int row = 0; row < grid.rows(); ++row)
        widest = std::max(widest, grid.text(row, column).size());
    return static_cast<int>(widest);
}

// The grid's text columns are names (left-aligned) when a body cell starts
// with a letter; numbers, ranks and marks line up on the right.
bool isNameColumn(const RoundGrid& grid, int column) {
    // The search starts at row 1 so that a header of letters does not make a number column
    // left-aligned. One body cell starting with a letter is enough to make the column a name
    // column.
    for (int row = 1; row < grid.rows(); ++row) {
        const QString text = grid.text(row, column);
        if (!text.isEmpty() && text.front().isLetter())
            return true;
    }
    return false;
}

} // namespace

QString ScoreTablesText::table(const ScoreTable& table) {
    const RoundGrid& grid = table.grid;
    QList<int> widths;
    QList<bool> names;
    for (int column = 0; column < grid.columns(); ++column) {
        widths.append(widestIn(grid, column));
        names.append(isNameColumn(grid, column));
    }
    QString text = table.title + QLatin1Char('\n');
    for (int row = 0; row < grid.rows(); ++row) {
        QString line;
        for (int column = 0; column < grid.columns(); ++column) {
            if (column > 0)
                line += QString(ColumnGap, QLatin1Char(' '));
            const QString cell = grid.text(row, column);
            // With a width of 5, a name "Ann" becomes "Ann  " and a score "12" becomes "   12".
            line += names[column] ? cell.leftJustified(widths[column])
                                  : cell.rightJustified(widths[column]);
        }
        // Padding at the end is cut off, so a left-aligned last column leaves no trailing spaces,
        // and a row of empty cells becomes an empty line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

QString ScoreTablesText::text(const std::vector<ScoreTable>& tables) {
    QStringList parts;
    for (const ScoreTable& scoreTable : tables)
        parts.append(table(scoreTable));
    // Each table already ends with a newline, so joining with another leaves one blank line
    // between tables. No tables gives an empty string.
    return parts.join(QLatin1Char('\n'));
}

} // namespace rostrix
