#include "excel/ExportFailure.h"
#include "excel/FormulaEvaluator.h"
#include "excel/R1C1Formula.h"
#include "excel/Worksheet.h"

#include <gtest/gtest.h>

using namespace rostrix;

TEST(R1C1FormulaTest, TranslatesToAbsoluteA1References) {
    const struct {
        QString r1c1;
        QString a1;
    } cases[] = {
        {"=Sum(R5C2:R5C4)", "=SUM($B$5:$D$5)"},
        {"=(R5C5/R3C2)", "=($E$5/$B$3)"},
        {"=R15C5/COUNTIF(R5C6:R14C6,\">0\")", "=$E$15/COUNTIF($F$5:$F$14,\">0\")"},
        {"=R1C26+R1C27+R1C702+R1C703", "=$Z$1+$AA$1+$ZZ$1+$AAA$1"},
        {"=r2c3 * 2", "=$C$2*2"},
        {"=\"R1C1 \"\"as text\"\"\"", "=\"R1C1 \"\"as text\"\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R1C1Formula::toA1(c.r1c1), c.a1) << c.r1c1.toStdString();
}

TEST(R1C1FormulaTest, RejectsWhatItCannotTranslate) {
    const QStringList formulas = {"=R[1]C2", "=R1C",    "=R0C1", "=R1C16385",
                                  "=A1&B1",  "=\"open", "=R1C2!"};
    for (const QString& formula : formulas)
        EXPECT_FALSE(R1C1Formula::toA1(formula)) << formula.toStdString();
}

TEST(FormulaEvaluatorTest, CalculatesTheFormulasOfTheExport) {
    Worksheet sheet;
    sheet.setNumber(1, 1, 4);
    sheet.setNumber(1, 2, 6);
    sheet.setText(1, 3, QStringLiteral("text"));
    sheet.setText(1, 4, QStringLiteral("3"));
    sheet.setFormula(2, 1, QStringLiteral("=Sum(R1C1:R1C3)"));
    sheet.setFormula(2, 2, QStringLiteral("=(R2C1/R1C1)"));
    sheet.setNumber(3, 1, 0);
    sheet.setNumber(3, 2, -2);
    const struct {
        QString formula;
        double value;
        QString error;
    } cases[] = {
        {"=Sum(R1C1:R1C2)", 10, ""},
        {"=Sum(R1C1:R1C3)", 10, ""},   // texts do not count in a range
        {"=Sum(R1C2:R1C1)", 10, ""},   // corners in either order
        {"=Sum(R2C1:R2C2)", 12.5, ""}, // formula results count
        {"=R2C1/COUNTIF(R1C1:R3C2,\">0\")", 2.5, ""},
        {"=COUNTIF(R1C1:R3C2,\"<=0\")", 2, ""},
        {"=COUNTIF(R1C1:R1C4,\"text\")", 1, ""},
        {"=1+2*3-4/2", 5, ""},
        {"=-(1+2)*2", -6, ""},
        {"=R1C4*2", 6, ""}, // a number held as text
        {"=R9C9+1", 1, ""}, // an empty cell is 0
        {"=R1C1/R3C1", 0, "#DIV/0!"},
        {"=R1C1/COUNTIF(R9C1:R9C2,\">0\")", 0, "#DIV/0!"},
        {"=R1C1/MAX(1,COUNTIF(R9C1:R9C2,\">0\"))", 4, ""},
        {"=R2C1/MAX(1,COUNTIF(R1C1:R3C2,\">0\"))", 2.5, ""},
        {"=MAX(R1C1:R3C2)", 10, ""},
        {"=MAX(R3C1:R3C2)", 0, ""},
        {"=MAX(R9C1:R9C2)", 0, ""}, // no number at all
        {"=MAX(-3,R3C2)", -2, ""},
        {"=MAX(1,1/0)", 0, "#DIV/0!"},
        {"=R1C3*2", 0, "#VALUE!"},
        {"=Sum(R1C1,R1C2,5)", 15, ""},
        {"=Average(R1C1:R1C2)", 0, "#NAME?"},
        {"=(1+2", 0, "#NAME?"},
        {"=1 2", 0, "#NAME?"},
    };
    FormulaEvaluator evaluator(sheet);
    for (const auto& c : cases) {
        const FormulaResult result = evaluator.evaluate(c.formula);
        EXPECT_EQ(result.error, c.error) << c.formula.toStdString();
        if (c.error.isEmpty()) {
            EXPECT_DOUBLE_EQ(result.value, c.value) << c.formula.toStdString();
        }
    }
}

TEST(FormulaEvaluatorTest, ErrorsSpreadAndCirclesEnd) {
    Worksheet sheet;
    sheet.setFormula(1, 1, QStringLiteral("=1/0"));
    sheet.setFormula(1, 2, QStringLiteral("=Sum(R1C1:R1C1)+1"));
    sheet.setFormula(2, 1, QStringLiteral("=R2C2+1"));
    sheet.setFormula(2, 2, QStringLiteral("=R2C1+1"));
    FormulaEvaluator evaluator(sheet);
    EXPECT_EQ(evaluator.valueAt(1, 2).error, "#DIV/0!");
    const FormulaResult circle = evaluator.valueAt(2, 1);
    EXPECT_FALSE(circle.isError());
    EXPECT_DOUBLE_EQ(circle.value, 2);
}

TEST(FormulaEvaluatorTest, ThousandsOfSignsTakeNoStack) {
    // 20 cells of 4,000 signs each once ended the process with a stack overflow.
    Worksheet sheet(QStringLiteral("MASTER_SCORE"));
    const QString signs(4000, QLatin1Char('-'));
    sheet.setNumber(1, 21, 3);
    for (int column = 1; column <= 20; ++column)
        sheet.setFormula(1, column,
                         QStringLiteral("=") + signs + QStringLiteral("+R1C%1").arg(column + 1));
    FormulaEvaluator evaluator(sheet);
    const FormulaResult result = evaluator.valueAt(1, 1);
    EXPECT_FALSE(result.isError());
    EXPECT_DOUBLE_EQ(result.value, 3);
    EXPECT_DOUBLE_EQ(evaluator.evaluate(QStringLiteral("=-+") + signs + QStringLiteral("2")).value,
                     -2);
}

TEST(FormulaEvaluatorTest, TooDeepChainsAndParenthesesEndTheExportWithAMessage) {
    const int tooDeep = FormulaEvaluator::MaxDepth + 1;
    Worksheet chained(QStringLiteral("MASTER_SCORE"));
    for (int row = 1; row <= tooDeep; ++row)
        chained.setFormula(row, 1, QStringLiteral("=R%1C1+1").arg(row + 1));
    Worksheet nested(QStringLiteral("MASTER_HEAT"));
    nested.setFormula(2, 3, QStringLiteral("=") + QString(tooDeep, QLatin1Char('(')) +
                                QStringLiteral("1") + QString(tooDeep, QLatin1Char(')')));
    const struct {
        const Worksheet& sheet;
        int row;
        int column;
        QString description;
    } cases[] = {
        {chained, 1, 1,
         "The formula of cell R1C1 on sheet MASTER_SCORE nests cell references and parentheses "
         "more than 500 levels deep. Shorten the chain of formulas in the workbook template."},
        {nested, 2, 3,
         "The formula of cell R2C3 on sheet MASTER_HEAT nests cell references and parentheses "
         "more than 500 levels deep. Shorten the chain of formulas in the workbook template."},
    };
    for (const auto& c : cases) {
        FormulaEvaluator evaluator(c.sheet);
        try {
            evaluator.valueAt(c.row, c.column);
            ADD_FAILURE() << "no failure for " << c.description.toStdString();
        } catch (const ExportFailure& failure) {
            EXPECT_EQ(failure.error().description, c.description);
        }
    }
    // Just within the limit still calculates.
    Worksheet shorter(QStringLiteral("MASTER_SCORE"));
    for (int row = 1; row < FormulaEvaluator::MaxDepth; ++row)
        shorter.setFormula(row, 1, QStringLiteral("=R%1C1+1").arg(row + 1));
    EXPECT_DOUBLE_EQ(FormulaEvaluator(shorter).valueAt(1, 1).value, FormulaEvaluator::MaxDepth - 1);
}
