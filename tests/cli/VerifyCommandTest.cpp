/*
 * Tests the command-line verify command by building a contest file in a sandbox and checking what
 * verify reports about it. Each test makes or changes the file through generate, redraw,
 * in-process hand swaps or direct edits, then runs verify with and without --json. The checks
 * cover the exit status, the JSON fields (matches, history, the three fingerprints, differences,
 * rules, ruleBreaks) and the text output. VerifySandbox holds the shared state: a 16-entry roster
 * written to cup.rx2 and the contest path cup.rxc. generate must run before verify or loaded,
 * since both read that contest path. In these tests exit status 0 means a match, 5 a mismatch and
 * 2 refused arguments.
 */
#include "CliTestSupport.h"

#include "contest/ContestFile.h"
#include "contest/HandSwap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// A contest file made by generate from a 16-pilot roster, six rounds of
// four heats of four.
struct VerifySandbox {
    // Declared first so it is constructed before rosterFile and contest, whose initialisers call
    // into it; members initialise in declaration order.
    CliSandbox sandbox;
    // The immediately invoked lambda makes "F00" to "F15". The arg(i, 2, 10, '0') call pads to two
    // digits, so 7 becomes "F07".
    QStringList roster = entriesOn([] {
        QStringList frequencies;
        for (int i = 0; i < 16; ++i)
            frequencies.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
        return frequencies;
    }());
    // Four heats of four seat exactly the 16 roster entries in each of the six rounds.
    QString rosterFile =
        sandbox.writeRoster(QStringLiteral("cup.rx2"), header("6", "4", "4"), roster);
    // Only a path; the file exists once generate has run with --save-contest.
    QString contest = sandbox.path(QStringLiteral("cup.rxc"));

    CliRun run(const QStringList& arguments) const { return sandbox.run(arguments); }
    // Extra options go after --save-contest, so every case shares the same base command.
    CliRun generate(const QStringList& extra = {}) const {
        return run(QStringList{QStringLiteral("generate"), rosterFile,
                               QStringLiteral("--save-contest"), contest} +
                   extra);
    }
    // --json lets tests read the report through run.json().
    CliRun verify() const {
        return run({QStringLiteral("verify"), contest, QStringLiteral("--json")});
    }
    // A failed load gives a default-constructed Contest instead of stopping the test.
    Contest loaded() const {
        const auto read = ContestFile::load(contest);
        return std::holds_alternative<Contest>(read) ? std::get<Contest>(read) : Contest();
    }
};

// The first swap the rules allow between heats 1 and 2 of a round, saved.
bool swapInFile(const VerifySandbox& box, int round) {
    // Reloads the file on each call, so a second swap builds on the first saved one.
    Contest contest = box.loaded();
    // Tries slot pairs in order from slot 1 of each heat; the first accepted swap is saved. An
    // empty result from save means it succeeded.
    for (int slot = 1; slot <= contest.contestants(); ++slot)
        for (int other = 1; other <= contest.contestants(); ++other)
            if (HandSwap::swap(contest, round, {1, slot}, {2, other}, {}).accepted)
                return !ContestFile::save(box.contest, contest).has_value();
    // No accepted pair means false, which fails the caller's ASSERT_TRUE.
    return false;
}

} // namespace

// Every way the program makes or changes a draw is made again by verify.
TEST(VerifyCommandTest, DrawsMadeByTheProgramMatch) {
    // Each case pairs a way of making the file with the history text verify must report for it.
    const struct {
        const char* name;
        std::function<bool(VerifySandbox&)> make;
        const char* history;
    } cases[] = {
        {"generate", [](VerifySandbox& box) { return box.generate().exitCode == 0; }, "generated"},
        {"balanced",
         [](VerifySandbox& box) {
             // The fixed seed and budget make the balanced draw repeatable, and the seed appears
             // in the expected history.
             return box.generate({QStringLiteral("--balanced"), QStringLiteral("--seed"),
                                  QStringLiteral("42"), QStringLiteral("--budget"),
                                  QStringLiteral("50000")})
                        .exitCode == 0;
         },
         "generated, balanced with seed 42"},
        {"redrawn for a late pilot, balanced",
         [](VerifySandbox& box) {
             // Drops the third entry and appends a new pilot, keeping 16 entries (16 − 1 + 1) so
             // the same header still fits.
             QStringList late = box.roster;
             late.removeAt(2);
             late.append(QStringLiteral("[F40] - {Z} - Late Comer"));
             const QString lateFile = box.sandbox.writeRoster(QStringLiteral("late.rx2"),
                                                              header("6", "4", "4"), late);
             // generate first creates the file that redraw then rewrites in place through --out,
             // so verify reads the redrawn draw.
             return box.generate().exitCode == 0 &&
                    box.run({QStringLiteral("redraw"), box.contest, QStringLiteral("--from-round=3"),
                             QStringLiteral("--roster"), lateFile, QStringLiteral("--balanced"),
                             QStringLiteral("--seed=9"), QStringLiteral("--budget=50000"),
                             QStringLiteral("--out"), box.contest})
                            .exitCode == 0;
         },
         "generated, rounds 3 on drawn again, balanced with seed 9"},
        {"hand swaps",
         [](VerifySandbox& box) {
             // Swaps in rounds 2 and 5, which gives the expected "2 hand swaps" history.
             return box.generate().exitCode == 0 && swapInFile(box, 2) && swapInFile(box, 5);
         },
         "generated, 2 hand swaps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sandbox per case keeps files from carrying over between cases.
        VerifySandbox box;
        ASSERT_TRUE(c.make(box));
        const CliRun run = box.verify();
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        const QJsonObject json = run.json();
        EXPECT_TRUE(json[u"matches"].toBool());
        EXPECT_EQ(json[u"history"].toString(), QString::fromUtf8(c.history));
        // The stored draw's fingerprint must equal the one remade from its history.
        EXPECT_EQ(json[u"fingerprint"].toString(), json[u"remadeFingerprint"].toString());
        EXPECT_TRUE(json[u"fingerprint"].toString().startsWith(QStringLiteral("Rostrix V2 ")));
        // Without --json the same verdict must appear as plain text.
        const CliRun text = box.run({QStringLiteral("verify"), box.contest});
        EXPECT_TRUE(text.out.contains(QStringLiteral("The draw matches"))) << text.out.toStdString();
    }
}

// A place changed by hand in the file: "does not match", with the places.
TEST(VerifyCommandTest, AHandEditOfTheMatrixDoesNotMatch) {
    VerifySandbox box;
    ASSERT_EQ(box.generate().exitCode, 0);
    Contest contest = box.loaded();
    const ContestMatrix& matrix = contest.drawn.matrix;
    // Reads place 1 of heats 1 and 2 in round 3. The values are indexes into drawn.pilots, as
    // their use below shows.
    const qint16 first = matrix.at(3, 1, 1);
    const qint16 second = matrix.at(3, 2, 1);
    // Exchanges the two pilots, so heat 1 place 1 now holds the second while the history still
    // makes the first, which is the order of the expected message.
    contest.drawn.matrix.set(3, 1, 1, second);
    contest.drawn.matrix.set(3, 2, 1, first);
    ASSERT_FALSE(ContestFile::save(box.contest, contest).has_value());

    const CliRun run = box.run({QStringLiteral("verify"), box.contest});
    // 5 is the mismatch status, distinct from 2 for refused arguments.
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.out.contains(QStringLiteral("The draw does not match"))) << run.out.toStdString();
    const QString firstName = contest.drawn.pilots[first].name;
    const QString secondName = contest.drawn.pilots[second].name;
    EXPECT_TRUE(run.out.contains(QStringLiteral("Round 3, heat 1, place 1: the file has %1, the "
                                                "history makes %2.")
                                     .arg(secondName, firstName)))
        << run.out.toStdString();
    const QJsonObject json = box.verify().json();
    EXPECT_FALSE(json[u"matches"].toBool());
    // Two differences, one for each exchanged place.
    EXPECT_EQ(json[u"differences"].toArray().size(), 2);
    EXPECT_NE(json[u"fingerprint"], json[u"remadeFingerprint"]);

    // Each refused argument list must exit 2 with its message on stderr.
    const struct {
        QStringList arguments;
        const char* message;
    } refused[] = {
        {{QStringLiteral("verify")}, "name the contest file"},
        {{QStringLiteral("verify"), box.sandbox.path(QStringLiteral("none.rxc"))},
         "cannot open the contest"},
        {{QStringLiteral("verify"), box.contest, box.contest}, "one too many"},
    };
    for (const auto& c : refused) {
        const CliRun bad = box.run(c.arguments);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.message))) << bad.err.toStdString();
    }
}

// A file that records its fingerprint (here, one drawn by a rule of the field)
// matches while it holds the saved draw; a place changed in the file's text
// afterwards no longer sums to the recorded fingerprint, and verify says so
// beside the places that differ.
TEST(VerifyCommandTest, AFileHeldToTheFingerprintItRecords) {
    // Per the test comment, a draw made with a field rule records its fingerprint, so the recorded
    // value must equal the computed one.
    VerifySandbox box;
    ASSERT_EQ(box.generate({QStringLiteral("--rest=1")}).exitCode, 0);
    const QJsonObject saved = box.verify().json();
    EXPECT_TRUE(saved[u"matches"].toBool());
    EXPECT_EQ(saved[u"recordedFingerprint"].toString(), saved[u"fingerprint"].toString());

    // Edits the raw JSON, bypassing ContestFile, so the recorded fingerprint stays while the
    // matrix changes.
    QFile file(box.contest);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray rounds = object[u"matrix"].toArray();
    // Index 3 is the fourth round, which is why the difference reads "Round 4, heat 1, place 1".
    QJsonArray heats = rounds[3].toArray();
    QJsonArray first = heats[0].toArray();
    QJsonArray second = heats[1].toArray();
    const QJsonValue moved = first[0];
    first[0] = second[0];
    second[0] = moved;
    // QJsonArray values are copies, so each changed level is written back up the chain. Without
    // this the object would stay unchanged.
    heats[0] = first;
    heats[1] = second;
    rounds[3] = heats;
    object.insert(QStringLiteral("matrix"), rounds);
    // Truncate keeps a shorter rewrite from leaving old bytes at the end.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(object).toJson());
    file.close();

    const CliRun run = box.verify();
    EXPECT_EQ(run.exitCode, 5);
    const QJsonObject json = run.json();
    EXPECT_FALSE(json[u"matches"].toBool());
    EXPECT_EQ(json[u"recordedFingerprint"].toString(), saved[u"fingerprint"].toString());
    EXPECT_NE(json[u"fingerprint"].toString(), saved[u"fingerprint"].toString());
    const QJsonArray differences = json[u"differences"].toArray();
    // The fingerprint complaint comes first, followed by one entry for each of the two moved
    // places.
    ASSERT_EQ(differences.size(), 3);
    EXPECT_TRUE(differences[0].toString().startsWith(
        QStringLiteral("The file records the fingerprint %1, but its draw is ")
            .arg(saved[u"fingerprint"].toString())))
        << differences[0].toString().toStdString();
    EXPECT_TRUE(differences[1].toString().startsWith(QStringLiteral("Round 4, heat 1, place 1:")));
    const CliRun text = box.run({QStringLiteral("verify"), box.contest});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Recorded in the file: %1\n")
                                      .arg(saved[u"fingerprint"].toString())))
        << text.out.toStdString();
}

// verify reports the rules of the field the file keeps and every break of
// them in its draw: none in a draw made by the rules; the rest breaks of a
// usual draw kept in a file that names rest 1 (as an edited or older file
// can), without changing the exit status.
TEST(VerifyCommandTest, TheRulesReportListsTheBreaksOfTheStoredDraw) {
    // A draw generated under rest 1 must report that rule and no breaks.
    VerifySandbox byRules;
    ASSERT_EQ(byRules.generate({QStringLiteral("--rest=1")}).exitCode, 0);
    const QJsonObject kept = byRules.verify().json();
    EXPECT_EQ(kept[u"rules"][u"rest"].toInt(), 1);
    EXPECT_TRUE(kept[u"ruleBreaks"].toArray().isEmpty());
    const CliRun keptText = byRules.run({QStringLiteral("verify"), byRules.contest});
    EXPECT_TRUE(keptText.out.contains(QStringLiteral("Rules of the field: rest 1\nEvery rule holds.")))
        << keptText.out.toStdString();

    // A usual draw whose file is later marked rest 1, with the draw itself untouched.
    VerifySandbox usual;
    ASSERT_EQ(usual.generate().exitCode, 0);
    Contest contest = usual.loaded();
    contest.rules.rest = 1;
    ASSERT_FALSE(ContestFile::save(usual.contest, contest).has_value());
    const CliRun run = usual.verify();
    // Rule breaks are reported without changing the exit status.
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QJsonArray breaks = run.json()[u"ruleBreaks"].toArray();
    ASSERT_FALSE(breaks.isEmpty());
    for (const QJsonValue& ruleBreak : breaks) {
        EXPECT_EQ(ruleBreak[u"rule"].toString(), QStringLiteral("rest"));
        EXPECT_GE(ruleBreak[u"round"].toInt(), 2); // the first flight of round 1 follows nothing
        // The pilot is reported as a non-negative number.
        EXPECT_GE(ruleBreak[u"pilot"].toInt(), 0);
    }
    const CliRun text = usual.run({QStringLiteral("verify"), usual.contest});
    // The text count must equal the number of JSON breaks.
    EXPECT_TRUE(text.out.contains(QStringLiteral("Rules of the field: rest 1\nRule breaks: %1\n")
                                      .arg(breaks.size())))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("  [rest] Round "))) << text.out.toStdString();
}
