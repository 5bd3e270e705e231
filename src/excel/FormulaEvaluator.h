#pragma once

#include "excel/FormulaLexer.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

namespace rostrix {

class Worksheet;

// The value of a formula: a number, or an error text such as "#DIV/0!".
struct FormulaResult {
    double value = 0;
    QString error;

    bool isError() const { return !error.isEmpty(); }
};

// Calculates the formulas of one sheet so that the written file carries
// their results for readers that do not calculate. It knows what the export
// writes: numbers, absolute references, ranges, + - * /, parentheses,
// SUM(...) and COUNTIF(range, criteria).
//
// Parentheses and chains of cells referring to cells are followed to at most
// MaxDepth levels together, which keeps a hostile template from exhausting
// the stack; deeper formulas end the export with an ExportFailure.
class FormulaEvaluator {
public:
    static constexpr int MaxDepth = 500;

    explicit FormulaEvaluator(const Worksheet& sheet) : m_sheet(sheet) {}

    // The value of the cell at (row, column): its formula's result, its
    // number, a number held as text, 0 when empty, "#VALUE!" for other text.
    FormulaResult valueAt(int row, int column);

    // The result of a formula text evaluated on the sheet.
    FormulaResult evaluate(const QString& formula);

private:
    struct Parser;
    struct DepthGuard;

    FormulaResult evaluateCell(int row, int column);

    const Worksheet& m_sheet;
    QHash<qint64, FormulaResult> m_done;
    QSet<qint64> m_running;
    int m_depth = 0;
    QString m_topCell; // the cell whose value was asked for, for messages
};

} // namespace rostrix
