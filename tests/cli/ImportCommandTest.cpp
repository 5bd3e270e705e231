#include "CliTestSupport.h"

#include "contest/ContestFile.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

Contest loaded(const QString& path) {
    const auto read = ContestFile::load(path);
    return std::holds_alternative<Contest>(read) ? std::get<Contest>(read) : Contest();
}

QByteArray csv(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace

// The CSV generate writes imports back as the same draw; the contest it
// makes prints, redraws, and says in verify that it was made elsewhere.
TEST(ImportCommandTest, ADrawWrittenAsCsvImportsBackAsTheSameContest) {
    CliSandbox sandbox;
    QStringList frequencies;
    for (int i = 0; i < 16; ++i)
        frequencies.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString roster = sandbox.writeRoster(QStringLiteral("cup.rx2"), header("6", "4", "4"),
                                               entriesOn(frequencies));
    const QString original = sandbox.path(QStringLiteral("cup.rxc"));
    const QString drawCsv = sandbox.path(QStringLiteral("cup.csv"));
    ASSERT_EQ(sandbox
                  .run({QStringLiteral("generate"), roster, QStringLiteral("--save-contest"),
                        original, QStringLiteral("--csv"), drawCsv})
                  .exitCode,
              0);
    const QString imported = sandbox.path(QStringLiteral("imported.rxc"));
    const QString page = sandbox.path(QStringLiteral("imported.html"));
    const CliRun run = sandbox.run(
        {QStringLiteral("import"), drawCsv, QStringLiteral("--contest"), QStringLiteral("Autumn Cup"),
         QStringLiteral("--director"), QStringLiteral("A. Director"), QStringLiteral("--save-contest"),
         imported, QStringLiteral("--html"), page});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral(
        "Imported 96 places: 6 rounds of 4 heats of 4 places, 16 pilots.\n"
        "The draw keeps the rules.\n")))
        << run.out.toStdString();
    const Contest before = loaded(original);
    const Contest after = loaded(imported);
    EXPECT_EQ(after.drawn, before.drawn);
    EXPECT_EQ(after.roster, before.roster);
    EXPECT_EQ(after.info.name, QStringLiteral("Autumn Cup"));
    EXPECT_EQ(after.info.director, QStringLiteral("A. Director"));
    // Older readers, which know no import step, are told the file is newer.
    QFile file(imported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"version\": 2"));
    EXPECT_TRUE(QFile::exists(page));

    const CliRun verified = sandbox.run({QStringLiteral("verify"), imported});
    EXPECT_EQ(verified.exitCode, 5);
    EXPECT_TRUE(verified.out.contains(QStringLiteral("History: imported from a CSV file")))
        << verified.out.toStdString();
    EXPECT_TRUE(verified.out.contains(QStringLiteral("made elsewhere")));
    const CliRun redrawn = sandbox.run({QStringLiteral("redraw"), imported,
                                        QStringLiteral("--from-round=4"), QStringLiteral("--out"),
                                        sandbox.path(QStringLiteral("day2.rxc"))});
    EXPECT_EQ(redrawn.exitCode, 0) << redrawn.err.toStdString();
}

// A draw made elsewhere that breaks the rules is taken, every break listed;
// a frequency named shared is no break.
TEST(ImportCommandTest, RuleBreaksAreListedAndTheDrawIsStillTaken) {
    CliSandbox sandbox;
    const QString draw = sandbox.write(
        QStringLiteral("draw.csv"),
        csv({QStringLiteral("round,heat,place,pilot,frequency,timekeeper"),
             QStringLiteral("1,1,1,Ann Lee,A01,Cy Young"), QStringLiteral("1,1,2,Bob Ray,A01,Ann Lee"),
             QStringLiteral("1,2,1,Cy Young,C03,Ann Lee"), QStringLiteral("1,2,2,Dee Fox,D04,Bob Ray"),
             QStringLiteral("2,1,1,Ann Lee,A01,"), QStringLiteral("2,1,2,Cy Young,C03,"),
             QStringLiteral("2,2,1,Dee Fox,D04,")}));
    const QString contest = sandbox.path(QStringLiteral("draw.rxc"));
    const CliRun run = sandbox.run(
        {QStringLiteral("import"), draw, QStringLiteral("--save-contest"), contest});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Imported 7 places: 2 rounds of 2 heats of 2 places, 4 pilots.\n"
                                      "The draw breaks the rules in 3 places:\n"
                                      "  Round 1, heat 1: Ann Lee and Bob Ray share frequency A01.\n"
                                      "  Round 1, heat 1: timekeeper Ann Lee flies in the heat.\n"
                                      "  Round 2: Bob Ray does not fly.\n"
                                      "Contest saved to %1.\n")
                           .arg(contest));
    EXPECT_EQ(loaded(contest).drawn.pilotCount(), 4);

    const CliRun shared = sandbox.run(
        {QStringLiteral("import"), draw, QStringLiteral("--shared-frequencies"), QStringLiteral("A01")});
    EXPECT_EQ(shared.exitCode, 0);
    EXPECT_FALSE(shared.out.contains(QStringLiteral("share frequency"))) << shared.out.toStdString();
    EXPECT_TRUE(shared.out.contains(QStringLiteral("in 2 places")));
}

// What cannot be imported is named and nothing is written.
TEST(ImportCommandTest, WhatCannotBeImportedIsNamedAndNothingIsWritten) {
    CliSandbox sandbox;
    const QString bad = sandbox.write(
        QStringLiteral("bad.csv"), csv({QStringLiteral("round,heat,place,pilot,frequency"),
                                        QStringLiteral("1,1,1,Ann Lee,A01"),
                                        QStringLiteral("1,x,2,Bob Ray,B02")}));
    const QString twice = sandbox.write(
        QStringLiteral("twice.csv"), csv({QStringLiteral("round,heat,place,pilot,frequency"),
                                          QStringLiteral("1,1,1,Ann Lee,A01"),
                                          QStringLiteral("1,2,1,Ann Lee,A01")}));
    const QString out = sandbox.path(QStringLiteral("out.rxc"));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{bad, QStringLiteral("--save-contest"), out},
         "line 3: round, heat and place must be whole numbers"},
        {{twice, QStringLiteral("--save-contest"), out}, "round 1 has one twice"},
        {{sandbox.path(QStringLiteral("none.csv"))}, "cannot read"},
        {{bad, QStringLiteral("--print"), QStringLiteral("rounds")}, "--print needs --pdf FILE"},
        {{twice, QStringLiteral("--html"), twice}, "it is the CSV file this run reads"},
        {{}, "name the CSV file to import"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QMap<QString, QByteArray> before = filesUnder(sandbox.path(QString()));
        const CliRun run = sandbox.run(QStringList{QStringLiteral("import")} + c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_EQ(filesUnder(sandbox.path(QString())), before);
    }
}
