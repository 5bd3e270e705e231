#include "cli/CliTestSupport.h"
#include "excel/ExcelExporter.h"
#include "output/MatrixFileWriter.h"

#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Runs a Python snippet with Debian's interpreter (which sees python3-xlrd
// and python3-openpyxl) and returns what it printed.
QString runPython(const QString& script, const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("python did not finish");
    return QString::fromUtf8(process.readAllStandardOutput()) +
           QString::fromUtf8(process.readAllStandardError());
}

} // namespace

TEST(PaperworkTest, CardsGoIntoTheJsonAndAfterTheReadableMatrix) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    const CliRun json =
        sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                     QStringLiteral("--round-cards"), QStringLiteral("--heat-cards"),
                     QStringLiteral("--contest"), QStringLiteral("Autumn Trophy")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QString roundCards = json.json()[u"roundCards"].toString();
    const QString heatCards = json.json()[u"heatCards"].toString();
    EXPECT_TRUE(roundCards.contains(QStringLiteral("Round No. 2")));
    EXPECT_TRUE(roundCards.contains(QStringLiteral("[F06] P005 Lee")));
    EXPECT_FALSE(roundCards.contains(QLatin1Char('\r')));
    EXPECT_TRUE(heatCards.contains(QStringLiteral("Autumn Trophy")));
    EXPECT_TRUE(heatCards.contains(QStringLiteral("P003 Lee")));

    const CliRun text =
        sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--round-cards"),
                     QStringLiteral("--contest"), QStringLiteral("Autumn Trophy")});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.endsWith(roundCards)) << text.out.toStdString();
}

TEST(PaperworkTest, SavesTheMatrixFileWithTheHeatCardsBeside) {
    CliSandbox sandbox;
    const QString matrixFile = sandbox.path(QStringLiteral("Spring Cup-Open-Matrix.txt"));
    const CliRun run = sandbox.run({QStringLiteral("generate"), sixPilotRoster(sandbox),
                                    QStringLiteral("--save-matrix"), matrixFile});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile matrix(matrixFile);
    ASSERT_TRUE(matrix.open(QIODevice::ReadOnly));
    const QByteArray matrixText = matrix.readAll();
    EXPECT_TRUE(matrixText.contains("Round No. 1"));
    EXPECT_TRUE(matrixText.endsWith("\r\n"));
    EXPECT_TRUE(matrixText.contains("[A01] P000 Lee"));
    QFile heatCards(MatrixFileWriter::heatCardFileName(matrixFile));
    EXPECT_EQ(QFileInfo(heatCards).fileName(), QStringLiteral("Spring Cup-Open-Heat Card.txt"));
    ASSERT_TRUE(heatCards.open(QIODevice::ReadOnly));
    EXPECT_TRUE(heatCards.readAll().contains("P005 Lee"));

    const CliRun nowhere = sandbox.run(
        {QStringLiteral("generate"), sixPilotRoster(sandbox), QStringLiteral("--save-matrix"),
         sandbox.path(QStringLiteral("no/such/folder/x-Matrix.txt"))});
    EXPECT_EQ(nowhere.exitCode, 2);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("cannot save the matrix to")))
        << nowhere.err.toStdString();
}

TEST(PaperworkTest, WorksheetReadsBackWithAReaderWeDidNotWrite) {
    CliSandbox sandbox;
    const QString sheet = sandbox.path(QStringLiteral("matrix.xls"));
    const CliRun run = sandbox.run({QStringLiteral("generate"), sixPilotRoster(sandbox),
                                    QStringLiteral("--worksheet"), sheet});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString cells = runPython(
        QStringLiteral("import sys, xlrd\n"
                       "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                       "for r in range(s.nrows):\n"
                       "    print('|'.join(str(s.cell_value(r, c)) for c in range(s.ncols)))\n"),
        {sheet});
    // Round 1 of the six-pilot contest: heat 1 = 5, 3, 1 and heat 2 = 4, 2, 0.
    const QString expected = QStringLiteral("Round No. 1|\n"
                                            "Heat No. 1|Heat No. 2\n"
                                            "[F06] P005 Lee|[E05] P004 Lee\n"
                                            "[D04] P003 Lee|[C03] P002 Lee\n"
                                            "[B02] P001 Lee|[A01] P000 Lee\n"
                                            "|\n"
                                            "Round No. 2|\n"
                                            "Heat No. 1|Heat No. 2\n"
                                            "[A01] P000 Lee|[B02] P001 Lee\n"
                                            "[D04] P003 Lee|[C03] P002 Lee\n"
                                            "[E05] P004 Lee|[F06] P005 Lee\n");
    EXPECT_EQ(cells, expected);
}

TEST(PaperworkTest, WorksheetTooLargeForTheFormatIsRefusedWithNoFile) {
    struct Case {
        QString rounds, heats, contestants, expected;
    };
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("257"), QStringLiteral("1"),
         QStringLiteral("needs 257 columns and 3 rows")},
        // Heats of one never repeat a meeting, so every round is placed.
        {QStringLiteral("16385"), QStringLiteral("6"), QStringLiteral("1"),
         QStringLiteral("needs 6 columns and 65539 rows")},
    };
    for (const Case& c : cases) {
        CliSandbox sandbox;
        const QString sheet = sandbox.path(QStringLiteral("matrix.xls"));
        const CliRun run = sandbox.run(
            {QStringLiteral("generate"), sixPilotRoster(sandbox), QStringLiteral("--rounds"),
             c.rounds, QStringLiteral("--heats"), c.heats, QStringLiteral("--contestants"),
             c.contestants, QStringLiteral("--max-iterations"), QStringLiteral("32767"),
             QStringLiteral("--worksheet"), sheet});
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.expected)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("at most 256 columns and 65536 rows")));
        EXPECT_FALSE(QFileInfo::exists(sheet));
    }
}

TEST(PaperworkTest, WorkbookSheetsFollowTheSheetsOption) {
    CliSandbox sandbox;
    const QString workbook = sandbox.path(QStringLiteral("cup.xlsx"));
    const CliRun run =
        sandbox.run({QStringLiteral("generate"), sixPilotRoster(sandbox), QStringLiteral("--xlsx"),
                     workbook, QStringLiteral("--sheets"), QStringLiteral("rounds,scores")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString visible =
        runPython(QStringLiteral("import sys, openpyxl\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(','.join(ws.title for ws in wb.worksheets "
                                 "if ws.sheet_state == 'visible'))\n"),
                  {workbook});
    EXPECT_EQ(visible.trimmed(), QStringLiteral("ROUND 1,ROUND 2,SCORES"));
}

TEST(PaperworkTest, NoSheetChosenGivesTheMessageAndNoFile) {
    CliSandbox sandbox;
    const QString workbook = sandbox.path(QStringLiteral("none.xlsx"));
    const CliRun run =
        sandbox.run({QStringLiteral("generate"), sixPilotRoster(sandbox), QStringLiteral("--xlsx"),
                     workbook, QStringLiteral("--sheets="), QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(ExcelExporter::noSheetChosenText())) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(workbook));
}
