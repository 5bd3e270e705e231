/*
 * Drives the scores and fly-off commands of rostrix-cli against a saved two-round contest of six
 * pilots. ScoredCup generates that contest and writes results CSVs, and each test runs scores or
 * fly-off on it through the sandbox. The tests then check exit codes, messages, JSON standings and
 * the files written. The helpers read a file's bytes, pull totals, ranks or one pilot's standing
 * out of the JSON, and run a Python snippet with openpyxl to read a written workbook back.
 * Imported results flow into a version-2 contest file that keeps them with the scoring settings,
 * and from there into pages, CSVs, PDFs, workbooks and fly-off draws.
 */
#include "cli/CliTestSupport.h"

#include "contest/ContestFile.h"
#include "contest/DrawReplay.h"
#include "core/DrawFingerprint.h"
#include "publish/DrawCsv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Two rounds of six pilots (P000 Lee .. P005 Lee, zone Z), saved by
// generate. With normalisation off a round score is the raw score, so the
// standings below are worked out by hand.
struct ScoredCup {
    // Declared before contest, whose initialiser calls sandbox.path; members initialise in
    // declaration order.
    CliSandbox sandbox;
    QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    CliRun generated;

    ScoredCup() {
        // The tests check generated.exitCode before using contest, since the file exists only if
        // this run succeeds.
        generated = sandbox.run({QStringLiteral("generate"), sixPilotRoster(sandbox),
                                 QStringLiteral("--save-contest"), contest});
    }

    QString csv(const QString& name, const QString& rows) const {
        return sandbox.write(name, (QStringLiteral("round,pilot,raw,penalty\n") + rows).toUtf8());
    }

    // Round 1: 900, 800, 700, 600, DNS, 500 less 50 penalty points.
    // Round 2: 500, 850, NF, 650, 400, 900 (pilots by number here).
    QString results() const {
        // Round 1 names pilots, one in lower case with an explicit 0 penalty. Round 2 uses numbers
        // 1 to 6, where number 1 is P000 Lee: the standings below give P000 500 in round 2. DNS
        // and NF count as 0.
        return csv(QStringLiteral("results.csv"),
                   QStringLiteral("1,P000 Lee,900,\n"
                                  "1,P001 Lee,800,\n"
                                  "1,p002 lee,700,0\n"
                                  "1,P003 Lee,600,\n"
                                  "1,P004 Lee,DNS,\n"
                                  "1,P005 Lee,500,50\n"
                                  "2,1,500,\n"
                                  "2,2,850,\n"
                                  "2,3,NF,\n"
                                  "2,4,650,\n"
                                  "2,5,400,\n"
                                  "2,6,900,\n"));
    }

    // Prepends in reverse, so the command line reads scores, contest, then the options.
    CliRun scores(QStringList arguments) const {
        arguments.prepend(contest);
        arguments.prepend(QStringLiteral("scores"));
        return sandbox.run(arguments);
    }
};

// Runs a Python snippet with Debian's interpreter (which sees
// python3-openpyxl) and returns what it printed.
QString runPython(const QString& script, const QStringList& arguments) {
    QProcess process;
    // -c runs the script text, and the extra arguments become sys.argv[1] onward.
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral("-c"), script} + arguments);
    // Gives up after 60 seconds and returns a text no expected output matches, so the test fails
    // instead of hanging.
    if (!process.waitForFinished(60000))
        return QStringLiteral("python did not finish");
    // Standard error is appended so a Python traceback shows in the failed expectation.
    return QString::fromUtf8(process.readAllStandardOutput()) +
           QString::fromUtf8(process.readAllStandardError());
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A missing or unreadable path gives an empty array, which differs from any non-empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// pilot -> (total, rank) of the JSON standings.
QMap<int, QPair<double, int>> totalsAndRanks(const QJsonObject& json) {
    // Keyed by pilot number, so comparing maps ignores the order of the JSON array.
    QMap<int, QPair<double, int>> found;
    for (const QJsonValue& value : json[u"standings"].toArray()) {
        const QJsonObject pilot = value.toObject();
        found.insert(pilot[u"pilot"].toInt(), {pilot[u"total"].toDouble(), pilot[u"rank"].toInt()});
    }
    return found;
}

// Returns an empty object when no standing matches, so reads from it give zero or empty values.
QJsonObject standingOf(const QJsonObject& json, int pilot) {
    for (const QJsonValue& value : json[u"standings"].toArray())
        if (value.toObject()[u"pilot"].toInt() == pilot)
            return value.toObject();
    return {};
}

} // namespace

TEST(ScoresCommandTest, ImportsResultsRanksThemAndKeepsThemInTheContestFile) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0) << cup.generated.err.toStdString();
    const QByteArray unscored = bytesOf(cup.contest);
    const QString scored = cup.sandbox.path(QStringLiteral("scored.rxc"));
    // Normalisation is off, so scores are raw; one discard and teams of two are applied, and the
    // result is written to scored.
    const CliRun run = cup.scores({QStringLiteral("--import"), cup.results(),
                                   QStringLiteral("--normalise"), QStringLiteral("off"),
                                   QStringLiteral("--discards"), QStringLiteral("1"),
                                   QStringLiteral("--teams"), QStringLiteral("2"),
                                   QStringLiteral("--out"), scored, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Contest saved to")));
    const QJsonObject json = run.json();
    // Worst round dropped, penalties never: P005 keeps 900 less 50.
    const QMap<int, QPair<double, int>> expected = {
        {0, {900, 1}}, {1, {850, 2}}, {5, {850, 2}}, {2, {700, 4}}, {3, {650, 5}}, {4, {400, 6}}};
    // Traced: P000 900/500 keeps 900; P001 800/850 keeps 850; P005 500/900 keeps 900, less 50,
    // giving 850; P002 700/NF gives 700; P003 gives 650; P004 DNS/400 gives 400. The two 850s
    // share rank 2, so the next rank is 4.
    EXPECT_EQ(totalsAndRanks(json), expected);
    EXPECT_TRUE(json[u"complete"].toBool());
    EXPECT_TRUE(json[u"missing"].toArray().isEmpty());
    const QJsonObject p5 = standingOf(json, 5);
    // P005's dropped round is round 1; rounds lists the raw 500 and 900, and penalties are
    // reported apart.
    EXPECT_EQ(p5[u"discarded"].toArray(), QJsonArray{1});
    EXPECT_EQ(p5[u"penalties"].toDouble(), 50);
    EXPECT_EQ(p5[u"rounds"].toArray(), (QJsonArray{500, 900}));
    // One team whose 1750 equals 900 plus 850, the two best pilot totals.
    const QJsonArray teams = json[u"teams"].toArray();
    ASSERT_EQ(teams.size(), 1);
    EXPECT_EQ(teams[0].toObject()[u"total"].toDouble(), 1750);

    // The contest read is untouched; the one written is version 2 and holds
    // the results and the settings: a run without options gives the same.
    EXPECT_EQ(bytesOf(cup.contest), unscored);
    // generate wrote version 1; the file scores writes with --out is version 2.
    EXPECT_TRUE(unscored.contains("\"version\": 1"));
    EXPECT_TRUE(bytesOf(scored).contains("\"version\": 2"));
    // No scoring options are given, so equal JSON shows the normalisation, discards and teams
    // settings were saved and read back.
    const CliRun again = cup.sandbox.run(
        {QStringLiteral("scores"), scored, QStringLiteral("--json")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.json(), json);
}

TEST(ScoresCommandTest, PrintsReadableStandingsProvisionalWhileResultsAreMissing) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    // Only two round-1 results, so the standings are provisional and list the missing results.
    const CliRun run = cup.scores(
        {QStringLiteral("--import"),
         cup.csv(QStringLiteral("part.csv"), QStringLiteral("1,P000 Lee,900,\n1,P001 Lee,450,\n"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Standings (provisional)"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Missing Results")));
    // The first line under the headings: rank 1, the best pilot.
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    // lines[0] is the heading, lines[1] the column heads and lines[2] the leader: P000's 900 beats
    // P001's 450.
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Rank")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("P000 Lee"))) << run.out.toStdString();
    EXPECT_TRUE(lines[2].trimmed().startsWith(QLatin1Char('1')));
}

TEST(ScoresCommandTest, RefusesUnusableRowsByLineAndWritesNothing) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    const QString bad = cup.csv(QStringLiteral("bad.csv"),
                                QStringLiteral("1,P000 Lee,900,\n"
                                               "9,P001 Lee,800,\n"      // no round 9
                                               "1,Nobody,700,\n"         // no such pilot
                                               "2,P002 Lee,-5,\n"        // negative
                                               "2,P003 Lee,600,lots\n")); // not a number
    const QString out = cup.sandbox.path(QStringLiteral("out.rxc"));
    const QString exported = cup.sandbox.path(QStringLiteral("out.csv"));
    const QByteArray before = bytesOf(cup.contest);
    const CliRun run = cup.scores({QStringLiteral("--import"), bad, QStringLiteral("--out"), out,
                                   QStringLiteral("--export"), exported});
    // One bad row fails the whole import with exit 2.
    EXPECT_EQ(run.exitCode, 2);
    for (const char* line : {"line 3", "line 4", "line 5", "line 6"})
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(line))) << line << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("line 2:")));
    EXPECT_TRUE(run.out.isEmpty());
    // Neither --out nor --export leaves a file, and the contest read keeps its bytes.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_EQ(bytesOf(cup.contest), before);
}

TEST(ScoresCommandTest, RefusesBadOptionsBeforeReadingAnything) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    // Each case gives options that must exit 2 with the stated reason; the last two name one path
    // for two outputs.
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("--class"), QStringLiteral("F9Z")}, "no class is called \"F9Z\""},
        {{QStringLiteral("--discards"), QStringLiteral("-1")}, "--discards needs a whole number"},
        {{QStringLiteral("--normalise"), QStringLiteral("maybe")}, "--normalise takes on or off"},
        {{QStringLiteral("--print"), QStringLiteral("standings")}, "--print goes with --pdf"},
        {{QStringLiteral("--pdf"), QStringLiteral("x.pdf"), QStringLiteral("--print"),
          QStringLiteral("fun")},
         "unknown printout \"fun\""},
        {{QStringLiteral("--out"), QStringLiteral("same.rxc"), QStringLiteral("--export"),
          QStringLiteral("same.rxc")},
         "same"},
        {{QStringLiteral("--html"), QStringLiteral("same.out"), QStringLiteral("--csv"),
          QStringLiteral("same.out")},
         "same"},
    };
    // SCOPED_TRACE labels any failure with the case's reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const CliRun run = cup.scores(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.reason))) << run.err.toStdString();
    }
    // Only --out may write the contest back; the results CSV may not.
    const QByteArray before = bytesOf(cup.contest);
    // Naming the contest itself as the export path is refused, and the contest keeps its bytes.
    const CliRun overContest = cup.scores({QStringLiteral("--export"), cup.contest});
    EXPECT_EQ(overContest.exitCode, 2);
    EXPECT_EQ(bytesOf(cup.contest), before);
}

TEST(ScoresCommandTest, ExportedResultsImportToTheSameStandings) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    const QString exported = cup.sandbox.path(QStringLiteral("export.csv"));
    // Exports the imported results; importing that export must rebuild identical JSON.
    const CliRun first = cup.scores({QStringLiteral("--import"), cup.results(),
                                     QStringLiteral("--export"), exported,
                                     QStringLiteral("--json")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const CliRun second =
        cup.scores({QStringLiteral("--import"), exported, QStringLiteral("--json")});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.json(), first.json());
    // Normalised per heat (the default): every heat's best has 1000.
    int thousands = 0;
    for (const QJsonValue& value : first.json()[u"standings"].toArray())
        for (const QJsonValue& score : value.toObject()[u"rounds"].toArray())
            thousands += score.toDouble() == 1000 ? 1 : 0;
    EXPECT_EQ(thousands, 4); // two rounds of two heats
}

TEST(ScoresCommandTest, WritesTheResultsPrintoutsAsPdf) {
    // Skips rather than fails when the binary was built without PDF output.
    if (!cliWritesPdf())
        GTEST_SKIP() << "rostrix-cli was built without PDF output";
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    const QString pdf = cup.sandbox.path(QStringLiteral("results.pdf"));
    const CliRun run = cup.scores({QStringLiteral("--import"), cup.results(),
                                   QStringLiteral("--teams"), QStringLiteral("3"),
                                   QStringLiteral("--pdf"), pdf, QStringLiteral("--print"),
                                   QStringLiteral("standings,rounds,teams")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("PDF saved to")));
    // Every PDF file begins with the bytes "%PDF".
    EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
}

// --html and --csv write the contest page and the draw CSV as generate
// and the window do, with the standings and each place's result once there
// are results; the CSV still reads back as the contest's draw.
TEST(ScoresCommandTest, WritesThePageAndTheDrawWithItsResults) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    const QString page = cup.sandbox.path(QStringLiteral("cup.html"));
    const QString csv = cup.sandbox.path(QStringLiteral("cup.csv"));
    // Before any result, the page has no standings section and the CSV has only the seven draw
    // columns, with CRLF line ends.
    const CliRun before = cup.scores({QStringLiteral("--html"), page, QStringLiteral("--csv"), csv});
    ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();
    EXPECT_TRUE(before.out.contains(QStringLiteral("Contest page saved to")));
    EXPECT_TRUE(before.out.contains(QStringLiteral("Draw saved as CSV to")));
    EXPECT_FALSE(bytesOf(page).contains("id=\"standings\"")) << "no result yet";
    EXPECT_TRUE(bytesOf(csv).startsWith("round,heat,place,number,pilot,frequency,zone\r\n"));

    // Imports the results and rewrites the same page and CSV paths, now with standings, teams of
    // three and per-place results.
    const CliRun run = cup.scores({QStringLiteral("--import"), cup.results(), QStringLiteral("--teams"),
                                   QStringLiteral("3"), QStringLiteral("--html"), page,
                                   QStringLiteral("--csv"), csv, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // No --out was given, so cup.contest still holds the generated draw; its draw and seed give
    // the fingerprint the page must show.
    const Contest contest = std::get<Contest>(ContestFile::load(cup.contest));
    const QString html = QString::fromUtf8(bytesOf(page));
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>Standings</h2>"))) << "every result is in";
    EXPECT_TRUE(html.contains(QStringLiteral("Team Standings")));
    EXPECT_TRUE(html.contains(QStringLiteral("<summary>Round No. 2 Scores</summary>")));
    EXPECT_TRUE(html.contains(DrawFingerprint::of(contest.drawn, DrawReplay::seedOf(contest)).text()));

    const QStringList lines =
        QString::fromUtf8(bytesOf(csv)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // 13 = the header plus 6 places in each of 2 rounds; SkipEmptyParts drops the empty piece
    // after the final CRLF.
    ASSERT_EQ(lines.size(), 1 + 2 * 6);
    EXPECT_EQ(lines.first(), QStringLiteral("round,heat,place,number,pilot,frequency,zone,result,penalty,score"));
    // P004 Lee did not start in round 1; P005 Lee has 50 penalty points.
    for (const QString& line : lines.mid(1)) {
        // Splitting on commas works here because no field of this contest holds one.
        const QStringList fields = line.split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 10) << line.toStdString();
        if (fields[0] == QStringLiteral("1") && fields[4] == QStringLiteral("P004 Lee")) {
            // fields.mid(7) is result, penalty and score: P004's DNS gives 0 penalty and a 0.0
            // score.
            EXPECT_EQ(fields.mid(7), (QStringList{QStringLiteral("DNS"), QStringLiteral("0"), QStringLiteral("0.0")}));
        }
        if (fields[0] == QStringLiteral("1") && fields[4] == QStringLiteral("P005 Lee")) {
            // P005's raw 500 and 50 penalty points sit in their own columns.
            EXPECT_EQ(fields.mid(7, 2), (QStringList{QStringLiteral("500"), QStringLiteral("50")}));
        }
        EXPECT_FALSE(fields[9].isEmpty()) << "every place has its round score";
    }
    // The three result columns do not stop the CSV from reading back as the contest's draw.
    const DrawCsvImport read = DrawCsv::read(bytesOf(csv), FrequencyRule());
    ASSERT_TRUE(read.ok()) << read.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read.drawn, contest.drawn);
}

TEST(ScoresCommandTest, WritesTheWorkbookWithTheScoreSheetFilledWithResultsAndTotals) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    const QString workbook = cup.sandbox.path(QStringLiteral("results.xlsx"));
    // Uses the scoring of the first test, raw scores with one discard, so the totals match its
    // standings.
    const CliRun run = cup.scores({QStringLiteral("--import"), cup.results(),
                                   QStringLiteral("--normalise"), QStringLiteral("off"),
                                   QStringLiteral("--discards"), QStringLiteral("1"),
                                   QStringLiteral("--xlsx"), workbook, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The Python snippet reads rows 5 to 10 of sheet SCORES, one per pilot, with columns name,
    // round 1, round 2 and total. DNS and NF show as 0, and P005's row reads 500, 900 and 850.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Workbook saved to")));
    // Name, round 1, round 2 and total of each pilot's line of the score
    // sheet, as the spreadsheet program reads them.
    const QString lines = runPython(
        QStringLiteral("import sys, openpyxl\n"
                       "ws = openpyxl.load_workbook(sys.argv[1])['SCORES']\n"
                       "for row in range(5, 11):\n"
                       "    print(';'.join(str(ws.cell(row, c).value) for c in range(1, 5)))\n"),
        {workbook});
    // The worst round dropped, P005's 50 penalty points kept: the totals of
    // the standings, not the sums of the cells.
    EXPECT_EQ(lines.trimmed().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("P000 Lee;900;500;900"),
                           QStringLiteral("P001 Lee;800;850;850"),
                           QStringLiteral("P002 Lee;700;0;700"),
                           QStringLiteral("P003 Lee;600;650;650"),
                           QStringLiteral("P004 Lee;0;400;400"),
                           QStringLiteral("P005 Lee;500;900;850")}))
        << lines.toStdString();

    // Nothing is written when the workbook cannot be.
    const QString blocked = cup.sandbox.path(QStringLiteral("no-such-folder/results.xlsx"));
    // The path sits in a folder that does not exist, so the write fails with a non-zero exit and
    // leaves no file.
    const CliRun failed = cup.scores({QStringLiteral("--xlsx"), blocked});
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(blocked));
}

TEST(ScoresCommandTest, FlyOffTakesTheTiesAtTheCutAndRanksFinalistsFirst) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    const QString scored = cup.sandbox.path(QStringLiteral("scored.rxc"));
    // Saves the results with the first test's scoring, so P001 and P005 tie on 850 behind P000's
    // 900.
    ASSERT_EQ(cup.scores({QStringLiteral("--import"), cup.results(), QStringLiteral("--normalise"),
                          QStringLiteral("off"), QStringLiteral("--discards"), QStringLiteral("1"),
                          QStringLiteral("--out"), scored})
                  .exitCode,
              0);
    const QString final = cup.sandbox.path(QStringLiteral("final.rxc"));
    // Asks for two finalists and one round, written to final.
    const CliRun flyOff = cup.sandbox.run({QStringLiteral("fly-off"), scored,
                                           QStringLiteral("--pilots"), QStringLiteral("2"),
                                           QStringLiteral("--rounds"), QStringLiteral("1"),
                                           QStringLiteral("--out"), final,
                                           QStringLiteral("--json")});
    ASSERT_EQ(flyOff.exitCode, 0) << flyOff.err.toStdString();
    // P001 and P005 share second place: both go through with P000.
    QSet<int> finalists;
    for (const QJsonValue& pilot : flyOff.json()[u"finalists"].toArray())
        finalists.insert(pilot.toInt());
    EXPECT_EQ(finalists, (QSet<int>{0, 1, 5}));
    const QJsonArray rounds = flyOff.json()[u"rounds"].toArray();
    ASSERT_EQ(rounds.size(), 1);
    EXPECT_EQ(rounds[0].toArray().size(), 1); // one heat: the frequencies all differ

    // The fly-off round is round 3 of the results; its scores start from zero.
    const QString flown = cup.csv(QStringLiteral("final.csv"),
                                  QStringLiteral("3,P001 Lee,1000,\n3,P000 Lee,800,\n"
                                                 "3,P005 Lee,600,\n"));
    // --out names the file being read, so the fly-off results are written back into final.
    const CliRun ranked = cup.sandbox.run({QStringLiteral("scores"), final,
                                           QStringLiteral("--import"), flown,
                                           QStringLiteral("--out"), final,
                                           QStringLiteral("--json")});
    ASSERT_EQ(ranked.exitCode, 0) << ranked.err.toStdString();
    const QMap<int, QPair<double, int>> totals = totalsAndRanks(ranked.json());
    // Finalists rank by fly-off score alone: 1000, 800 and 600 put P001, P000 and P005 first,
    // second and third, above every non-finalist.
    EXPECT_EQ(totals.value(1).second, 1);
    EXPECT_EQ(totals.value(0).second, 2);
    EXPECT_EQ(totals.value(5).second, 3);
    EXPECT_EQ(totals.value(2), (QPair<double, int>{700, 4})); // keeps his preliminary total

    // With fly-off results, drawing again needs --replace.
    const QStringList again = {QStringLiteral("fly-off"), final, QStringLiteral("--pilots"),
                               QStringLiteral("3"), QStringLiteral("--rounds"),
                               QStringLiteral("2")};
    // Once the fly-off has results, drawing it again without --replace exits 2 and names that
    // option.
    const CliRun refused = cup.sandbox.run(again);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--replace")));
    // With --replace, a new two-round fly-off is drawn and its output names its second round.
    const CliRun replaced = cup.sandbox.run(again + QStringList{QStringLiteral("--replace")});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_TRUE(replaced.out.contains(QStringLiteral("Fly-off round 2")));
}

TEST(ScoresCommandTest, FlyOffNeedsResultsAndItsCounts) {
    ScoredCup cup;
    ASSERT_EQ(cup.generated.exitCode, 0);
    // The contest from generate has no results yet, so fly-off refuses with exit 2.
    const CliRun noResults = cup.sandbox.run({QStringLiteral("fly-off"), cup.contest,
                                              QStringLiteral("--pilots"), QStringLiteral("3"),
                                              QStringLiteral("--rounds"), QStringLiteral("2")});
    EXPECT_EQ(noResults.exitCode, 2);
    EXPECT_TRUE(noResults.err.contains(QStringLiteral("No preliminary round has results yet.")));
    // Leaving out --pilots is refused with exit 2, and the message names the option.
    const CliRun noCount = cup.sandbox.run(
        {QStringLiteral("fly-off"), cup.contest, QStringLiteral("--rounds"), QStringLiteral("2")});
    EXPECT_EQ(noCount.exitCode, 2);
    EXPECT_TRUE(noCount.err.contains(QStringLiteral("--pilots is needed.")));
}
