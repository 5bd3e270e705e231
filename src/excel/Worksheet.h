#pragma once

#include "excel/Cell.h"
#include "excel/SheetPrintSetup.h"
#include "excel/TextWidthMeasure.h"

#include <QString>
#include <vector>

namespace rostrix {

// One sheet of the in-memory workbook. Rows and columns are numbered from 1.
// Cells are stored row by row, each row holding its cells left to right, so
// inserting or deleting a row moves row handles only and inserting a column
// touches each row once; nothing copies the whole sheet.
class Worksheet {
public:
    // The spreadsheet's own limits; cells outside them are never stored.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    // The width, in characters, of a column whose width is not set.
    static constexpr double DefaultColumnWidth = 8.43;

    explicit Worksheet(const QString& name = QString()) : m_name(name) {}

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    const SheetPrintSetup& printSetup() const { return m_printSetup; }
    SheetPrintSetup& printSetup() { return m_printSetup; }

    // Rows and columns in store, 0 when none; the last ones may be empty
    // (rows inserted below the used area, cells cleared).
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const;

    // The cell at (row, column); an empty cell outside the stored area.
    const Cell& cell(int row, int column) const;

    // Content setters keep the cell's format. Setting the empty text leaves
    // the cell blank, as a spreadsheet does.
    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double value);
    void setFormula(int row, int column, const QString& r1c1Formula);
    void setFormat(int row, int column, const CellFormat& format);
    void setCell(int row, int column, const Cell& cell);
    // Removes contents and format.
    void clearCell(int row, int column);

    // Inserts a copy of column k at k: columns k and k+1 then both hold the
    // former column k (contents, formats, formulas, width).
    void duplicateColumn(int column);
    void deleteColumn(int column);

    // Copies count rows starting at first and inserts the copies at row
    // target, moving target and everything below down by count.
    void duplicateRows(int first, int count, int target);
    void duplicateRow(int source, int target) { duplicateRows(source, 1, target); }
    void deleteRows(int first, int count);
    void deleteRow(int row) { deleteRows(row, 1); }

    // Widths in characters and heights in points; 0 means the default.
    double columnWidth(int column) const;
    void setColumnWidth(int column, double width);
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);

    // Sets the widths of columns first..last from the text they hold,
    // measured with the workbook font's metrics; columns without text keep
    // their width.
    void fitColumns(int first, int last,
                    const TextWidthMeasure& measure = TextWidthMeasure::standard());
    void fitAllColumns(const TextWidthMeasure& measure = TextWidthMeasure::standard()) {
        fitColumns(1, columnCount(), measure);
    }
    // Widens columns first..last that are too narrow for their text; wider
    // columns keep their width.
    void widenColumns(int first, int last,
                      const TextWidthMeasure& measure = TextWidthMeasure::standard());
    // Sets every row's height from the text it holds (default when empty).
    void fitAllRows();

    // Manual page break above the given row; kept ascending. Breaks and the
    // rows repeated on every page move with inserted and deleted rows.
    void setPageBreakAbove(int row);
    const std::vector<int>& pageBreaks() const { return m_breaks; }

private:
    struct Row {
        std::vector<Cell> cells;
        double height = 0;
    };

    Cell& cellForWriting(int row, int column);
    // Puts the content (kind, text, number) of the given cell in place,
    // keeping the format the place already has.
    void setContent(int row, int column, Cell content);
    void shiftBreaks(int from, int by);
    void shiftRepeatRows(int from, int by);
    double fittedWidth(int column, const TextWidthMeasure& measure) const;

    QString m_name;
    bool m_hidden = false;
    SheetPrintSetup m_printSetup;
    std::vector<Row> m_rows;
    std::vector<double> m_widths;
    std::vector<int> m_breaks;
};

} // namespace rostrix
