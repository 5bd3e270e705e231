/*
 * Drives the tool's generate command end to end through CliSandbox. Each test writes a roster,
 * either in the V2 format through writeRoster and header or as raw text through write, then runs
 * the tool and checks its exit code, its stderr and the JSON or text on stdout. Exit code 0 marks
 * a finished draw, 2 input the tool refuses, and 3 a draw stopped at the iteration limit. Several
 * tests pin exact matrices, so the same roster and options must always give the same draw.
 * Settings given by --config supply the iteration limit and the usable, no-fly and shared
 * frequencies, and command-line options override them.
 */
#include "cli/CliTestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace rostrix::testing;

namespace {

// Builds a JSON array of ints for exact comparison with arrays in the output.
QJsonArray intArray(std::initializer_list<int> values) {
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

// matrix[r][h] as a list of slot arrays
QJsonArray heatsOf(std::initializer_list<std::initializer_list<int>> heats) {
    // Each heat's places become one inner array, so a call yields one round. Wrapping several
    // calls in a QJsonArray gives the whole matrix.
    QJsonArray array;
    for (const auto& heat : heats)
        array.append(intArray(heat));
    return array;
}

} // namespace

TEST(GenerateCommandTest, SixPilotRoundsAsJson) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "9"),
                                               entriesOn(sixFrequencies()));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    // The exact matrix and iteration counts pin the draw. iterations holds one count per round,
    // and largestIterations is their maximum (8 of 6 and 8).
    EXPECT_EQ(json[u"matrix"].toArray(),
              (QJsonArray{heatsOf({{5, 3, 1}, {4, 2, 0}}), heatsOf({{0, 3, 4}, {1, 2, 5}})}));
    EXPECT_EQ(json[u"iterations"].toArray(), intArray({6, 8}));
    EXPECT_EQ(json[u"largestIterations"].toInt(), 8);
    EXPECT_EQ(json[u"rounds"].toInt(), 2);
    EXPECT_EQ(json[u"heats"].toInt(), 2);
    EXPECT_EQ(json[u"contestants"].toInt(), 3); // from the pilots, not the file's 9
    // 200 is the limit reported when neither --max-iterations nor a settings file sets one.
    EXPECT_EQ(json[u"maxIterations"].toInt(), 200);
    EXPECT_EQ(json[u"conflictBoundary"].toInt(), 0);
    EXPECT_EQ(json[u"minimumHeats"].toInt(), 0);
    EXPECT_TRUE(json[u"complete"].toBool());
    EXPECT_EQ(json[u"status"].toString(),
              QStringLiteral("Matrix generated sucessfully.   Largest No. of Iterations:: 8"));
    // The sixth pilot keeps its roster name, its frequency F06 and its zone Z.
    const QJsonArray pilots = json[u"pilots"].toArray();
    ASSERT_EQ(pilots.size(), 6);
    EXPECT_EQ(pilots[5].toObject(),
              (QJsonObject{{QStringLiteral("name"), QStringLiteral("P005 Lee")},
                           {QStringLiteral("frequency"), QStringLiteral("F06")},
                           {QStringLiteral("zone"), QStringLiteral("Z")}}));
}

// The two pilots share A01 and so can never share a heat. Each heat holds one of them, and the
// tool reports a minimum of 2 heats.
TEST(GenerateCommandTest, TwoPilotConflictRoundsAsJson) {
    CliSandbox sandbox;
    const QString roster =
        sandbox.writeRoster(QStringLiteral("two.rx2"), header("2", "2", "1"),
                            entriesOn({QStringLiteral("A01"), QStringLiteral("A01")}));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json[u"matrix"].toArray(), (QJsonArray{heatsOf({{1}, {0}}), heatsOf({{0}, {1}})}));
    EXPECT_EQ(json[u"conflictBoundary"].toInt(), 1);
    EXPECT_EQ(json[u"minimumHeats"].toInt(), 2);
}

// Two pilots share A01 and eight fly on B02 to B09. Three heats of 4 give 12 places for 10 pilots,
// so the last heat ends in two empty places (-1), and the A01 pilots 0 and 1 land in different
// heats.
TEST(GenerateCommandTest, TenPilotsComeOutInUnevenHeats) {
    CliSandbox sandbox;
    QStringList frequencies = {QStringLiteral("A01"), QStringLiteral("A01")};
    // i from 2 to 9 gives B02 to B09, so these eight frequencies differ from each other and from
    // A01.
    for (int i = 2; i <= 9; ++i)
        frequencies.append(QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString roster = sandbox.writeRoster(QStringLiteral("ten.rx2"), header("1", "3", "4"),
                                               entriesOn(frequencies));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One round: an array holding the round's heats. The element is named a
    // QJsonValue, or QJsonArray{array} could read as a copy of the array.
    EXPECT_EQ(run.json()[u"matrix"].toArray(),
              QJsonArray{QJsonValue(heatsOf({{1, 9, 6, 3}, {0, 8, 5, 2}, {7, 4, -1, -1}}))});
}

// A V1 .txt line gives surname, first name and a number, so Lee,Ann,01 becomes the pilot Ann Lee
// on C01 with zone None. The three pilots come out in 2 rounds of 2 heats, with 2 places per heat
// holding the 3 of them.
TEST(GenerateCommandTest, ReadsTheOlderRosterFormat) {
    CliSandbox sandbox;
    const QString roster =
        sandbox.write(QStringLiteral("old.txt"), "Lee,Ann,01\r\nStone,Bob,02\r\nGreen,Eva,03\r\n");
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json[u"rounds"].toInt(), 2);
    EXPECT_EQ(json[u"heats"].toInt(), 2);
    EXPECT_EQ(json[u"contestants"].toInt(), 2);
    EXPECT_EQ(json[u"pilots"].toArray()[0].toObject(),
              (QJsonObject{{QStringLiteral("name"), QStringLiteral("Ann Lee")},
                           {QStringLiteral("frequency"), QStringLiteral("C01")},
                           {QStringLiteral("zone"), QStringLiteral("None")}}));
}

// Without --json, each round is printed with its heats as [frequency] name entries joined by " |
// ", and the status line closes the output.
TEST(GenerateCommandTest, PrintsTheMatrixReadablyWithoutJson) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "3"),
                                               entriesOn(sixFrequencies()));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(
        QStringLiteral("Round 1\n  Heat 1: [F06] P005 Lee | [D04] P003 Lee | [B02] P001 Lee\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Round 2\n  Heat 1: [A01] P000 Lee")));
    EXPECT_TRUE(run.out.endsWith(
        QStringLiteral("Matrix generated sucessfully.   Largest No. of Iterations:: 8\n")));
}

// Every case also gets --json, so the empty-stdout check shows that a refused run prints no JSON
// at all. Its error goes to stderr with exit code 2.
TEST(GenerateCommandTest, BadInputEndsWithStatusTwoAndAClearMessage) {
    CliSandbox sandbox;
    const QString six = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "3"),
                                            entriesOn(sixFrequencies()));
    // One heat per round cannot keep the two A01 pilots apart, which the consistency check
    // reports.
    const QString conflict = sandbox.writeRoster(
        QStringLiteral("conflict.rx2"), header("2", "1", "3"),
        entriesOn({QStringLiteral("A01"), QStringLiteral("A01"), QStringLiteral("B02")}));
    // The tool expects 7 header lines, and this file stops after 5.
    const QString cut =
        sandbox.write(QStringLiteral("cut.rx2"),
                      "\"Spring Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"2\"\r\n");
    // A valid header with no entries.
    const QString empty =
        sandbox.writeRoster(QStringLiteral("empty.rx2"), header("2", "2", "3"), {});
    const QString wrongType = sandbox.write(QStringLiteral("roster.csv"), "\"x\"\r\n");
    const QString generate = QStringLiteral("generate");
    struct Case {
        QStringList arguments;
        QString messagePart;
    };
    // Rounds, heats, contestants and the iteration limit must be whole numbers from 1 to 32767,
    // and both too-small and too-large values are tried. 2 heats of 2 contestants leave 4 places
    // for 6 pilots.
    const Case cases[] = {
        {{generate, sandbox.path(QStringLiteral("missing.rx2"))}, QStringLiteral("File not found")},
        {{generate, wrongType},
         QStringLiteral("Only Rostrix V1 files (*.txt) and Rostrix V2 file")},
        {{generate, cut}, QStringLiteral("cut short: it ends after 5 of its 7 header lines")},
        {{generate, empty}, QStringLiteral("holds no pilots")},
        {{generate, six, QStringLiteral("--contestants"), QStringLiteral("2")},
         QStringLiteral("2 heats of 2 contestants hold 4 pilots, but the roster has 6")},
        {{generate, six, QStringLiteral("--rounds"), QStringLiteral("0")},
         QStringLiteral("number of rounds must be a whole number from 1 to 32767, not \"0\"")},
        {{generate, six, QStringLiteral("--heats=abc")},
         QStringLiteral("number of heats must be a whole number from 1 to 32767, not \"abc\"")},
        {{generate, six, QStringLiteral("--contestants"), QStringLiteral("70000")},
         QStringLiteral("number of contestants per heat must be")},
        {{generate, six, QStringLiteral("--max-iterations"), QStringLiteral("0")},
         QStringLiteral("iteration limit must be a whole number from 1 to 32767, not \"0\"")},
        {{generate, six, QStringLiteral("--max-iterations"), QStringLiteral("32768")},
         QStringLiteral("iteration limit must be")},
        {{generate, conflict},
         QStringLiteral("Consistancy errors detected\nFrequency A01 is used by")},
        {{generate, six, QStringLiteral("--sheets"), QStringLiteral("rounds,charts")},
         QStringLiteral("unknown sheet \"charts\"")},
        {{generate, six, QStringLiteral("--bogus")}, QStringLiteral("Unknown option \"--bogus\"")},
        {{generate, six, QStringLiteral("--rounds")}, QStringLiteral("--rounds needs a value")},
        {{generate}, QStringLiteral("No roster file given")},
        {{QStringLiteral("shuffle")}, QStringLiteral("unknown command \"shuffle\"")},
        {{generate, six, QStringLiteral("--config"), sandbox.path(QStringLiteral("none.ini"))},
         QStringLiteral("not found")},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels each failure with the arguments of the case that caused it.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = sandbox.run(c.arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.messagePart)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// Three pilots on A01 need at least 3 heats while the file asks for 1. --raise-heats accepts the
// raise, and 5 pilots over 3 heats need 2 places per heat.
TEST(GenerateCommandTest, RaiseHeatsAnswersYesAndRecomputesContestants) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(
        QStringLiteral("conflict.rx2"), header("1", "1", "9"),
        entriesOn({QStringLiteral("A01"), QStringLiteral("A01"), QStringLiteral("A01"),
                   QStringLiteral("B02"), QStringLiteral("C03")}));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster,
                                    QStringLiteral("--raise-heats"), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json[u"minimumHeats"].toInt(), 3);
    EXPECT_EQ(json[u"heats"].toInt(), 3);
    EXPECT_EQ(json[u"contestants"].toInt(), 2);
}

TEST(GenerateCommandTest, RoundOverTheLimitEndsWithStatusThree) {
    CliSandbox sandbox;
    QStringList frequencies;
    // 201 pilots with distinct frequencies: i / 100 picks the letter and i % 100 the digits, so i
    // = 150 gives B50 and the list runs A00 to A99, B00 to B99 and C00. 21 heats of 10 give 210
    // places.
    for (int i = 0; i < 201; ++i)
        frequencies.append(QStringLiteral("%1%2")
                               .arg(QLatin1Char(static_cast<char>('A' + i / 100)))
                               .arg(i % 100, 2, 10, QLatin1Char('0')));
    const QString roster = sandbox.writeRoster(QStringLiteral("big.rx2"), header("2", "21", "10"),
                                               entriesOn(frequencies));
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    // The first round needs 201 passes, one more than the default limit of 200, so the run stops
    // after that round with exit code 3.
    EXPECT_EQ(run.exitCode, 3);
    // A stopped run still prints its JSON, with complete false, and also writes the status to
    // stderr.
    const QJsonObject json = run.json();
    EXPECT_FALSE(json[u"complete"].toBool());
    EXPECT_EQ(json[u"iterations"].toArray(), intArray({201}));
    EXPECT_EQ(json[u"status"].toString(), QStringLiteral("ERROR: Max Iterations :: 201"));
    EXPECT_TRUE(run.err.contains(QStringLiteral("ERROR: Max Iterations :: 201")));
}

TEST(GenerateCommandTest, FrequencyCheckRemovesPilotsAndReportsThemInOrder) {
    CliSandbox sandbox;
    // Entries are written whole, with b02 in lower case. Bob Stone stays in the draw against
    // --frequencies B02, so the match ignores case.
    const QString roster = sandbox.writeRoster(
        QStringLiteral("check.rx2"), header("1", "1", "3"),
        {QStringLiteral("[A01] - {N} - Ann Lee"), QStringLiteral("[C03] - {N} - Cy Young"),
         QStringLiteral("[D04] - {N} - Dee Ray"), QStringLiteral("[b02] - {N} - Bob Stone")});
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                    QStringLiteral("--frequencies"), QStringLiteral("A01,B02")});
    // Leaving pilots out does not fail the run: the exit code stays 0.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Dee Ray's report must come before Cy Young's, although Cy Young comes first in the roster.
    const qsizetype dee = run.err.indexOf(QStringLiteral("Pilot [D04] - {N} - Dee Ray"));
    const qsizetype cy = run.err.indexOf(QStringLiteral("Pilot [C03] - {N} - Cy Young"));
    EXPECT_GE(dee, 0);
    EXPECT_GT(cy, dee);
    // Each report keeps its text whole, the blank before the first group included.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral(
        " -- ERROR --   -- ERROR --   -- ERROR --   -- ERROR --   -- ERROR --  \nPilot [D04]")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "has been removed because his frequency could not be found in the frequency list.")));
    // The closing summary counts the left-out pilots, lists their frequencies as C03, D04 and
    // states that the roster file is not changed.
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "rostrix-cli: 2 pilots left out of the draw: their frequencies (C03, D04) are not in "
        "--frequencies. The roster file is not changed.")))
        << run.err.toStdString();
    QStringList names;
    for (const auto& pilot : run.json()[u"pilots"].toArray())
        names.append(pilot.toObject()[u"name"].toString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bob Stone")}));
}

TEST(GenerateCommandTest, ConfigurationGivesTheLimitAndTheUsableFrequencies) {
    CliSandbox sandbox;
    const QString roster = sandbox.writeRoster(QStringLiteral("six.rx2"), header("2", "2", "3"),
                                               entriesOn(sixFrequencies()));
    // The settings set MAXI=7, a six-entry frequency list and one no-fly entry. The run's exit
    // code is left unchecked; only the limit read, the pilot removed and the untouched file are
    // tested.
    const QString config = sandbox.write(
        QStringLiteral("settings.ini"),
        "[PROGRAM]\r\nMAXI=7\r\n[freq_list]\r\nentries=6\r\n1=A01\r\n2=B02\r\n3=C03\r\n4=D04\r\n"
        "5=E05\r\n6=F06\r\n[NOFLY_FREQ]\r\nentries=1\r\n1=6\r\n");
    // The file's bytes are kept before the run and compared afterwards, to show that generate
    // writes nothing back to the settings file.
    const QByteArray before = [&] {
        QFile file(config);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const CliRun run = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                    QStringLiteral("--config"), config});
    // Pilot F06 is on a no-fly frequency; five pilots need 5 and then more
    // than 7 passes in round two.
    const QJsonObject json = run.json();
    EXPECT_EQ(json[u"maxIterations"].toInt(), 7);
    EXPECT_EQ(json[u"pilots"].toArray().size(), 5);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Pilot [F06] - {Z} - P005 Lee")));
    QFile after(config);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    // --max-iterations and --frequencies both override the settings: 300 replaces 7, and a list
    // that includes F06 keeps all six pilots.
    const CliRun overridden = sandbox.run(
        {QStringLiteral("generate"), roster, QStringLiteral("--json"), QStringLiteral("--config"),
         config, QStringLiteral("--max-iterations"), QStringLiteral("300"),
         QStringLiteral("--frequencies"), QStringLiteral("A01,B02,C03,D04,E05,F06")});
    EXPECT_EQ(overridden.exitCode, 0) << overridden.err.toStdString();
    EXPECT_EQ(overridden.json()[u"maxIterations"].toInt(), 300);
    EXPECT_EQ(overridden.json()[u"pilots"].toArray().size(), 6);
}

TEST(GenerateCommandTest, SharedFrequenciesComeFromTheConfigurationOrTheCommandLine) {
    CliSandbox sandbox;
    // Six pilots on 2.4 in 2 heats: impossible unless 2.4 is shared.
    const QString roster = sandbox.writeRoster(
        QStringLiteral("spread.rx2"), header("2", "2", "3"),
        entriesOn({QStringLiteral("2.4"), QStringLiteral("2.4"), QStringLiteral("2.4"),
                   QStringLiteral("2.4"), QStringLiteral("2.4"), QStringLiteral("2.4")}));
    // Without sharing, six pilots on one frequency need 6 heats, so a request for 2 heats is
    // refused with exit code 2.
    const CliRun plain = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json")});
    EXPECT_EQ(plain.exitCode, 2);
    EXPECT_TRUE(plain.err.contains(QStringLiteral("Minimum Heats =  6"))) << plain.err.toStdString();

    // Naming 2.4 as shared removes the conflict: no minimum heats, no conflict boundary, and the 2
    // heats asked for are kept.
    const CliRun shared = sandbox.run({QStringLiteral("generate"), roster, QStringLiteral("--json"),
                                       QStringLiteral("--shared-frequencies"), QStringLiteral("2.4")});
    ASSERT_EQ(shared.exitCode, 0) << shared.err.toStdString();
    EXPECT_EQ(shared.json()[u"minimumHeats"].toInt(), 0);
    EXPECT_EQ(shared.json()[u"conflictBoundary"].toInt(), 0);
    EXPECT_EQ(shared.json()[u"heats"].toInt(), 2);

    const QString config = sandbox.write(QStringLiteral("settings.ini"),
                                         "[SHARED_FREQ]\r\nentries=1\r\n1=2.4\r\n");
    const CliRun configured = sandbox.run({QStringLiteral("generate"), roster,
                                           QStringLiteral("--json"), QStringLiteral("--config"),
                                           config});
    ASSERT_EQ(configured.exitCode, 0) << configured.err.toStdString();
    // [SHARED_FREQ] in the settings must give the same matrix as --shared-frequencies.
    EXPECT_EQ(configured.json()[u"matrix"], shared.json()[u"matrix"]);

    // Each shared frequency must have three characters. "24" has two, so the whole option is
    // refused with exit code 2.
    const CliRun bad = sandbox.run({QStringLiteral("generate"), roster,
                                    QStringLiteral("--shared-frequencies"), QStringLiteral("2.4,24")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("\"24\" is not a frequency of three characters")))
        << bad.err.toStdString();
}
