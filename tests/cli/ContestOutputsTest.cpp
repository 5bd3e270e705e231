#include "CliTestSupport.h"

#include "contest/ContestFile.h"
#include "contest/DrawReplay.h"
#include "core/DrawFingerprint.h"
#include "publish/DrawCsv.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Contest loaded(const QString& path) {
    const auto contest = ContestFile::load(path);
    return std::holds_alternative<Contest>(contest) ? std::get<Contest>(contest) : Contest();
}

// The draw a CSV file holds, as this program reads it back, with the rule
// breaks the reader finds in it.
void expectCsvHoldsTheDraw(const QString& csv, const Contest& contest,
                           const QStringList& breaks = {}) {
    const DrawCsvImport read = DrawCsv::read(bytesOf(csv), FrequencyRule());
    ASSERT_TRUE(read.ok()) << read.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read.breaks, breaks);
    EXPECT_EQ(read.drawn.pilots, contest.drawn.pilots);
    EXPECT_EQ(read.drawn.matrix, contest.drawn.matrix);
}

// A 16-pilot roster for six rounds of four heats of four.
QStringList sixteenPilots() {
    QStringList frequencies;
    for (int i = 0; i < 16; ++i)
        frequencies.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    return entriesOn(frequencies);
}

} // namespace

// generate and redraw write the contest page and the draw as CSV of the very
// draw they made (the one the contest file keeps), the page under that
// draw's fingerprint.
TEST(ContestOutputsTest, GenerateAndRedrawWriteThePageAndTheCsvOfTheirDraw) {
    if (!cliWritesPdf())
        GTEST_SKIP() << "rostrix-cli was built without PDF output";
    CliSandbox sandbox;
    QStringList roster = sixteenPilots();
    const QString rosterFile =
        sandbox.writeRoster(QStringLiteral("cup.rx2"), header("6", "4", "4"), roster);
    const QString contestFile = sandbox.path(QStringLiteral("cup.rxc"));
    const CliRun generated = sandbox.run(
        {QStringLiteral("generate"), rosterFile, QStringLiteral("--balanced"),
         QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--budget"),
         QStringLiteral("20000"), QStringLiteral("--save-contest"), contestFile,
         QStringLiteral("--html"), sandbox.path(QStringLiteral("cup.html")),
         QStringLiteral("--csv"), sandbox.path(QStringLiteral("cup.csv"))});
    ASSERT_EQ(generated.exitCode, 0) << generated.err.toStdString();
    EXPECT_TRUE(generated.out.contains(QStringLiteral("Contest page saved to")));
    EXPECT_TRUE(generated.out.contains(QStringLiteral("Draw saved as CSV to")));
    const Contest drawn = loaded(contestFile);
    ASSERT_EQ(drawn.rounds(), 6);
    expectCsvHoldsTheDraw(sandbox.path(QStringLiteral("cup.csv")), drawn);
    const QString page = QString::fromUtf8(bytesOf(sandbox.path(QStringLiteral("cup.html"))));
    const QString fingerprint = DrawFingerprint::of(drawn.drawn, DrawReplay::seedOf(drawn)).text();
    EXPECT_TRUE(fingerprint.contains(QStringLiteral("seed 7"))) << fingerprint.toStdString();
    EXPECT_TRUE(page.contains(fingerprint)) << fingerprint.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("P015 Lee")));

    // A pilot withdraws and a late one comes: the redrawn rounds are in the
    // page and the CSV, beside the contest written back.
    roster.removeAt(3);
    roster.append(QStringLiteral("[F40] - {Z} - Late Comer"));
    const QString lateRoster =
        sandbox.writeRoster(QStringLiteral("late.rx2"), header("6", "4", "4"), roster);
    const CliRun redrawn = sandbox.run(
        {QStringLiteral("redraw"), contestFile, QStringLiteral("--from-round=4"),
         QStringLiteral("--roster"), lateRoster, QStringLiteral("--out"), contestFile,
         QStringLiteral("--html"), sandbox.path(QStringLiteral("day2.html")),
         QStringLiteral("--csv"), sandbox.path(QStringLiteral("day2.csv")),
         QStringLiteral("--pdf"), sandbox.path(QStringLiteral("day2.pdf")),
         QStringLiteral("--print"), QStringLiteral("callup,pilots"), QStringLiteral("--json")});
    ASSERT_EQ(redrawn.exitCode, 0) << redrawn.err.toStdString();
    EXPECT_FALSE(redrawn.json().isEmpty()) << "the notes go to the error stream with --json";
    EXPECT_TRUE(redrawn.err.contains(QStringLiteral("PDF saved to"))) << redrawn.err.toStdString();
    const Contest day2 = loaded(contestFile);
    ASSERT_NE(day2.drawn.matrix, drawn.drawn.matrix);
    // Read back as a draw of its own, the rounds the withdrawn and the late
    // pilot miss are named.
    expectCsvHoldsTheDraw(sandbox.path(QStringLiteral("day2.csv")), day2,
                          {QStringLiteral("Round 1: Late Comer does not fly."),
                           QStringLiteral("Round 2: Late Comer does not fly."),
                           QStringLiteral("Round 3: Late Comer does not fly."),
                           QStringLiteral("Round 4: P003 Lee does not fly."),
                           QStringLiteral("Round 5: P003 Lee does not fly."),
                           QStringLiteral("Round 6: P003 Lee does not fly.")});
    const QString page2 = QString::fromUtf8(bytesOf(sandbox.path(QStringLiteral("day2.html"))));
    EXPECT_TRUE(page2.contains(QStringLiteral("Late Comer")));
    EXPECT_TRUE(page2.contains(DrawFingerprint::of(day2.drawn, DrawReplay::seedOf(day2)).text()));
    EXPECT_TRUE(bytesOf(sandbox.path(QStringLiteral("day2.pdf"))).startsWith("%PDF"));
}

// A run whose matrix is not complete writes none of them, and the usage
// errors of redraw's printouts are named.
TEST(ContestOutputsTest, NothingIsWrittenForAnIncompleteDrawOrABadRequest) {
    CliSandbox sandbox;
    QStringList frequencies;
    for (int i = 0; i < 201; ++i)
        frequencies.append(QStringLiteral("%1%2")
                               .arg(QLatin1Char(static_cast<char>('A' + i / 100)))
                               .arg(i % 100, 2, 10, QLatin1Char('0')));
    const QString big = sandbox.writeRoster(QStringLiteral("big.rx2"), header("2", "21", "10"),
                                            entriesOn(frequencies));
    const CliRun over = sandbox.run({QStringLiteral("generate"), big, QStringLiteral("--html"),
                                     sandbox.path(QStringLiteral("big.html")),
                                     QStringLiteral("--csv"), sandbox.path(QStringLiteral("big.csv"))});
    EXPECT_EQ(over.exitCode, 3);
    EXPECT_TRUE(over.err.contains(QStringLiteral("no paperwork made"))) << over.err.toStdString();
    EXPECT_FALSE(QFile::exists(sandbox.path(QStringLiteral("big.html"))));
    EXPECT_FALSE(QFile::exists(sandbox.path(QStringLiteral("big.csv"))));

    const QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    ASSERT_EQ(sandbox
                  .run({QStringLiteral("generate"), sixPilotRoster(sandbox),
                        QStringLiteral("--save-contest"), contest})
                  .exitCode,
              0);
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--print"), QStringLiteral("rounds")}, "--print needs --pdf FILE"},
        {{QStringLiteral("--pdf"), sandbox.path(QStringLiteral("x.pdf")), QStringLiteral("--print"),
          QStringLiteral("rounds,menu")},
         "unknown printout \"menu\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = sandbox.run(QStringList{QStringLiteral("redraw"), contest,
                                                   QStringLiteral("--from-round=2")} +
                                       c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(sandbox.path(QStringLiteral("x.pdf"))));
    }
}
