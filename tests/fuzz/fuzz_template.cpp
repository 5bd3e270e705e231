// The workbook template: the text as the export reads it, then, when it is a
// usable template, the sheets of a small contest built from it and the
// results of their formulas, as the workbook writer calculates them.
#include "FuzzInput.h"

#include "excel/ContestWorkbookBuilder.h"
#include "excel/ExportFailure.h"
#include "excel/FormulaEvaluator.h"
#include "excel/R1C1Formula.h"
#include "excel/WorkbookTemplate.h"

using namespace rostrix;

namespace {

// Three pilots, two rounds of two heats of two.
GeneratedContest smallContest() {
    GeneratedContest contest;
    contest.pilots = {{QStringLiteral("Ann Lee"), QStringLiteral("A01"), QString()},
                      {QStringLiteral("Bob Ray"), QStringLiteral("B02"), QStringLiteral("North")},
                      {QStringLiteral("Cid Moe"), QStringLiteral("A01"), QString()}};
    contest.matrix = ContestMatrix(2, 2, 2);
    contest.matrix.set(1, 1, 1, 0);
    contest.matrix.set(1, 1, 2, 1);
    contest.matrix.set(1, 2, 1, 2);
    contest.matrix.set(2, 1, 1, 2);
    contest.matrix.set(2, 2, 1, 0);
    contest.matrix.set(2, 2, 2, 1);
    return contest;
}

// Sheets past this many places are left uncalculated here: visiting every
// place of a sheet that reaches the spreadsheet's last row is the writer's
// own cost, not the reader's.
constexpr qint64 MaxPlacesCalculated = 200000;

void calculate(const Worksheet& sheet) {
    if (static_cast<qint64>(sheet.rowCount()) * sheet.columnCount() > MaxPlacesCalculated)
        return;
    FormulaEvaluator evaluator(sheet);
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        for (int column = 1; column <= sheet.columnCount(); ++column) {
            const Cell& cell = sheet.cell(row, column);
            if (cell.kind != Cell::Kind::Formula)
                continue;
            ROSTRIX_FUZZ_CHECK(R1C1Formula::toA1(cell.text).has_value());
            (void)evaluator.valueAt(row, column);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GeneratedContest contest = smallContest();
    static const ContestInfo info{QStringLiteral("Spring Cup"), QStringLiteral("F3K"),
                                  QStringLiteral("Dan Director"), QStringLiteral("2026-05-01")};
    static const ExportChoices choices;
    try {
        Workbook workbook =
            WorkbookTemplate::parse(fuzz::fileText(data, size), WorkbookTemplate::fileName());
        ContestWorkbookBuilder(contest, info, choices).build(workbook);
        for (int i = 0; i < workbook.sheetCount(); ++i)
            calculate(workbook.sheet(i));
    } catch (const ExportFailure& failure) {
        ROSTRIX_FUZZ_CHECK(!failure.error().description.isEmpty());
    }
    return 0;
}
