#include "excel/ExportFailure.h"
#include "excel/Workbook.h"

#include <gtest/gtest.h>

using namespace rostrix;

namespace {

CellFormat boldFormat() {
    CellFormat format;
    format.bold = true;
    return format;
}

// A 3 x 3 sheet whose cells read "r,c", B2 bold, with widths and heights.
Worksheet grid() {
    Worksheet sheet(QStringLiteral("GRID"));
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            sheet.setText(row, column, QStringLiteral("%1,%2").arg(row).arg(column));
    sheet.setFormat(2, 2, boldFormat());
    sheet.setFormula(3, 2, QStringLiteral("=Sum(R1C2:R2C2)"));
    for (int i = 1; i <= 3; ++i) {
        sheet.setColumnWidth(i, 10 * i);
        sheet.setRowHeight(i, 15 + i);
    }
    return sheet;
}

QStringList row(const Worksheet& sheet, int number) {
    QStringList texts;
    for (int column = 1; column <= sheet.columnCount(); ++column)
        texts.append(sheet.cell(number, column).displayText());
    return texts;
}

QStringList column(const Worksheet& sheet, int number) {
    QStringList texts;
    for (int r = 1; r <= sheet.rowCount(); ++r)
        texts.append(sheet.cell(r, number).displayText());
    return texts;
}

} // namespace

TEST(WorksheetTest, DuplicateColumnCopiesContentsFormatsFormulasAndWidth) {
    Worksheet sheet = grid();
    sheet.duplicateColumn(2);
    EXPECT_EQ(row(sheet, 1), (QStringList{"1,1", "1,2", "1,2", "1,3"}));
    EXPECT_EQ(sheet.cell(2, 3), sheet.cell(2, 2));
    EXPECT_TRUE(sheet.cell(2, 3).format.bold);
    EXPECT_EQ(sheet.cell(3, 3).text, "=Sum(R1C2:R2C2)");
    EXPECT_EQ(sheet.columnWidth(2), 20);
    EXPECT_EQ(sheet.columnWidth(3), 20);
    EXPECT_EQ(sheet.columnWidth(4), 30);
    EXPECT_EQ(sheet.columnCount(), 4);
}

TEST(WorksheetTest, DuplicateRowsInsertsCopiesAndMovesTheRestDown) {
    struct Case {
        int first;
        int count;
        int target;
        QStringList firstColumn;
    };
    const QList<Case> cases = {
        {1, 1, 3, {"1,1", "2,1", "1,1", "3,1"}},
        {3, 1, 1, {"3,1", "1,1", "2,1", "3,1"}},
        // The copies are taken before insertion, also inside the range.
        {1, 2, 2, {"1,1", "1,1", "2,1", "2,1", "3,1"}},
        // Beyond the used rows: empty rows fill the gap.
        {1, 2, 6, {"1,1", "2,1", "3,1", "", "", "1,1", "2,1"}},
    };
    for (const Case& c : cases) {
        Worksheet sheet = grid();
        sheet.duplicateRows(c.first, c.count, c.target);
        EXPECT_EQ(column(sheet, 1), c.firstColumn) << c.first << "x" << c.count << "@" << c.target;
    }
    Worksheet sheet = grid();
    sheet.duplicateRow(2, 1);
    EXPECT_TRUE(sheet.cell(1, 2).format.bold);
    EXPECT_EQ(sheet.rowHeight(1), 17);
    EXPECT_EQ(sheet.rowHeight(4), 18);
}

TEST(WorksheetTest, DeleteColumnAndRowsCloseTheGap) {
    Worksheet sheet = grid();
    sheet.deleteColumn(1);
    EXPECT_EQ(row(sheet, 2), (QStringList{"2,2", "2,3"}));
    EXPECT_TRUE(sheet.cell(2, 1).format.bold);
    EXPECT_EQ(sheet.columnWidth(1), 20);
    sheet.deleteRows(1, 2);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.cell(1, 1).text, "=Sum(R1C2:R2C2)");
    EXPECT_EQ(sheet.rowHeight(1), 18);
    // Deleting past the end changes nothing.
    sheet.deleteRows(5, 3);
    sheet.deleteColumn(9);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.columnCount(), 2);
}

TEST(WorksheetTest, PageBreaksMoveWithInsertedAndDeletedRows) {
    Worksheet sheet;
    sheet.setPageBreakAbove(10);
    sheet.setPageBreakAbove(5);
    sheet.setPageBreakAbove(10);
    sheet.setPageBreakAbove(1); // above the first row: no break
    EXPECT_EQ(sheet.pageBreaks(), (std::vector<int>{5, 10}));
    sheet.duplicateRows(1, 2, 7);
    EXPECT_EQ(sheet.pageBreaks(), (std::vector<int>{5, 12}));
    sheet.deleteRows(4, 2); // the break above row 5 goes with its row
    EXPECT_EQ(sheet.pageBreaks(), (std::vector<int>{10}));
}

TEST(WorksheetTest, ClearingAndEmptyTextLeaveTheCellBlank) {
    Worksheet sheet = grid();
    sheet.setText(2, 2, QString());
    EXPECT_EQ(sheet.cell(2, 2).kind, Cell::Kind::Empty);
    EXPECT_TRUE(sheet.cell(2, 2).format.bold) << "content gone, format kept";
    sheet.clearCell(2, 2);
    EXPECT_TRUE(sheet.cell(2, 2).isBlank());
    // Places outside a sheet are never stored.
    sheet.setText(0, 1, QStringLiteral("x"));
    sheet.setText(1, 20000, QStringLiteral("x"));
    EXPECT_EQ(sheet.columnCount(), 3);
    EXPECT_TRUE(sheet.cell(-1, 2).isBlank());
}

TEST(WorksheetTest, FittingMeasuresTheLongestText) {
    Worksheet sheet;
    sheet.setText(1, 1, QStringLiteral("short"));
    sheet.setText(2, 1, QStringLiteral("a much longer text"));
    sheet.setText(1, 2, QStringLiteral("bold text"));
    sheet.setFormat(1, 2, boldFormat());
    sheet.setText(1, 3, QStringLiteral("bold text"));
    sheet.setColumnWidth(4, 7); // nothing in column D
    sheet.setText(3, 1, QStringLiteral("two\nlines"));
    sheet.setRowHeight(4, 30);
    sheet.fitAllColumns();
    sheet.fitAllRows();
    const TextWidthMeasure& measure = TextWidthMeasure::standard();
    EXPECT_DOUBLE_EQ(sheet.columnWidth(1),
                     measure.columnWidthFor(QStringLiteral("a much longer text"), CellFormat()));
    EXPECT_GT(sheet.columnWidth(2), sheet.columnWidth(3));
    EXPECT_EQ(sheet.columnWidth(4), 7);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(3), 2 * sheet.rowHeight(2));
    EXPECT_EQ(sheet.rowHeight(4), 0);

    Worksheet partly;
    partly.setText(1, 1, QStringLiteral("a long text in column A"));
    partly.setText(1, 2, QStringLiteral("a long text in column B"));
    partly.fitColumns(1, 1);
    EXPECT_GT(partly.columnWidth(1), 0);
    EXPECT_EQ(partly.columnWidth(2), 0);
}

TEST(WorksheetTest, WideningOnlyGrowsColumnsTooNarrowForTheirText) {
    Worksheet sheet;
    sheet.setText(1, 1, QStringLiteral("MMMMMMMM WWWWWWWWWW"));
    sheet.setColumnWidth(1, 10);
    sheet.setText(1, 2, QStringLiteral("ii"));
    sheet.setColumnWidth(2, 30);
    sheet.setText(1, 3, QStringLiteral("ii")); // default width, wide enough
    sheet.widenColumns(1, 3);
    EXPECT_GT(sheet.columnWidth(1), 10);
    EXPECT_EQ(sheet.columnWidth(2), 30);
    EXPECT_EQ(sheet.columnWidth(3), 0);
}

TEST(WorksheetTest, RepeatedRowsMoveWithRowsAboveAndGoWhenDeleted) {
    Worksheet sheet;
    sheet.printSetup().repeatFirstRow = 4;
    sheet.printSetup().repeatLastRow = 5;
    sheet.duplicateRows(1, 2, 1); // two rows above: 6..7
    EXPECT_EQ(sheet.printSetup().repeatFirstRow, 6);
    EXPECT_EQ(sheet.printSetup().repeatLastRow, 7);
    sheet.duplicateRow(7, 7); // inside: 6..8
    EXPECT_EQ(sheet.printSetup().repeatLastRow, 8);
    sheet.duplicateRow(1, 9); // below: unchanged
    sheet.deleteRow(1);       // above: 5..7
    EXPECT_EQ(sheet.printSetup().repeatFirstRow, 5);
    EXPECT_EQ(sheet.printSetup().repeatLastRow, 7);
    sheet.deleteRows(7, 3);
    EXPECT_FALSE(sheet.printSetup().hasRepeatRows());
}

TEST(WorkbookTest, CopiesGoInFrontAndNamesMatchWithoutCase) {
    Workbook workbook;
    workbook.appendSheet(QStringLiteral("MASTER_A")).setText(1, 1, QStringLiteral("label"));
    workbook.appendSheet(QStringLiteral("MASTER_B"));
    workbook.hideSheet(QStringLiteral("master_a"));
    Worksheet& first =
        workbook.insertCopyInFront(QStringLiteral("Master_A"), QStringLiteral("ONE"));
    first.setText(1, 1, QStringLiteral("changed"));
    workbook.insertCopyInFront(QStringLiteral("MASTER_B"), QStringLiteral("TWO"));

    EXPECT_EQ(workbook.sheetNames(), (QStringList{"TWO", "ONE", "MASTER_A", "MASTER_B"}));
    EXPECT_FALSE(workbook.find(QStringLiteral("one"))->isHidden());
    EXPECT_TRUE(workbook.find(QStringLiteral("MASTER_A"))->isHidden());
    EXPECT_EQ(workbook.find(QStringLiteral("MASTER_A"))->cell(1, 1).text, "label");
    EXPECT_EQ(workbook.indexOf(QStringLiteral("missing")), -1);
}

TEST(WorkbookTest, MissingSourceOrTakenNameFails) {
    Workbook workbook;
    workbook.appendSheet(QStringLiteral("MASTER"));
    const struct {
        QString source;
        QString name;
        QString description;
    } cases[] = {
        {"NOPE", "X", "The template has no sheet \"NOPE\"."},
        {"MASTER", "master", "A sheet named \"master\" already exists."},
    };
    for (const auto& c : cases) {
        try {
            workbook.insertCopyInFront(c.source, c.name);
            ADD_FAILURE() << "no failure for " << c.source.toStdString();
        } catch (const ExportFailure& failure) {
            EXPECT_EQ(failure.error().number, 1004);
            EXPECT_EQ(failure.error().description, c.description);
        }
    }
    EXPECT_THROW(workbook.hideSheet(QStringLiteral("gone")), ExportFailure);
    EXPECT_EQ(workbook.sheetCount(), 1);
}
