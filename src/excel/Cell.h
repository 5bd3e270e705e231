#pragma once

#include "excel/CellFormat.h"

#include <QString>

namespace rostrix {

// One workbook cell: a text, a number or a formula (kept in R1C1 notation
// with absolute references), each with its format. An empty cell may still
// carry a format, as template cells with borders do.
struct Cell {
    enum class Kind { Empty, Text, Number, Formula };

    Kind kind = Kind::Empty;
    QString text; // the text, or the formula text starting with "="
    double number = 0;
    CellFormat format;

    static Cell ofText(const QString& value, const CellFormat& format = {}) {
        return {Kind::Text, value, 0, format};
    }
    static Cell ofNumber(double value, const CellFormat& format = {}) {
        return {Kind::Number, QString(), value, format};
    }
    static Cell ofFormula(const QString& formula, const CellFormat& format = {}) {
        return {Kind::Formula, formula, 0, format};
    }

    // Nothing to write: no content and no format.
    bool isBlank() const { return kind == Kind::Empty && format.isPlain(); }
    // The text a reader sees before any formula is calculated.
    QString displayText() const;

    bool operator==(const Cell&) const = default;
};

} // namespace rostrix
