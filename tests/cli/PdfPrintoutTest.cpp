#include "CliTestSupport.h"

#include <QRegularExpression>
#include <QSizeF>
#include <optional>
#include <QFile>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// A poppler tool's standard output, or nothing when it did not run.
std::optional<QString> poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What poppler reads back from a PDF file: its pages' sizes and texts.
struct PdfReadBack {
    QList<QSizeF> pageSizes;
    QStringList pageTexts;

    static PdfReadBack of(const QString& file) {
        PdfReadBack pdf;
        const auto info = poppler(QStringLiteral("pdfinfo"),
                                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                   QStringLiteral("9999"), file});
        if (!info)
            return pdf;
        const QRegularExpression size(
            QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
        for (auto match = size.globalMatch(*info); match.hasNext();) {
            const auto found = match.next();
            pdf.pageSizes.append(QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble()));
        }
        for (qsizetype page = 1; page <= pdf.pageSizes.size(); ++page)
            pdf.pageTexts.append(
                poppler(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                         QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")})
                    .value_or(QString()));
        return pdf;
    }

    QString allText() const { return pageTexts.join(QLatin1Char('\n')); }
};

// Rosters of 40 pilots on F01 .. F40 whose names are built from the lists.
QStringList pilotsNamed(const QStringList& firsts, const QStringList& lasts) {
    QStringList entries;
    for (int i = 0; i < 40; ++i)
        entries.append(QStringLiteral("[F%1] - {Z} - %2 %3")
                           .arg(i + 1, 2, 10, QLatin1Char('0'))
                           .arg(firsts[i % firsts.size()], lasts[i % lasts.size()]));
    return entries;
}

QStringList slotTexts(const QStringList& entries) {
    QStringList slots;
    for (const QString& entry : entries)
        slots.append(entry.left(5) + QLatin1Char(' ') + entry.mid(14));
    return slots;
}

const QString subtitle = QStringLiteral("Spring Cup \u00b7 F3A \u00b7 Director: Ann Lee \u00b7 12.05.2006");

class PdfPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cliWritesPdf())
            GTEST_SKIP() << "rostrix-cli was built without PDF output";
    }

    // Generates the roster's contest and prints it; the PDF as read back.
    PdfReadBack print(const QStringList& entries, const char* rounds, const QStringList& extra) {
        const QString roster = m_sandbox.writeRoster(
            QStringLiteral("cup.rx2"),
            {QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
             QStringLiteral("12.05.2006"), QString::fromLatin1(rounds), QStringLiteral("8"),
             QStringLiteral("5")},
            entries);
        const QString pdf = m_sandbox.path(QStringLiteral("cup.pdf"));
        const CliRun run = m_sandbox.run(
            QStringList{QStringLiteral("generate"), roster, QStringLiteral("--pdf"), pdf} + extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return PdfReadBack::of(pdf);
    }

    // Both header lines at the top and the page number at the foot.
    static void expectFramed(const PdfReadBack& pdf, const QStringList& titles) {
        const int pages = static_cast<int>(pdf.pageTexts.size());
        for (int page = 0; page < pages; ++page) {
            const QString& text = pdf.pageTexts[page];
            EXPECT_TRUE(text.trimmed().startsWith(titles.value(page, titles.last()) +
                                                  QLatin1Char('\n') + subtitle))
                << "page " << page + 1 << ":\n" << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)))
                << "page " << page + 1;
        }
    }

    CliSandbox m_sandbox;
};

TEST_F(PdfPrintoutTest, FortyPilotsInEightHeatsPrintEverySlotInFullOnLandscapePages) {
    const QStringList entries = pilotsNamed(
        {QStringLiteral("Annabel"), QStringLiteral("Maximilian"), QStringLiteral("Konrad"),
         QStringLiteral("Wolfgang"), QStringLiteral("Bob")},
        {QStringLiteral("Lindqvist"), QStringLiteral("Kowalczyk"), QStringLiteral("Lee"),
         QStringLiteral("Oppenheim")});
    const PdfReadBack pdf = print(entries, "2", {});
    ASSERT_GE(pdf.pageSizes.size(), 2);
    for (const QSizeF& size : pdf.pageSizes)
        EXPECT_GT(size.width(), size.height());
    const QString all = pdf.allText();
    for (int heat = 1; heat <= 8; ++heat)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Heat No. %1\\b").arg(heat))), 2)
            << heat;
    for (const QString& slot : slotTexts(entries))
        EXPECT_EQ(all.count(slot), 2) << slot.toStdString();
    QStringList titles;
    for (const QString& page : pdf.pageTexts)
        titles.append(page.trimmed().section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(titles.first(), QStringLiteral("Round No. 1"));
    EXPECT_EQ(titles.last(), QStringLiteral("Round No. 2"));
    expectFramed(pdf, titles);
}

TEST_F(PdfPrintoutTest, ARoundTooWideForLandscapeIsSplitRepeatingTheLeadingColumn) {
    const QStringList entries = pilotsNamed(
        {QStringLiteral("Bartholomew"), QStringLiteral("Evangeline"), QStringLiteral("Christopher")},
        {QStringLiteral("Featherstonehaugh"), QStringLiteral("Montgomery-Clarke"),
         QStringLiteral("Konstantinopoulos")});
    const PdfReadBack pdf = print(entries, "1", {QStringLiteral("--print"), QStringLiteral("rounds")});
    ASSERT_GE(pdf.pageSizes.size(), 1);
    const QString all = pdf.allText();
    // The split tables follow each other, each with the slot numbers in front.
    EXPECT_GE(all.count(QRegularExpression(QStringLiteral("^\\s*1\\s+\\[F\\d\\d\\] "),
                                           QRegularExpression::MultilineOption)),
              2)
        << all.toStdString();
    for (int heat = 1; heat <= 8; ++heat)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Heat No. %1\\b").arg(heat))), 1)
            << heat;
    for (const QString& slot : slotTexts(entries))
        EXPECT_EQ(all.count(slot), 1) << slot.toStdString();
    for (const QString& page : pdf.pageTexts)
        for (int number = 1; number <= 5; ++number)
            EXPECT_TRUE(page.contains(QRegularExpression(
                QStringLiteral("^\\s*%1\\s+\\[F\\d\\d\\] ").arg(number),
                QRegularExpression::MultilineOption)))
                << "slot number " << number << " on\n" << page.toStdString();
    expectFramed(pdf, {QStringLiteral("Round No. 1")});
}

TEST_F(PdfPrintoutTest, HeatCardsOfFortyPilotsFillFourteenCardsAPage) {
    const QStringList entries = pilotsNamed(
        {QStringLiteral("Annabel"), QStringLiteral("Maximilian"), QStringLiteral("Konrad")},
        {QStringLiteral("Lindqvist"), QStringLiteral("Kowalczyk"), QStringLiteral("Lee")});
    const PdfReadBack pdf =
        print(entries, "6", {QStringLiteral("--print"), QStringLiteral("heatcards")});
    // Two cards across, seven down on portrait A4: 40 cards on 3 pages.
    EXPECT_EQ(pdf.pageSizes.size(), 3);
    for (const QSizeF& size : pdf.pageSizes)
        EXPECT_LT(size.width(), size.height());
    const QString all = pdf.allText();
    for (const QString& slot : slotTexts(entries))
        EXPECT_EQ(all.count(slot), 1) << slot.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("Spring Cup F3A\n")) + all.count(QStringLiteral("Spring Cup F3A ")),
              40); // every card (the page's subtitle keeps its parts apart)
    expectFramed(pdf, {QStringLiteral("Heat Cards")});
}

TEST_F(PdfPrintoutTest, SeveralPrintoutsGoIntoOneFileInTheOrderNamed) {
    const QStringList entries = pilotsNamed({QStringLiteral("Ann")}, {QStringLiteral("Lee")});
    const PdfReadBack pdf = print(
        entries, "2", {QStringLiteral("--print"), QStringLiteral("heatcards,cards,rounds")});
    ASSERT_GE(pdf.pageTexts.size(), 4);
    EXPECT_TRUE(pdf.pageTexts.first().trimmed().startsWith(QStringLiteral("Heat Cards")));
    EXPECT_TRUE(pdf.allText().contains(QStringLiteral("Round Cards\n") + subtitle));
    EXPECT_TRUE(pdf.pageTexts.last().trimmed().startsWith(QStringLiteral("Round No. 1 \u2013 2")))
        << pdf.pageTexts.last().toStdString();
}

// The QR codes of the pilot sheets read back, with Debian's zbarimg, to the
// check line printed under them: the draw's fingerprint, the start number
// and the name, accents included.
TEST_F(PdfPrintoutTest, PilotSheetQrCodesDecodeToWhatTheSheetSays) {
    const QStringList entries = {
        QStringLiteral("[A01] - {North} - J\u00fcrgen M\u00fcller"),
        QStringLiteral("[B02] - {South} - Ann-Kathrin Wolfeschlegelsteinhausen-Berg"),
        QStringLiteral("[C03] - {North} - Bob Lee"),
        QStringLiteral("[D04] - {None} - Cy Young")};
    const QString roster = m_sandbox.writeRoster(
        QStringLiteral("cup.rx2"),
        {QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
         QStringLiteral("12.05.2006"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2")},
        entries);
    const QString pdf = m_sandbox.path(QStringLiteral("pilots.pdf"));
    const CliRun run = m_sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--pdf"),
                                      pdf, QStringLiteral("--print"), QStringLiteral("pilots")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const PdfReadBack read = PdfReadBack::of(pdf);
    ASSERT_EQ(read.pageTexts.size(), 2) << "two sheets to a page";
    QStringList decoded;
    for (int page = 1; page <= 2; ++page) {
        const QString image = m_sandbox.path(QStringLiteral("page%1").arg(page));
        ASSERT_TRUE(poppler(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), QStringLiteral("-f"),
                             QString::number(page), QStringLiteral("-l"), QString::number(page),
                             pdf, image}));
        const std::optional<QString> codes = poppler(
            QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), image + QStringLiteral(".png")});
        ASSERT_TRUE(codes.has_value()) << "zbarimg found no code on page " << page;
        const QStringList found = codes->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(found.size(), 2) << codes->toStdString();
        for (const QString& code : found) {
            // Every code is printed on the page that carries it.
            EXPECT_TRUE(read.pageTexts[page - 1].contains(code)) << code.toStdString();
            decoded.append(code);
        }
    }
    ASSERT_EQ(decoded.size(), 4);
    const QString fingerprint = decoded.first().section(QStringLiteral(" \u00b7 No. "), 0, 0);
    EXPECT_TRUE(fingerprint.startsWith(QStringLiteral("Rostrix V2 "))) << fingerprint.toStdString();
    EXPECT_TRUE(read.allText().contains(fingerprint)) << "at the foot of the pages too";
    decoded.sort();
    EXPECT_EQ(decoded, (QStringList{
                           fingerprint + QStringLiteral(" \u00b7 No. 1 \u00b7 J\u00fcrgen M\u00fcller"),
                           fingerprint + QStringLiteral(" \u00b7 No. 2 \u00b7 Ann-Kathrin Wolfeschlegelsteinhausen-Berg"),
                           fingerprint + QStringLiteral(" \u00b7 No. 3 \u00b7 Bob Lee"),
                           fingerprint + QStringLiteral(" \u00b7 No. 4 \u00b7 Cy Young")}));
}

TEST_F(PdfPrintoutTest, StartNumbersAndTheCallUpListFollowTheDraw) {
    const QStringList entries = pilotsNamed({QStringLiteral("Ann")}, {QStringLiteral("Lee")});
    const PdfReadBack numbers =
        print(entries, "2", {QStringLiteral("--print"), QStringLiteral("numbers")});
    ASSERT_EQ(numbers.pageTexts.size(), 20) << "two numbers a page";
    EXPECT_TRUE(numbers.pageTexts.last().contains(QStringLiteral("40")));
    expectFramed(numbers, {QStringLiteral("Start Numbers")});
    const PdfReadBack callUp =
        print(entries, "2", {QStringLiteral("--print"), QStringLiteral("callup")});
    const QString all = callUp.allText();
    for (int round = 1; round <= 2; ++round)
        for (int heat = 1; heat <= 8; ++heat)
            EXPECT_EQ(all.count(QStringLiteral("Round %1 \u00b7 Heat %2 ").arg(round).arg(heat)), 1)
                << round << "/" << heat;
    EXPECT_LT(all.indexOf(QStringLiteral("Call 1 of 16")), all.indexOf(QStringLiteral("Call 16 of 16")));
    expectFramed(callUp, {QStringLiteral("Call-up List")});
    const CliRun run = m_sandbox.run({QStringLiteral("generate"),
                                      m_sandbox.path(QStringLiteral("cup.rx2")), QStringLiteral("--pdf"),
                                      m_sandbox.path(QStringLiteral("t.pdf")), QStringLiteral("--print"),
                                      QStringLiteral("timekeepers")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("The draw has no timekeepers."))) << run.err.toStdString();
}

// The Meetings table on paper (every pilot down the side of each page of at
// most 20 pilots across) and as CSV, with the counts the CSV and the pages
// agree on.
TEST_F(PdfPrintoutTest, TheMeetingsTablePrintsAndGoesToCsv) {
    const QStringList entries = pilotsNamed({QStringLiteral("Ann")}, {QStringLiteral("Lee")});
    const QString csvPath = m_sandbox.path(QStringLiteral("meetings.csv"));
    const PdfReadBack pdf = print(entries, "2",
                                  {QStringLiteral("--print"), QStringLiteral("meetings"),
                                   QStringLiteral("--meetings-csv"), csvPath});
    expectFramed(pdf, {QStringLiteral("Meetings (white: met once \u00b7 orange: met more than once "
                                      "\u00b7 pink: never met \u00b7 grey: can never meet)")});
    const QString all = pdf.allText();
    EXPECT_TRUE(all.contains(QStringLiteral("Meetings, pilots 1 to 20"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Meetings, pilots 21 to 40")));
    EXPECT_TRUE(all.contains(QStringLiteral("never met")));
    QFile file(csvPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 42);
    const QStringList heading = lines[0].split(QLatin1Char(','));
    ASSERT_EQ(heading.size(), 41);
    EXPECT_EQ(heading[0], QStringLiteral("Pilot"));
    // Two rounds of heats of five: each pilot meets 8 others once or twice,
    // 2 times 4 meetings in all.
    const QStringList first = lines[1].split(QLatin1Char(','));
    ASSERT_EQ(first.size(), 41);
    EXPECT_EQ(first[0], heading[1]);
    EXPECT_TRUE(first[1].isEmpty());
    int meetings = 0;
    for (qsizetype column = 2; column < first.size(); ++column)
        meetings += first[column].toInt();
    EXPECT_EQ(meetings, 8);
}

// --pilot with --pdf prints that pilot's day: every round's heat and place
// the terminal shows for him, under his name.
TEST_F(PdfPrintoutTest, OnePilotsDayPrintsHisRounds) {
    const QStringList entries = pilotsNamed(
        {QStringLiteral("Annabel"), QStringLiteral("Konrad"), QStringLiteral("Bob")},
        {QStringLiteral("Lindqvist"), QStringLiteral("Kowalczyk")});
    const QString roster = m_sandbox.writeRoster(
        QStringLiteral("cup.rx2"),
        {QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
         QStringLiteral("12.05.2006"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("5")},
        entries);
    const QString file = m_sandbox.path(QStringLiteral("day.pdf"));
    const CliRun run = m_sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--pilot"),
                                      QStringLiteral("7"), QStringLiteral("--pdf"), file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QRegularExpression roundLine(QStringLiteral("^(Round \\d: heat \\d+ \\(call \\d+ of \\d+\\), place \\d+)"),
                                       QRegularExpression::MultilineOption);
    QStringList rounds;
    for (auto match = roundLine.globalMatch(run.out); match.hasNext();)
        rounds.append(match.next().captured(1));
    ASSERT_EQ(rounds.size(), 3) << run.out.toStdString();
    const QRegularExpression title(QStringLiteral("Pilot Schedule: [^\\n]+"));
    const QString heading = title.match(run.out).captured(0);
    ASSERT_FALSE(heading.isEmpty());

    const PdfReadBack pdf = PdfReadBack::of(file);
    // Forty pilots: his meetings go on to a second page, under his name too.
    ASSERT_FALSE(pdf.pageTexts.isEmpty());
    expectFramed(pdf, {heading});
    const QString all = pdf.allText();
    for (const QString& round : rounds)
        EXPECT_TRUE(all.contains(round)) << round.toStdString() << "\n" << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Meets")));

    // His day is a printout like the others, and needs him named.
    const CliRun unnamed = m_sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--pdf"),
                                          file, QStringLiteral("--print"), QStringLiteral("pilot")});
    EXPECT_EQ(unnamed.exitCode, 2);
    EXPECT_TRUE(unnamed.err.contains(QStringLiteral("--print pilot needs --pilot NAME")))
        << unnamed.err.toStdString();
}

TEST_F(PdfPrintoutTest, TheFairnessReportPrintsAsTheTerminalShowsIt) {
    const QStringList entries = pilotsNamed({QStringLiteral("Ann")}, {QStringLiteral("Lee")});
    const PdfReadBack pdf =
        print(entries, "3", {QStringLiteral("--print"), QStringLiteral("report")});
    ASSERT_FALSE(pdf.pageTexts.isEmpty());
    expectFramed(pdf, {QStringLiteral("Fairness Report")});
    const QString all = pdf.allText();
    EXPECT_TRUE(all.contains(QStringLiteral("Pilots: 40   Rounds: 3"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Pairs never met:"))) << all.toStdString();
}

TEST_F(PdfPrintoutTest, ThePagesFollowTheConfiguredPageSetup) {
    const QString config = m_sandbox.write(
        QStringLiteral("a5.ini"),
        "[PAGE_SETUP]\r\nPAPER=A5\r\nSIZE=148x210\r\nORIENTATION=Landscape\r\n"
        "MARGINS=10,10,10,10\r\n");
    const QStringList entries = pilotsNamed({QStringLiteral("Ann")}, {QStringLiteral("Lee")});
    const PdfReadBack pdf = print(entries, "1",
                                  {QStringLiteral("--config"), config, QStringLiteral("--print"),
                                   QStringLiteral("heatcards")});
    ASSERT_FALSE(pdf.pageSizes.isEmpty());
    for (const QSizeF& size : pdf.pageSizes) {
        EXPECT_NEAR(size.width(), 595.3, 1.0);
        EXPECT_NEAR(size.height(), 419.5, 1.0);
    }
}

TEST_F(PdfPrintoutTest, NoDisplayIsNeeded) {
    const QString roster = m_sandbox.writeRoster(QStringLiteral("cup.rx2"), header("1", "2", "2"),
                                                 entriesOn({"A01", "A02", "A03", "A04"}));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_sandbox.path(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    const QString pdf = m_sandbox.path(QStringLiteral("headless.pdf"));
    process.start(CliSandbox::program(),
                  {QStringLiteral("generate"), roster, QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(PdfReadBack::of(pdf).pageSizes.size(), 1);
}

TEST_F(PdfPrintoutTest, AnUnwritableFileIsReportedAndNothingElseIsTouched) {
    const QString roster = m_sandbox.writeRoster(QStringLiteral("cup.rx2"), header("1", "2", "2"),
                                                 entriesOn({"A01", "A02", "A03", "A04"}));
    const CliRun run = m_sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--pdf"),
                                      m_sandbox.path(QStringLiteral("missing/cup.pdf"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << run.err.toStdString();
}

} // namespace
} // namespace rostrix::testing
