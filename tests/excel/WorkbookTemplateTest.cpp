#include "excel/WorkbookTemplate.h"

#include "excel/ExcelTestSupport.h"
#include "excel/ExportFailure.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

const QString MinimalSheets =
    QStringLiteral("sheet MASTER_ROUND\nsheet MASTER_SCORE\nsheet MASTER_HEAT\n");

FileError parseFailure(const QString& text) {
    try {
        WorkbookTemplate::parse(text, QStringLiteral("t.txt"));
    } catch (const ExportFailure& failure) {
        return failure.error();
    }
    return {};
}

} // namespace

TEST(WorkbookTemplateTest, ShippedTemplateHoldsTheCellsTheExportReliesOn) {
    const Workbook workbook = shippedTemplate();
    EXPECT_EQ(workbook.sheetNames(), (QStringList{"MASTER_ROUND", "MASTER_SCORE", "MASTER_HEAT"}));
    const Worksheet& round = *workbook.find(QStringLiteral("MASTER_ROUND"));
    EXPECT_FALSE(round.cell(5, 2).displayText().isEmpty());
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(round.cell(row, 2).displayText().isEmpty()) << "B" << row << " is filled in";
    const Worksheet& score = *workbook.find(QStringLiteral("MASTER_SCORE"));
    EXPECT_EQ(score.cell(4, 3).displayText(), "Total");
    EXPECT_EQ(score.cell(4, 4).displayText(), "Average");
    EXPECT_EQ(score.cell(6, 1).displayText(), "Totals");
    EXPECT_EQ(score.cell(5, 4).format.numberFormat, "0.00");
    const Worksheet& heat = *workbook.find(QStringLiteral("MASTER_HEAT"));
    EXPECT_EQ(heat.cell(1, 2).displayText(), heat.cell(1, 8).displayText());
    EXPECT_EQ(heat.rowCount(), 7);
}

TEST(WorkbookTemplateTest, ReadsStylesValuesAndSheetSettings) {
    const Workbook workbook = WorkbookTemplate::parse(
        QStringLiteral("# comment\r\n"
                       "style h bold italic wrap size=14 align=right border=medium fill=#FF0080 "
                       "numformat=\"0.0\"\r\n"
                       "sheet master_round landscape\r\n"
                       "width C 12.5\n"
                       "height 4 30\n"
                       "cell A1 h \"Say \\\"hi\\\" \\\\ there\"\n"
                       "cell B1:C2 - 42\n"
                       "cell D1 - =Sum(R1C2:R1C3) / 2\n"
                       "cell E1 h\n"
                       "break 20\n"
                       "sheet MASTER_SCORE hidden\n"
                       "sheet MASTER_HEAT\n"),
        QStringLiteral("t.txt"));
    const Worksheet& sheet = workbook.sheet(0);
    EXPECT_EQ(sheet.printSetup().orientation, SheetPrintSetup::Orientation::Landscape);
    EXPECT_TRUE(workbook.sheet(1).isHidden());
    EXPECT_EQ(sheet.columnWidth(3), 12.5);
    EXPECT_EQ(sheet.rowHeight(4), 30);
    EXPECT_EQ(sheet.cell(1, 1).text, "Say \"hi\" \\ there");
    CellFormat expected;
    expected.bold = expected.italic = expected.wrap = true;
    expected.fontSize = 14;
    expected.align = CellFormat::Align::Right;
    expected.border = CellFormat::Border::Medium;
    expected.fillColor = 0xFF0080;
    expected.numberFormat = QStringLiteral("0.0");
    EXPECT_EQ(sheet.cell(1, 1).format, expected);
    for (int row = 1; row <= 2; ++row)
        for (int column = 2; column <= 3; ++column)
            EXPECT_EQ(sheet.cell(row, column), Cell::ofNumber(42));
    EXPECT_EQ(sheet.cell(1, 4), Cell::ofFormula(QStringLiteral("=Sum(R1C2:R1C3) / 2")));
    EXPECT_EQ(sheet.cell(1, 5).kind, Cell::Kind::Empty);
    EXPECT_EQ(sheet.cell(1, 5).format, expected);
    EXPECT_EQ(sheet.pageBreaks(), std::vector<int>{20});
}

TEST(WorkbookTemplateTest, ReadsPrintSettingsIntoTheSheetsPageSetUp) {
    const Workbook workbook =
        WorkbookTemplate::parse(QStringLiteral("sheet MASTER_ROUND\n"
                                               "print auto\n"
                                               "paper letter\n"
                                               "fit 1 0\n"
                                               "repeat 4:5\n"
                                               "margins 0.5 2.54cm 12.7mm 1in\n"
                                               "center horizontal vertical\n"
                                               "order across\n"
                                               "header \"&CSpring &A\"\n"
                                               "footer \"&RPage &P of &N\"\n"
                                               "sheet MASTER_SCORE landscape\n"
                                               "repeat 4\n"
                                               "sheet MASTER_HEAT landscape\n"
                                               "print portrait\n"
                                               "center vertical\n"),
                                QStringLiteral("t.txt"));
    SheetPrintSetup round;
    round.orientation = SheetPrintSetup::Orientation::Auto;
    round.paper = SheetPrintSetup::Paper::Letter;
    round.fitToPages = true;
    round.pagesWide = 1;
    round.pagesTall = 0;
    round.repeatFirstRow = 4;
    round.repeatLastRow = 5;
    round.leftMargin = 0.5;
    round.rightMargin = 1;
    round.topMargin = 0.5;
    round.bottomMargin = 1;
    round.centerHorizontally = round.centerVertically = true;
    round.printAcross = true;
    round.header = QStringLiteral("&CSpring &A");
    round.footer = QStringLiteral("&RPage &P of &N");
    const SheetPrintSetup& read = workbook.sheet(0).printSetup();
    EXPECT_EQ(read.orientation, round.orientation);
    EXPECT_EQ(read.fitToPages, true);
    EXPECT_NEAR(read.rightMargin, 1, 1e-9);
    EXPECT_NEAR(read.topMargin, 0.5, 1e-9);
    round.rightMargin = read.rightMargin;
    round.topMargin = read.topMargin;
    EXPECT_EQ(read, round);

    SheetPrintSetup score;
    score.orientation = SheetPrintSetup::Orientation::Landscape;
    score.repeatFirstRow = score.repeatLastRow = 4;
    EXPECT_EQ(workbook.sheet(1).printSetup(), score);
    // A later instruction overrides the sheet line's option.
    EXPECT_EQ(workbook.sheet(2).printSetup().orientation, SheetPrintSetup::Orientation::Portrait);
    EXPECT_TRUE(workbook.sheet(2).printSetup().centerVertically);
    EXPECT_FALSE(workbook.sheet(2).printSetup().centerHorizontally);

    // The shipped template prints every sheet one page wide, repeats the
    // heading rows of the round and score sheets and prints cards upright.
    const Workbook shipped = shippedTemplate();
    for (const QString& name : WorkbookTemplate::requiredSheets()) {
        const SheetPrintSetup& setup = shipped.find(name)->printSetup();
        EXPECT_TRUE(setup.fitToPages && setup.pagesWide == 1 && setup.pagesTall == 0)
            << name.toStdString();
    }
    EXPECT_EQ(shipped.find(QStringLiteral("MASTER_ROUND"))->printSetup().repeatFirstRow, 5);
    EXPECT_EQ(shipped.find(QStringLiteral("MASTER_SCORE"))->printSetup().repeatFirstRow, 4);
    EXPECT_EQ(shipped.find(QStringLiteral("MASTER_HEAT"))->printSetup().orientation,
              SheetPrintSetup::Orientation::Portrait);
}

TEST(WorkbookTemplateTest, MalformedLinesNameTheLineAndTheProblem) {
    const struct {
        QString text;
        QString description;
    } cases[] = {
        {"cell A1 - \"x\"\n",
         "The workbook template t.txt, line 1: a \"sheet\" line must come first."},
        {"sheet MASTER_ROUND\n\nfrobnicate\n",
         "The workbook template t.txt, line 3: unknown command \"frobnicate\"."},
        {"sheet MASTER_ROUND\ncell 5A - 1\n",
         "The workbook template t.txt, line 2: \"5A\" is not a cell such as B5."},
        {"sheet MASTER_ROUND\ncell A1 nostyle\n",
         "The workbook template t.txt, line 2: unknown style \"nostyle\"."},
        {"sheet MASTER_ROUND\ncell A1 - \"open\n",
         "The workbook template t.txt, line 2: a quoted text is not closed."},
        {"sheet MASTER_ROUND\ncell A1 - =R[1]C1\n",
         "The workbook template t.txt, line 2: the formula =R[1]C1 uses what the export cannot "
         "write (use absolute references such as R5C2)."},
        {"sheet MASTER_ROUND\nwidth B 300\n",
         "The workbook template t.txt, line 2: width must be a number from 0 to 255, not "
         "\"300\"."},
        {"sheet MASTER_ROUND\nheight 70000x 12\n",
         "The workbook template t.txt, line 2: row must be a whole number from 1 to 1000, not "
         "\"70000x\"."},
        // Far corners would make every filled copy as large as a whole sheet.
        {"sheet MASTER_ROUND\ncell XFD1048576 - 1\n",
         "The workbook template t.txt, line 2: cell XFD1048576 lies outside the template area "
         "A1:CV1000."},
        {"sheet MASTER_ROUND\ncell XFD1:XFD10000 -\n",
         "The workbook template t.txt, line 2: cell XFD1 lies outside the template area "
         "A1:CV1000."},
        {"sheet MASTER_ROUND\ncell A1:CV1001 -\n",
         "The workbook template t.txt, line 2: cell CV1001 lies outside the template area "
         "A1:CV1000."},
        {"sheet MASTER_ROUND\nwidth CW 10\n",
         "The workbook template t.txt, line 2: column CW lies outside the template area "
         "A1:CV1000."},
        {"sheet MASTER_ROUND\nheight 1001 12\n",
         "The workbook template t.txt, line 2: row must be a whole number from 1 to 1000, not "
         "\"1001\"."},
        {"style s size=big\n",
         "The workbook template t.txt, line 1: size must be a number from 1 to 409, not \"big\"."},
        {"style s size=nan\n",
         "The workbook template t.txt, line 1: size must be a number from 1 to 409, not \"nan\"."},
        {"sheet MASTER_ROUND\nwidth B NaN\n",
         "The workbook template t.txt, line 2: width must be a number from 0 to 255, not "
         "\"NaN\"."},
        {"sheet MASTER_ROUND\nsheet master_round\n",
         "The workbook template t.txt, line 2: the sheet \"master_round\" is described twice."},
        {"sheet BAD:NAME\n", "The workbook template t.txt, line 1: \"BAD:NAME\" is not a usable "
                             "sheet name."},
        {"sheet MASTER_ROUND\ncell A1:C1:D1 -\n",
         "The workbook template t.txt, line 2: \"A1:C1:D1\" is not a cell or range."},
        {"sheet MASTER_ROUND\ncell C1:A1 -\n",
         "The workbook template t.txt, line 2: the range C1:A1 is reversed or too large."},
        {"sheet MASTER_ROUND\nsheet MASTER_SCORE\n",
         "The workbook template t.txt has no sheet MASTER_HEAT."},
        // Print settings.
        {"print landscape\n", "The workbook template t.txt, line 1: a \"sheet\" line must come "
                              "first."},
        {"sheet MASTER_ROUND\nprint sideways\n",
         "The workbook template t.txt, line 2: expected print landscape, portrait or auto."},
        {"sheet MASTER_ROUND\npaper a3\n",
         "The workbook template t.txt, line 2: expected paper a4 or letter."},
        {"sheet MASTER_ROUND\n\nfit 1\n",
         "The workbook template t.txt, line 3: expected fit WIDE TALL (pages, 0 for any number)."},
        {"sheet MASTER_ROUND\nfit -1 0\n",
         "The workbook template t.txt, line 2: WIDE must be a whole number from 0 to 32767, not "
         "\"-1\"."},
        {"sheet MASTER_ROUND\nfit 0 0\n",
         "The workbook template t.txt, line 2: fit needs a number of pages across or down."},
        {"sheet MASTER_ROUND\nrepeat 5:4\n",
         "The workbook template t.txt, line 2: the rows 5:4 are reversed."},
        {"sheet MASTER_ROUND\nrepeat A\n",
         "The workbook template t.txt, line 2: row must be a whole number from 1 to 1048576, not "
         "\"A\"."},
        {"sheet MASTER_ROUND\nmargins 1 1 1\n",
         "The workbook template t.txt, line 2: expected margins LEFT RIGHT TOP BOTTOM."},
        {"sheet MASTER_ROUND\nmargins 1 1 1 3ft\n",
         "The workbook template t.txt, line 2: a margin must be from 0 to 10 inches (25.4cm), not "
         "\"3ft\"."},
        {"sheet MASTER_ROUND\nmargins 30cm 1 1 1\n",
         "The workbook template t.txt, line 2: a margin must be from 0 to 10 inches (25.4cm), not "
         "\"30cm\"."},
        {"sheet MASTER_ROUND\ncenter middle\n",
         "The workbook template t.txt, line 2: expected center horizontal, vertical or both."},
        {"sheet MASTER_ROUND\norder sideways\n",
         "The workbook template t.txt, line 2: expected order across or down."},
        {"sheet MASTER_ROUND\nfooter Page\n",
         "The workbook template t.txt, line 2: expected footer \"TEXT\"."},
        {"sheet MASTER_ROUND\nheader \"" + QString(256, QLatin1Char('x')) + "\"\n",
         "The workbook template t.txt, line 2: a header or footer is too long (at most 255 "
         "characters, fewer when they are not plain letters)."},
        {"sheet MASTER_ROUND\nfooter \"" + QString(128, QChar(0xe9)) + "\"\n",
         "The workbook template t.txt, line 2: a header or footer is too long (at most 255 "
         "characters, fewer when they are not plain letters)."},
    };
    for (const auto& c : cases) {
        const FileError error = parseFailure(c.text);
        EXPECT_EQ(error.number, 1) << c.text.toStdString();
        EXPECT_EQ(error.description, c.description) << c.text.toStdString();
    }
}

TEST(WorkbookTemplateTest, MissingOrUnreadableFileGivesTheFileError) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = WorkbookTemplate::pathIn(folder.path());
    try {
        WorkbookTemplate::load(missing);
        FAIL() << "a missing template loaded";
    } catch (const ExportFailure& failure) {
        EXPECT_EQ(failure.error(), (FileError{53, QStringLiteral("File not found: ") + missing}));
    }
    // A folder where the file should be.
    ASSERT_TRUE(QDir(folder.path()).mkdir(WorkbookTemplate::fileName()));
    EXPECT_THROW(WorkbookTemplate::load(missing), ExportFailure);
    EXPECT_EQ(WorkbookTemplate::pathIn(QStringLiteral("/opt/rostrix")),
              "/opt/rostrix/rx2-template.txt");
    EXPECT_NO_THROW(WorkbookTemplate::parse(MinimalSheets, QStringLiteral("t.txt")));
}
