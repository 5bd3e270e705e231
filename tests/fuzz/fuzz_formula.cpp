// Formulas as the workbook writer calculates them: each line of the input is
// one cell of a sheet eight columns wide (a formula starting with "=", a
// number, or a text), so formulas can refer to each other; every cell's
// value is calculated, and the first line also as a free-standing formula.
#include "FuzzInput.h"

#include "excel/ExportFailure.h"
#include "excel/FormulaEvaluator.h"
#include "excel/R1C1Formula.h"
#include "excel/Worksheet.h"

using namespace rostrix;

namespace {

constexpr int Columns = 8;
constexpr qsizetype MaxCells = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = fuzz::typedText(data, size).split(QLatin1Char('\n'));
    Worksheet sheet;
    for (qsizetype i = 0; i < lines.size() && i < MaxCells; ++i) {
        const int row = static_cast<int>(i / Columns) + 1;
        const int column = static_cast<int>(i % Columns) + 1;
        const QString& line = lines[i];
        bool isNumber = false;
        const double number = line.toDouble(&isNumber);
        // Only formulas the writer can put in a file reach the calculation.
        if (line.startsWith(QLatin1Char('=')) && R1C1Formula::toA1(line))
            sheet.setFormula(row, column, line);
        else if (isNumber)
            sheet.setNumber(row, column, number);
        else
            sheet.setText(row, column, line);
    }
    // A formula the writer refuses ends its export with a message.
    try {
        FormulaEvaluator evaluator(sheet);
        for (int row = 1; row <= sheet.rowCount(); ++row)
            for (int column = 1; column <= sheet.columnCount(); ++column)
                (void)evaluator.valueAt(row, column);
        if (!lines.isEmpty())
            (void)FormulaEvaluator(sheet).evaluate(lines.first());
    } catch (const ExportFailure& failure) {
        ROSTRIX_FUZZ_CHECK(!failure.error().description.isEmpty());
    }
    return 0;
}
