#include "excel/ContestWorkbookBuilder.h"
#include "excel/ExcelTestSupport.h"
#include "excel/PrintEstimate.h"
#include "excel/R1C1Formula.h"
#include "excel/XlsxWorkbookWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Reads a workbook with openpyxl (Debian's, hence /usr/bin/python3) and
// prints per sheet: name, state, row breaks and every non-empty cell with
// its stored value (formula text for formulas) and its cached result.
const char* const ReaderScript = R"PY(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
cached = openpyxl.load_workbook(sys.argv[1], data_only=True)
sheets = []
for ws in book.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            value = c.value
            if isinstance(value, (int, float)) and not isinstance(value, bool):
                value = float(value)
            cells[c.coordinate] = {"value": value, "cached": cached[ws.title][c.coordinate].value}
    fit = ws.sheet_properties.pageSetUpPr
    setup = {"orientation": ws.page_setup.orientation,
             "fit": bool(fit and fit.fitToPage),
             "wide": int(ws.page_setup.fitToWidth or 1), "tall": int(ws.page_setup.fitToHeight or 0),
             "scale": int(ws.page_setup.scale or 100),
             "titles": ws.print_title_rows or "", "left": ws.page_margins.left,
             "centered": bool(ws.print_options.horizontalCentered),
             "footer": (ws.oddFooter.left.text or "") + "|" + (ws.oddFooter.right.text or "")}
    sheets.append({"name": ws.title, "state": ws.sheet_state,
                   "breaks": [b.id for b in ws.row_breaks.brk], "cells": cells, "print": setup})
print(json.dumps(sheets))
)PY";

QJsonArray readBack(const QString& path, const QString& folder) {
    const QString script = QDir(folder).filePath(QStringLiteral("read.py"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(ReaderScript);
    file.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

QString a1(int row, int column) {
    return R1C1Formula::columnLetters(column) + QString::number(row);
}

} // namespace

TEST(XlsxReadBackTest, OpenpyxlReadsTheSheetsCellsFormulasBreaksAndPrintSettings) {
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "Debian's python3 is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Nine pilots: an odd count and enough heat cards for one page break.
    GeneratedContest contest = rotatingContest(9, 3, 3, 3);
    contest.matrix.set(1, 3, 3, EmptySlot);
    Workbook workbook = shippedTemplate();
    ContestWorkbookBuilder(contest, springCup(), ExportChoices()).build(workbook);
    const QString path = folder.filePath(QStringLiteral("Spring Cup-F3K.xlsx"));
    XlsxWorkbookWriter::write(workbook, path);

    const QJsonArray sheets = readBack(path, folder.path());
    ASSERT_EQ(sheets.size(), workbook.sheetCount());
    QStringList names;
    for (const auto& sheet : sheets)
        names.append(sheet.toObject().value(QStringLiteral("name")).toString());
    EXPECT_EQ(names, (QStringList{"ROUND 1", "ROUND 2", "ROUND 3", "ROUND_CARD", "SCORES",
                                  "HEAT_SHEET", "MASTER_ROUND", "MASTER_SCORE", "MASTER_HEAT"}));

    // Every sheet as the model holds it.
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        const Worksheet& model = workbook.sheet(i);
        const QJsonObject sheet = sheets[i].toObject();
        SCOPED_TRACE(model.name().toStdString());
        EXPECT_EQ(sheet.value(QStringLiteral("state")).toString(),
                  model.isHidden() ? QStringLiteral("hidden") : QStringLiteral("visible"));
        QList<int> breaks;
        for (const auto& id : sheet.value(QStringLiteral("breaks")).toArray())
            breaks.append(id.toInt());
        QList<int> expectedBreaks;
        for (int row : model.pageBreaks())
            expectedBreaks.append(row - 1); // a break is stored after the row above it
        EXPECT_EQ(breaks, expectedBreaks);

        const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
        int filled = 0;
        for (int row = 1; row <= model.rowCount(); ++row) {
            for (int column = 1; column <= model.columnCount(); ++column) {
                const Cell& cell = model.cell(row, column);
                if (cell.kind == Cell::Kind::Empty)
                    continue;
                ++filled;
                const QJsonValue value =
                    cells.value(a1(row, column)).toObject().value(QStringLiteral("value"));
                if (cell.kind == Cell::Kind::Number)
                    EXPECT_EQ(value.toDouble(), cell.number) << a1(row, column).toStdString();
                else if (cell.kind == Cell::Kind::Text)
                    EXPECT_EQ(value.toString(), cell.text) << a1(row, column).toStdString();
                else
                    EXPECT_EQ(value.toString(), R1C1Formula::toA1(cell.text).value_or(QString()));
            }
        }
        EXPECT_EQ(cells.size(), filled) << "no cell more, none less";

        // The print settings as the template gives them.
        const QJsonObject print = sheet.value(QStringLiteral("print")).toObject();
        const SheetPrintSetup& setup = model.printSetup();
        EXPECT_EQ(print.value(QStringLiteral("orientation")).toString(),
                  QLatin1String(PrintEstimate::printsLandscape(model) ? "landscape" : "portrait"));
        // Sheets with page breaks (the heat cards) print at the fixed scale
        // the fit gives, the others are fitted by the reader.
        const std::optional<int> scale = PrintEstimate::fixedScalePercent(model);
        EXPECT_EQ(scale.has_value(), !model.pageBreaks().empty());
        EXPECT_EQ(print.value(QStringLiteral("fit")).toBool(), !scale);
        EXPECT_EQ(print.value(QStringLiteral("scale")).toInt(), scale.value_or(100));
        if (!scale) {
            EXPECT_EQ(print.value(QStringLiteral("wide")).toInt(), setup.pagesWide);
            EXPECT_EQ(print.value(QStringLiteral("tall")).toInt(), setup.pagesTall);
        }
        EXPECT_EQ(print.value(QStringLiteral("titles")).toString(),
                  setup.hasRepeatRows()
                      ? QStringLiteral("$%1:$%2").arg(setup.repeatFirstRow).arg(setup.repeatLastRow)
                      : QString());
        EXPECT_DOUBLE_EQ(print.value(QStringLiteral("left")).toDouble(), setup.leftMargin);
        EXPECT_EQ(print.value(QStringLiteral("centered")).toBool(), setup.centerHorizontally);
    }

    // A few cells as a reader shows them.
    const auto cellOf = [&](int sheet, const char* at) {
        return sheets[sheet]
            .toObject()[QStringLiteral("cells")]
            .toObject()[QLatin1String(at)]
            .toObject();
    };
    const int scores = 4;
    const int heatCards = 5;
    const int firstRound = 0;
    EXPECT_EQ(cellOf(scores, "E5")["value"].toString(), "=SUM($B$5:$D$5)");
    EXPECT_EQ(cellOf(scores, "F5")["value"].toString(), "=($E$5/$B$3)");
    EXPECT_EQ(cellOf(scores, "E14")["value"].toString(), "=SUM($E$5:$E$13)");
    EXPECT_EQ(cellOf(scores, "F14")["value"].toString(),
              "=$E$14/MAX(1,COUNTIF($F$5:$F$13,\">0\"))");
    EXPECT_EQ(cellOf(scores, "E14")["cached"].toDouble(-1), 0);
    EXPECT_EQ(cellOf(scores, "F14")["cached"].toDouble(-1), 0) << "no error on a blank sheet";
    EXPECT_EQ(cellOf(firstRound, "B6")["value"].toString(), "[A00] First0 Last0");
    EXPECT_TRUE(cellOf(firstRound, "D8").isEmpty()) << "the empty slot stays blank";
    EXPECT_EQ(cellOf(heatCards, "B6")["value"].toString(), "R:1 | R:2 | R:3 | ");
    EXPECT_EQ(sheets[heatCards].toObject()[QStringLiteral("breaks")].toArray(), (QJsonArray{44}));
    EXPECT_EQ(
        sheets[firstRound].toObject()[QStringLiteral("print")][QStringLiteral("footer")].toString(),
        "&A|Page &P of &N");
}
