/*
 * Drives the redraw command of rostrix-cli from start to finish. SavedContest generates and saves
 * a 16-pilot contest in a sandbox, and each test then runs redraw on that file and reads its exit
 * code, stderr, stdout and JSON. The tests check that flown rounds keep their heats while later
 * rounds change for a new roster. They also check that broken files and bad requests exit with 2
 * and a reason, and that shared frequencies come either from the command line or from the saved
 * contest. The fixture's constructor runs generate, so every test starts from a saved contest
 * file.
 */
#include "cli/CliTestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace rostrix::testing;

namespace {

// Builds the names F00 to F15: arg pads i to two digits with '0', so 3 becomes "03".
QStringList sixteenFrequencies() {
    QStringList frequencies;
    for (int i = 0; i < 16; ++i)
        frequencies.append(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    return frequencies;
}

// A six-round contest of 16 pilots in 4 heats of 4, saved by generate.
struct SavedContest {
    // Declared before contest because members initialise in declaration order and contest's
    // initialiser calls sandbox.path.
    CliSandbox sandbox;
    QStringList roster = entriesOn(sixteenFrequencies());
    QString contest = sandbox.path(QStringLiteral("cup.rxc"));
    // Kept so each test can assert that generate succeeded before relying on the contest file.
    CliRun generated;

    SavedContest() {
        const QString rosterFile =
            sandbox.writeRoster(QStringLiteral("cup.rx2"), header("6", "4", "4"), roster);
        // The contest file exists only if this run succeeds, so the tests check generated.exitCode
        // first.
        generated = sandbox.run(
            {QStringLiteral("generate"), rosterFile, QStringLiteral("--save-contest"), contest});
    }

    // The roster with pilot P005 gone and two late pilots, one sharing F02.
    QString lateRoster() {
        // Works on a copy, so the fixture's roster stays at all sixteen pilots.
        QStringList now = roster;
        // Index 5 is the sixth entry; the redraw test expects P005 Lee still listed but marked
        // withdrawn.
        now.removeAt(5);
        now.append(QStringLiteral("[F40] - {Z} - Late One"));
        // A second pilot on F02, a frequency a roster pilot already holds.
        now.append(QStringLiteral("[F02] - {Z} - Late Two"));
        // Writes 15 original and 2 late pilots, 17 entries, under the same header as the saved
        // contest.
        return sandbox.writeRoster(QStringLiteral("late.rx2"), header("6", "4", "4"), now);
    }
};

} // namespace

TEST(RedrawCommandTest, RedrawsTheLaterRoundsAndMarksTheWithdrawnPilot) {
    SavedContest saved;
    ASSERT_EQ(saved.generated.exitCode, 0) << saved.generated.err.toStdString();
    EXPECT_TRUE(saved.generated.out.contains(QStringLiteral("Contest saved to")));
    // Redrawing only round 6 leaves rounds 1 to 5 as generated, so this matrix stands in for the
    // original draw below.
    const CliRun before =
        saved.sandbox.run({QStringLiteral("redraw"), saved.contest, QStringLiteral("--from-round"),
                           QStringLiteral("6"), QStringLiteral("--json")});
    ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();

    const QString out = saved.sandbox.path(QStringLiteral("day2.rxc"));
    // Uses the --from-round=4 form to show it parses like the spaced form.
    const CliRun run = saved.sandbox.run({QStringLiteral("redraw"), saved.contest,
                                          QStringLiteral("--from-round=4"),
                                          QStringLiteral("--roster"), saved.lateRoster(),
                                          QStringLiteral("--out"), out, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    const QJsonArray pilots = json[u"pilots"].toArray();
    // 18 = the 16 original pilots, including P005 Lee kept as withdrawn, plus the two late pilots.
    ASSERT_EQ(pilots.size(), 18);
    // Exactly one entry, P005 Lee, may be withdrawn; the streamed index names a failing entry.
    for (qsizetype i = 0; i < pilots.size(); ++i)
        EXPECT_EQ(pilots[i].toObject().value(u"withdrawn").toBool(),
                  pilots[i].toObject()[u"name"].toString() == QStringLiteral("P005 Lee"))
            << i;
    // 17 active pilots over 4 heats need 5 places per heat, one more than the generated draw had.
    EXPECT_EQ(json[u"contestants"].toInt(), 5);
    // A redraw from round 4 records rounds 1 to 3 as flown.
    EXPECT_EQ(json[u"flownRounds"].toInt(), 3);
    EXPECT_TRUE(json[u"complete"].toBool());
    const QJsonArray matrix = json[u"matrix"].toArray();
    const QJsonArray original = before.json()[u"matrix"].toArray();
    // Each flown heat must match the original with a trailing -1, the empty fifth place.
    for (int round = 0; round < 3; ++round)
        for (int heat = 0; heat < 4; ++heat) {
            QJsonArray kept = original[round].toArray()[heat].toArray();
            kept.append(-1); // the heats grew by one place
            EXPECT_EQ(matrix[round].toArray()[heat].toArray(), kept);
        }
    // With --json the save message is expected on stderr, leaving stdout to the JSON.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Contest saved to")));

    // The written contest reads back and redraws again, also balanced.
    const CliRun again = saved.sandbox.run(
        {QStringLiteral("redraw"), out, QStringLiteral("--from-round"), QStringLiteral("5")});
    // The file written by --out must load again and accept another redraw.
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // Rounds 1 to 3 are flown: a redraw may not change them.
    const CliRun flown = saved.sandbox.run(
        {QStringLiteral("redraw"), out, QStringLiteral("--from-round"), QStringLiteral("3")});
    // Round 3 is recorded as flown in out, so starting there is refused with exit 2.
    EXPECT_EQ(flown.exitCode, 2);
    EXPECT_TRUE(flown.err.contains(QStringLiteral("Round 3 is flown: a redraw starts at round 4")))
        << flown.err.toStdString();
    // A balanced redraw with a fixed seed, a search budget and strict zone mode; its status must
    // name the seed.
    const CliRun balanced = saved.sandbox.run(
        {QStringLiteral("redraw"), out, QStringLiteral("--from-round"), QStringLiteral("5"),
         QStringLiteral("--balanced"), QStringLiteral("--seed"), QStringLiteral("5"),
         QStringLiteral("--budget"), QStringLiteral("100000"), QStringLiteral("--zone-mode"),
         QStringLiteral("strict"), QStringLiteral("--json")});
    ASSERT_EQ(balanced.exitCode, 0) << balanced.err.toStdString();
    EXPECT_TRUE(
        balanced.json()[u"status"].toString().contains(QStringLiteral("balanced (seed 5)")));
    // Indices 0 to 3 are rounds 1 to 4, which a redraw from round 5 must leave exactly as the
    // day-2 draw had them.
    for (int round = 0; round < 4; ++round)
        EXPECT_EQ(balanced.json()[u"matrix"].toArray()[round], matrix[round]) << round;
}

TEST(RedrawCommandTest, BadContestFilesAndRequestsExitWithTwoAndTheReason) {
    SavedContest saved;
    ASSERT_EQ(saved.generated.exitCode, 0);
    QFile file(saved.contest);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The broken copies below are derived from these good bytes.
    const QByteArray good = file.readAll();
    file.close();
    // The first 200 bytes cut the file short, which must be reported as damaged.
    const QString cut = saved.sandbox.write(QStringLiteral("cut.rxc"), good.left(200));
    QByteArray newer = good;
    // Relies on the file spelling the key as "version": 1 with one space; if it does not, replace
    // changes nothing and the newer-version case fails.
    newer.replace("\"version\": 1", "\"version\": 3");
    const QString future = saved.sandbox.write(QStringLiteral("future.rxc"), newer);
    // Each case pairs redraw arguments with a text the error message must contain.
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{cut, QStringLiteral("--from-round"), QStringLiteral("2")}, "damaged"},
        {{future, QStringLiteral("--from-round"), QStringLiteral("2")}, "newer version"},
        {{saved.sandbox.path(QStringLiteral("none.rxc")), QStringLiteral("--from-round"),
          QStringLiteral("2")},
         "none.rxc"},
        {{saved.contest, QStringLiteral("--from-round"), QStringLiteral("7")}, "between 1 and 6"},
        {{saved.contest}, "--from-round"},
        {{saved.contest, QStringLiteral("--from-round"), QStringLiteral("2"),
          QStringLiteral("--seed"), QStringLiteral("4")},
         "go with --balanced"},
    };
    // Every case must exit 2, give its reason on stderr and print nothing to stdout.
    for (const auto& c : cases) {
        const CliRun run = saved.sandbox.run(QStringList{QStringLiteral("redraw")} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.reason;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.reason))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.reason;
    }
}

// Four late pilots on F00 make five F00 pilots for four heats: refused,
// unless --shared-frequencies names F00 (then they may fly together); a bad
// list entry is refused with the reason.
TEST(RedrawCommandTest, SharedFrequenciesComeFromTheCommandLine) {
    SavedContest saved;
    ASSERT_EQ(saved.generated.exitCode, 0) << saved.generated.err.toStdString();
    QStringList now = saved.roster;
    // Four late F00 pilots plus the roster's own F00 pilot make five on one frequency, more than
    // four heats can keep apart.
    for (int i = 0; i < 4; ++i)
        now.append(QStringLiteral("[F00] - {Z} - Late %1").arg(i));
    const QString crowded =
        saved.sandbox.writeRoster(QStringLiteral("crowded.rx2"), header("6", "4", "4"), now);
    const QStringList redraw = {QStringLiteral("redraw"),       saved.contest,
                                QStringLiteral("--from-round"), QStringLiteral("4"),
                                QStringLiteral("--roster"),     crowded,
                                QStringLiteral("--json")};
    // Without a shared list the redraw exits 2 and names frequency F00.
    const CliRun refused = saved.sandbox.run(redraw);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("frequency F00"))) << refused.err.toStdString();

    // The list is comma-separated and 2.4 is accepted beside F00; 20 pilots = 16 plus the 4 late
    // ones.
    const CliRun shared = saved.sandbox.run(
        redraw + QStringList{QStringLiteral("--shared-frequencies"), QStringLiteral("2.4,F00")});
    ASSERT_EQ(shared.exitCode, 0) << shared.err.toStdString();
    EXPECT_EQ(shared.json()[u"pilots"].toArray().size(), 20);

    // An entry that is not a frequency is refused with exit 2, and the reason quotes it.
    const CliRun bad = saved.sandbox.run(
        redraw + QStringList{QStringLiteral("--shared-frequencies"), QStringLiteral("2.45")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("\"2.45\" is not a frequency")))
        << bad.err.toStdString();

    // A contest drawn with F00 shared keeps the list: its redraw needs no option.
    const QString sharedContest = saved.sandbox.path(QStringLiteral("shared.rxc"));
    // A second contest drawn from the same 16-pilot roster, this time with F00 shared.
    const QString rosterFile =
        saved.sandbox.writeRoster(QStringLiteral("cup2.rx2"), header("6", "4", "4"), saved.roster);
    ASSERT_EQ(
        saved.sandbox
            .run({QStringLiteral("generate"), rosterFile, QStringLiteral("--shared-frequencies"),
                  QStringLiteral("F00"), QStringLiteral("--save-contest"), sharedContest})
            .exitCode,
        0);
    // Reuses the crowded redraw arguments and swaps index 1, the contest path; the shared list
    // saved in that contest lets it pass without the option.
    QStringList again = redraw;
    again[1] = sharedContest;
    const CliRun kept = saved.sandbox.run(again);
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
}
