#include "excel/ContestWorkbookBuilder.h"
#include "excel/ExcelTestSupport.h"
#include "excel/XlsxWorkbookWriter.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// How long LibreOffice may take to convert a workbook (its first start
// with a new profile is the slow part).
constexpr int ConvertMilliseconds = 180000;

struct ProcessRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

ProcessRun run(const QString& program, const QStringList& arguments, int milliseconds = 60000) {
    QProcess process;
    process.start(program, arguments);
    ProcessRun result;
    result.finished = process.waitForFinished(milliseconds);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}

// One printed page: its text and whether it lies across.
struct Page {
    QString text;
    bool landscape = false;
};

QList<Page> pagesOf(const QString& pdf) {
    const ProcessRun info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    static const QRegularExpression size(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+)"),
        QRegularExpression::MultilineOption);
    QList<Page> pages;
    for (auto match = size.globalMatch(info.output); match.hasNext();) {
        const auto found = match.next();
        pages.append({QString(), found.captured(1).toDouble() > found.captured(2).toDouble()});
    }
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString number = QString::number(i + 1);
        pages[i].text = run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                             QStringLiteral("-l"), number, pdf, QStringLiteral("-")})
                            .output;
    }
    return pages;
}

// 40 pilots with long names, 6 rounds of 8 heats of 5.
GeneratedContest longNamesContest() {
    GeneratedContest contest = rotatingContest(40, 6, 8, 5);
    for (int i = 0; i < 40; ++i)
        contest.pilots[i].name =
            QStringLiteral("Wilhelmina%1 Schwarzenegger").arg(i, 2, 10, QLatin1Char('0'));
    contest.pilots[0].name = QStringLiteral("MMMMMMMM WWWWWWWWWW");
    return contest;
}

} // namespace

// The exported workbook printed by LibreOffice: the heat cards of 40 pilots
// take 4 pages, a round of 8 heats one page (so one page wide), the score
// sheet of 6 rounds one page with its total and average columns.
TEST(WorkbookPdfTest, LibreOfficePrintsTheSheetsOnePageWide) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: Debian's libreoffice-calc-nogui";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "poppler-utils is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Workbook workbook = shippedTemplate();
    ExportChoices choices;
    choices.allRoundsSheet = false;
    ContestWorkbookBuilder(longNamesContest(), springCup(), choices).build(workbook);
    const QString xlsx = folder.filePath(QStringLiteral("cup.xlsx"));
    XlsxWorkbookWriter::write(workbook, xlsx);

    const ProcessRun convert =
        run(soffice,
            {QStringLiteral("--headless"), QStringLiteral("--norestore"),
             QStringLiteral("-env:UserInstallation=") +
                 QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
             folder.path(), xlsx},
            ConvertMilliseconds);
    ASSERT_TRUE(convert.finished) << "LibreOffice did not finish in time";
    ASSERT_EQ(convert.exitCode, 0);
    const QList<Page> pages = pagesOf(folder.filePath(QStringLiteral("cup.pdf")));
    ASSERT_FALSE(pages.isEmpty()) << "no PDF written";

    // Pages by sheet: the cards carry "HEAT CARD", the other sheets their
    // name in the footer.
    QList<Page> cards, scores;
    QMap<int, QList<Page>> rounds;
    static const QRegularExpression roundName(QStringLiteral("\\bROUND (\\d)\\b"));
    for (const Page& page : pages) {
        if (page.text.contains(QStringLiteral("HEAT CARD")))
            cards.append(page);
        else if (page.text.contains(QStringLiteral("SCORES")))
            scores.append(page);
        else if (const auto match = roundName.match(page.text); match.hasMatch())
            rounds[match.captured(1).toInt()].append(page);
        else
            ADD_FAILURE() << "a page of no sheet:\n" << page.text.toStdString();
    }

    ASSERT_EQ(cards.size(), 4) << "40 heat cards, ten a page";
    for (const Page& page : cards) {
        EXPECT_EQ(page.text.count(QStringLiteral("HEAT CARD")), 10);
        EXPECT_FALSE(page.landscape);
    }
    EXPECT_TRUE(cards[0].text.contains(QStringLiteral("MMMMMMMM WWWWWWWWWW")));

    ASSERT_EQ(rounds.size(), 6);
    for (auto round = rounds.cbegin(); round != rounds.cend(); ++round) {
        ASSERT_EQ(round->size(), 1) << "round " << round.key() << " on one page";
        const Page& page = round->first();
        EXPECT_TRUE(page.landscape) << "round " << round.key();
        for (int heat = 1; heat <= 8; ++heat)
            EXPECT_TRUE(page.text.contains(QStringLiteral("Heat No. %1").arg(heat)))
                << "round " << round.key() << " heat " << heat;
    }
    EXPECT_TRUE(rounds[1].first().text.contains(QStringLiteral("[A00] MMMMMMMM WWWWWWWWWW")));

    ASSERT_EQ(scores.size(), 1) << "the score sheet of 40 pilots on one page";
    for (const char* heading : {"Total", "Average", "Totals", "Wilhelmina39 Schwarzenegger"})
        EXPECT_TRUE(scores[0].text.contains(QLatin1String(heading))) << heading;
}
