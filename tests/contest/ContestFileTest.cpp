/*
 * Tests the contest file: saving and loading through a path or through bytes, refusing damaged,
 * newer or out-of-range input with a readable reason, and choosing between version 1 and version
 * 2. Loading gives a variant holding either the Contest or a QString reason, and saving gives an
 * optional error that is nullopt on success. The helpers build one contest with every kind of
 * content, rebuild the round grids a contest shows, and patch single fields of a saved file's JSON
 * to make bad input. Most tests also check that a contest read back writes the very same bytes
 * again.
 */
#include "contest/ContestFile.h"

#include "ContestTestSupport.h"
#include "contest/HandSwap.h"
#include "core/TextFile.h"
#include "display/RoundGridsModel.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Gives every character a width of 7, so grids built from two contests depend only on text lengths
// and not on the fonts of the machine; "A01", for example, measures 21.
class CharacterMeasurer : public TextMeasurer {
public:
    int textWidth(const QString& text, const MeasureFont&) const override {
        return static_cast<int>(text.size()) * 7;
    }
};

// A contest with every kind of content: texts with non-Latin letters, a
// withdrawn pilot, flown rounds, a balanced and a hand-changed history.
Contest richContest() {
    // Marks pilot 3 withdrawn and removes the fourth roster line, so the file has to keep the
    // withdrawn flags and the shortened roster side by side.
    Contest contest = generatedContest(entries(11, 0, {2, 5}), 4, 3, 4);
    contest.info.name = QStringLiteral("Früh­jahrs­pokal “Ålesund”");
    contest.withdrawn[3] = true;
    contest.roster.removeAt(3);
    contest.flownRounds = 2;
    contest.redrawDue = true;
    DrawStep balance;
    balance.kind = DrawStep::Kind::Balance;
    // The seed is above 2^53, so a JSON double would round it; the exact compare after loading
    // proves the file keeps all 64 bits, which the fingerprint test reads back as decimal text.
    balance.seed = 18446744073709551557ULL; // beyond what a JSON number holds exactly
    contest.steps.append(balance);
    // The hand swap appends a step after the balance, so the history holds a generate, a balance
    // and a swap, and the round-trip test finds the balance at steps.at(1).
    HandSwap::swap(contest, 2, {1, 1}, {2, 2}, {});
    // Each shared frequency is at most three characters, which the refusal cases check with
    // "2.45".
    contest.sharedFrequencies = {QStringLiteral("2.4"), QStringLiteral("F02")};
    return contest;
}

// Returns the tab state that RoundGridsModel fills, so two contests can be compared by what the
// user would see. The model writes into tabs through a reference, and tabs outlives it, so the
// copy returned is complete.
RoundTabsState gridsOf(const Contest& contest) {
    RoundTabsState tabs;
    CharacterMeasurer measurer;
    RoundGridsModel grids(tabs, measurer);
    grids.addRoundTabs(contest.rounds(), contest.contestants() + 1, contest.heats() + 1);
    grids.fillRoundGrids(contest.drawn);
    return tabs;
}

// Parses the file, inserts or replaces one top-level key and writes it again. Only a top-level key
// can be changed this way, which is why the missing-rounds case is built by hand.
QByteArray withField(const QByteArray& bytes, const QString& key, const QJsonValue& value) {
    QJsonObject object = QJsonDocument::fromJson(bytes).object();
    object.insert(key, value);
    return QJsonDocument(object).toJson();
}

// The file with the first place of round 1 set to the value.
QByteArray withFirstPlace(const QByteArray& bytes, int value) {
    // QJsonArray and QJsonObject hand out copies, so the matrix is taken apart level by level here
    // and must be put back together in the same order.
    QJsonObject object = QJsonDocument::fromJson(bytes).object();
    QJsonArray rounds = object.value(QStringLiteral("matrix")).toArray();
    QJsonArray heats = rounds[0].toArray();
    QJsonArray slots = heats[0].toArray();
    slots[0] = value;
    // Each level has to be written back into its parent from the inside outwards; skipping one of
    // these assignments would drop the change and leave the file as it was.
    heats[0] = slots;
    rounds[0] = heats;
    object.insert(QStringLiteral("matrix"), rounds);
    return QJsonDocument(object).toJson();
}

} // namespace

// Three checks in a row: the loaded contest equals the saved one, saving it again gives the same
// bytes (so key order and number format are stable), and both contests fill identical grids.
TEST(ContestFile, RoundTripsByteForByteAndRestoresTheSameGrids) {
    const Contest contest = richContest();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cup.rxc"));
    ASSERT_EQ(ContestFile::save(path, contest), std::nullopt);

    const auto loaded = ContestFile::load(path);
    // On failure the reason the loader gave is printed, so a broken round trip says what it
    // refused.
    ASSERT_TRUE(std::holds_alternative<Contest>(loaded)) << std::get<QString>(loaded).toStdString();
    EXPECT_EQ(std::get<Contest>(loaded), contest);
    EXPECT_EQ(std::get<Contest>(loaded).steps.at(1).seed, 18446744073709551557ULL);

    const QString again = folder.filePath(QStringLiteral("again.rxc"));
    ASSERT_EQ(ContestFile::save(again, std::get<Contest>(loaded)), std::nullopt);
    EXPECT_EQ(std::get<QByteArray>(TextFile::readBytes(again)),
              std::get<QByteArray>(TextFile::readBytes(path)));
    EXPECT_EQ(gridsOf(std::get<Contest>(loaded)).grids, gridsOf(contest).grids);
}

TEST(ContestFile, RefusesDamagedAndNewerFilesWithTheReason) {
    // Every case starts from a valid file and breaks exactly one thing, so the reason has to name
    // that thing and not an earlier problem.
    const QByteArray good = ContestFile::toBytes(richContest());
    QJsonObject noRounds = QJsonDocument::fromJson(good).object();
    noRounds.remove(QStringLiteral("rounds"));
    // Each case has a label for the failure message, the bytes to read, and a substring its reason
    // must contain; only substrings are checked, so reasons may say more around them.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut short", good.left(good.size() / 2), "damaged"},
        {"empty", QByteArray(), "damaged"},
        {"not an object", "[1, 2]", "holds no contest object"},
        {"another format", withField(good, QStringLiteral("format"), QStringLiteral("x")),
         "not a Rostrix V2 contest file"},
        {"newer", withField(good, QStringLiteral("version"), 3), "newer version"},
        {"rules not an object", withField(good, QStringLiteral("rules"), 1),
         "\"rules\" must be an object"},
        {"a rest beyond the largest",
         withField(good, QStringLiteral("rules"),
                   QJsonObject{{QStringLiteral("rest"), 100},
                               {QStringLiteral("timekeepers"), false},
                               {QStringLiteral("teamTimekeepers"), false},
                               {QStringLiteral("channelSpacing"), 1},
                               {QStringLiteral("fairPlaces"), false}}),
         "rules: \"rest\" must be a whole number from 0 to 99"},
        {"timekeepers of the wrong shape",
         withField(good, QStringLiteral("timekeepers"), QJsonArray{QJsonArray{}}),
         "\"timekeepers\" must have the shape of \"matrix\""},
        {"no version", withField(good, QStringLiteral("version"), QStringLiteral("one")),
         "version"},
        {"rounds missing", QJsonDocument(noRounds).toJson(), "\"rounds\""},
        {"pilot index out of range", withFirstPlace(good, 99), "\"matrix\" must be a whole number"},
        {"matrix of the wrong shape",
         withField(good, QStringLiteral("matrix"), QJsonArray{QJsonArray{}}), "must hold 4 rounds"},
        {"flown rounds beyond the matrix", withField(good, QStringLiteral("flownRounds"), 9),
         "flownRounds"},
        {"unknown step",
         withField(good, QStringLiteral("history"),
                   QJsonArray{QJsonObject{{QStringLiteral("step"), QStringLiteral("guess")}}}),
         "unknown step"},
        // A replay of the history would run with it for days.
        {"a budget beyond the largest",
         withField(good, QStringLiteral("history"),
                   QJsonArray{QJsonObject{{QStringLiteral("step"), QStringLiteral("generate")}},
                              QJsonObject{{QStringLiteral("step"), QStringLiteral("balance")},
                                          {QStringLiteral("seed"), QStringLiteral("1")},
                                          {QStringLiteral("budget"),
                                           QStringLiteral("9223372036854775807")}}}),
         "\"budget\" must be a whole number from 1 to 2000000000 as text"},
        {"shared list not a list", withField(good, QStringLiteral("sharedFrequencies"), 2.4),
         "\"sharedFrequencies\" must be a list"},
        {"shared frequency too long",
         withField(good, QStringLiteral("sharedFrequencies"), QJsonArray{QStringLiteral("2.45")}),
         "three characters"},
        // A version beyond 32 bits is still a later version, not damage.
        {"version 2^31", withField(good, QStringLiteral("version"), 2147483648.0),
         "newer version of Rostrix V2 (file version 2147483648;"},
        {"version 10^20", withField(good, QStringLiteral("version"), 1e20),
         "newer version of Rostrix V2 (file version 1e+20;"},
        {"version not whole", withField(good, QStringLiteral("version"), 1.5),
         "its version is missing or not a whole number"},
        {"a contest name longer than a text field holds",
         withField(good, QStringLiteral("contest"),
                   QJsonObject{{QStringLiteral("name"), QString(32768, QLatin1Char('n'))},
                               {QStringLiteral("class"), QString()},
                               {QStringLiteral("director"), QString()},
                               {QStringLiteral("date"), QString()}}),
         "contest: \"name\" is longer than 32767 characters"},
        // Refused by a scan of the bytes, before the file is parsed.
        {"a contest name of two million characters",
         withField(good, QStringLiteral("contest"),
                   QJsonObject{{QStringLiteral("name"), QString(2'000'000, QLatin1Char('n'))}}),
         "is longer than any field of a contest holds (32767 characters)"},
        {"a pilot name longer than a text field holds",
         withField(good, QStringLiteral("pilots"),
                   QJsonArray{QJsonObject{{QStringLiteral("name"), QString(40000, QLatin1Char('p'))},
                                          {QStringLiteral("frequency"), QStringLiteral("A01")},
                                          {QStringLiteral("zone"), QString()},
                                          {QStringLiteral("withdrawn"), false}}}),
         "pilot 1: \"name\" is longer than 32767 characters"},
        {"fingerprint not an object", withField(good, QStringLiteral("fingerprint"), 7),
         "\"fingerprint\" must be an object"},
        {"fingerprint without its checksum",
         withField(good, QStringLiteral("fingerprint"),
                   QJsonObject{{QStringLiteral("program"), QStringLiteral("2.0.0")},
                               {QStringLiteral("draw"), QStringLiteral("1a2b")}}),
         "must hold the draw's checksum"},
        {"fingerprint with a seed as a number",
         withField(good, QStringLiteral("fingerprint"),
                   QJsonObject{{QStringLiteral("program"), QStringLiteral("2.0.0")},
                               {QStringLiteral("draw"), QStringLiteral("1A2B-3C4D-5E6F")},
                               {QStringLiteral("seed"), 42}}),
         "\"seed\" as a whole number as text"},
        {"a roster of more pilots than a contest takes",
         withField(good, QStringLiteral("roster"),
                   QJsonArray::fromStringList(QStringList(32768, QStringLiteral("[A01] - {} - A B")))),
         "\"roster\" holds more than 32767 pilots"},
    };
    // Every case has to be refused with a QString. A case that loads as a Contest stops the test
    // at once, since nothing after it could be trusted.
    for (const auto& c : cases) {
        const auto read = ContestFile::fromBytes(c.bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.what;
        EXPECT_TRUE(std::get<QString>(read).contains(QLatin1String(c.reason)))
            << c.what << ": " << std::get<QString>(read).toStdString();
    }
}

// A contest that uses a rule of the field or has timekeepers is written as
// version 2 and read back whole; without them it stays version 1, which the
// byte-for-byte tests above keep as it always was.
TEST(ContestFile, RulesAndTimekeepersMakeAVersionTwoFileThatReadsBack) {
    // The rich contest has no rules of the field and no timekeepers, so it starts at version 1.
    Contest contest = richContest();
    EXPECT_EQ(ContestFile::versionFor(contest), 1);
    contest.rules.rest = 1;
    contest.rules.teamTimekeepers = true;
    contest.rules.channelSpacing = 2;
    contest.channelList = {QStringLiteral("A01"), QStringLiteral("F02")};
    const ContestMatrix& matrix = contest.drawn.matrix;
    // The timekeepers matrix takes the shape of the draw matrix; a file whose timekeepers have
    // another shape is refused on reading.
    contest.drawn.timekeepers = ContestMatrix(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    // Arguments run round, heat, place and then the pilot, all places counted from 1, as
    // keepsTimekeepers reads them with at(round, heat, slot).
    contest.drawn.timekeepers.set(1, 1, 1, 10);
    EXPECT_EQ(ContestFile::versionFor(contest), 2);
    const QByteArray bytes = ContestFile::toBytes(contest);
    // The version field of the written JSON has to agree with versionFor, not just the value the
    // function returns.
    EXPECT_EQ(QJsonDocument::fromJson(bytes)[u"version"].toInt(), 2);
    const auto read = ContestFile::fromBytes(bytes);
    ASSERT_TRUE(std::holds_alternative<Contest>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<Contest>(read), contest);

    // Timekeepers alone are enough for version 2.
    Contest timed = richContest();
    // Copying only the timekeepers, with the rules left at their defaults, isolates the
    // timekeepers as the sole reason for version 2.
    timed.drawn.timekeepers = contest.drawn.timekeepers;
    EXPECT_EQ(ContestFile::versionFor(timed), 2);
    EXPECT_EQ(std::get<Contest>(ContestFile::fromBytes(ContestFile::toBytes(timed))), timed);
}

// A version-2 file records the fingerprint of the draw it was saved with
// (the seed of the last balanced draw kept as text, all 64 bits of it) and
// gives it back on reading; a version-1 file records none.
TEST(ContestFile, AVersionTwoFileRecordsTheDrawsFingerprint) {
    Contest contest = richContest();
    // recorded starts out holding an empty fingerprint, so the has_value check that follows proves
    // that reading a version-1 file clears it rather than leaving it as it was.
    std::optional<DrawFingerprint> recorded = DrawFingerprint{};
    ASSERT_TRUE(std::holds_alternative<Contest>(
        ContestFile::fromBytes(ContestFile::toBytes(contest), &recorded)));
    EXPECT_FALSE(recorded.has_value());
    EXPECT_FALSE(ContestFile::toBytes(contest).contains("fingerprint"));

    // A rest of one heat is a rule of the field, which makes the file version 2 and so makes it
    // carry a fingerprint.
    contest.rules.rest = 1;
    const QByteArray bytes = ContestFile::toBytes(contest);
    const QJsonObject written = QJsonDocument::fromJson(bytes)[u"fingerprint"].toObject();
    // The seed comes from the balance step and is written as decimal text, so all 64 bits come
    // back.
    EXPECT_EQ(written[u"seed"].toString(), QStringLiteral("18446744073709551557"));
    EXPECT_EQ(written[u"draw"].toString(), DrawFingerprint::checksumOf(contest.drawn));
    EXPECT_EQ(written[u"program"].toString(), DrawFingerprint::programVersion());
    const auto read = ContestFile::fromBytes(bytes, &recorded);
    ASSERT_TRUE(std::holds_alternative<Contest>(read)) << std::get<QString>(read).toStdString();
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(*recorded, ContestFile::fingerprintOf(contest));
    EXPECT_EQ(recorded->seed, std::optional<quint64>(18446744073709551557ULL));
    // Rewriting the contest that was read gives the same bytes, fingerprint included, so a
    // version-2 file also round-trips exactly.
    EXPECT_EQ(ContestFile::toBytes(std::get<Contest>(read)), bytes);
}

// A file larger than any contest this program writes is refused before
// any of it is read (the file here is sparse: it takes no room on the disk).
TEST(ContestFile, AFileLargerThanAnyContestIsRefusedUnread) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.rxc"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize makes a sparse file one byte past the limit; load has to refuse it from its size
    // alone, before it reads any of it.
    ASSERT_TRUE(file.resize(ContestFile::LargestFileSize + 1));
    file.close();
    const auto read = ContestFile::load(path);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_TRUE(std::get<QString>(read).contains(
        QStringLiteral("the file is larger than the 256 MB this program reads of its kind")))
        << std::get<QString>(read).toStdString();
}

// Files written without a shared list read as before and are written back
// the same, to the byte.
TEST(ContestFile, AContestWithoutASharedListKeepsItsBytes) {
    // With the shared list empty the key is left out altogether, so files that never had one keep
    // their bytes.
    Contest contest = richContest();
    contest.sharedFrequencies.clear();
    const QByteArray bytes = ContestFile::toBytes(contest);
    EXPECT_FALSE(bytes.contains("sharedFrequencies"));
    const auto read = ContestFile::fromBytes(bytes);
    ASSERT_TRUE(std::holds_alternative<Contest>(read));
    EXPECT_TRUE(std::get<Contest>(read).sharedFrequencies.isEmpty());
    EXPECT_EQ(ContestFile::toBytes(std::get<Contest>(read)), bytes);
}

// Files written before scores could be kept (version 1) read and are written
// back to the byte, still as version 1.
TEST(ContestFile, FilesWithoutScoresStayVersionOneByteForByte) {
    // ROSTRIX_CONTEST_FILES_DIR is a build definition naming a folder of sample files; the isEmpty
    // check makes a missing folder fail the test instead of letting it pass with nothing checked.
    const QDir folder(QStringLiteral(ROSTRIX_CONTEST_FILES_DIR));
    const QStringList names = folder.entryList({QStringLiteral("*.rxc")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        // Names the file in every failure inside this iteration, so the sample at fault is known.
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes =
            std::get<QByteArray>(TextFile::readBytes(folder.filePath(name)));
        const auto read = ContestFile::fromBytes(bytes);
        ASSERT_TRUE(std::holds_alternative<Contest>(read)) << std::get<QString>(read).toStdString();
        EXPECT_TRUE(std::get<Contest>(read).scores.isEmpty());
        EXPECT_EQ(ContestFile::versionFor(std::get<Contest>(read)), 1);
        // Each sample has to be read, found without scores, judged version 1 and written back to
        // the very same bytes.
        EXPECT_EQ(ContestFile::toBytes(std::get<Contest>(read)), bytes);
    }
}

// A contest with scores: every part of them kept, as version 2.
TEST(ContestFile, ScoresAreKeptAsVersionTwo) {
    Contest contest = richContest();
    ScoringSettings& settings = contest.scores.settings;
    settings.discards = 1;
    settings.teams = true;
    settings.teamSize = 2;
    // Results are keyed by a pair whose second member is the pilot index, as the later test that
    // moves a result to pilot 6 shows.
    contest.scores.results[{1, 0}] = RoundResult::points(812.5, 10);
    contest.scores.results[{2, 4}] = RoundResult::marked(ResultMark::DidNotStart);
    contest.scores.flyOff.requested = 2;
    contest.scores.flyOff.finalists = {0, 4};
    // A fly-off of one round and one heat of two places, holding the finalists 4 and 0 in places 1
    // and 2.
    contest.scores.flyOff.matrix = ContestMatrix(1, 1, 2);
    contest.scores.flyOff.matrix.set(1, 1, 1, 4);
    contest.scores.flyOff.matrix.set(1, 1, 2, 0);
    contest.scores.flyOff.seed = 7;
    contest.scores.flyOff.results[{1, 4}] = RoundResult::points(300);

    const QByteArray bytes = ContestFile::toBytes(contest);
    EXPECT_EQ(ContestFile::versionFor(contest), 2);
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value(QStringLiteral("version")).toInt(), 2);
    const auto read = ContestFile::fromBytes(bytes);
    ASSERT_TRUE(std::holds_alternative<Contest>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<Contest>(read), contest);
    EXPECT_EQ(ContestFile::toBytes(std::get<Contest>(read)), bytes);

    // Only the results taken out again: the settings alone still need version 2.
    contest.scores.results.clear();
    contest.scores.flyOff = FlyOff{};
    EXPECT_EQ(ContestFile::versionFor(contest), 2);
    contest.scores = ContestScores{};
    EXPECT_EQ(ContestFile::versionFor(contest), 1);
}

TEST(ContestFile, RefusesScoresThatDoNotFitTheContest) {
    // A small contest of six pilots with one result, so the file holds exactly one entry under
    // "results".
    Contest contest = generatedContest(entries(6), 2, 2, 3);
    contest.scores.results[{1, 5}] = RoundResult::points(100);
    const QByteArray good = ContestFile::toBytes(contest);
    QJsonObject object = QJsonDocument::fromJson(good).object();
    QJsonObject scores = object.value(QStringLiteral("scores")).toObject();
    QJsonArray results = scores.value(QStringLiteral("results")).toArray();
    QJsonObject result = results[0].toObject();
    // Index 6 is one past the last pilot, so the file parses as JSON but its scores do not fit the
    // contest.
    result.insert(QStringLiteral("pilot"), 6); // the contest has pilots 0 to 5
    results[0] = result;
    scores.insert(QStringLiteral("results"), results);
    object.insert(QStringLiteral("scores"), scores);
    const auto read = ContestFile::fromBytes(QJsonDocument(object).toJson());
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    // The reason has to say both that the file is damaged and which field is at fault.
    EXPECT_TRUE(std::get<QString>(read).contains(QStringLiteral("damaged")));
    EXPECT_TRUE(std::get<QString>(read).contains(QStringLiteral("\"pilot\"")))
        << std::get<QString>(read).toStdString();
}

TEST(ContestFile, RefusesAPilotStandingTwiceInARound) {
    Contest contest = generatedContest(entries(6), 2, 2, 3);
    // Copies the pilot in round 1, heat 2, place 1 into heat 1, place 1, so that pilot stands
    // twice in round 1. toBytes writes the file without complaint, and only reading refuses it.
    contest.drawn.matrix.set(1, 1, 1, contest.drawn.matrix.at(1, 2, 1));
    const auto read = ContestFile::fromBytes(ContestFile::toBytes(contest));
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_TRUE(std::get<QString>(read).contains(QStringLiteral("twice in round 1")));
}

TEST(ContestFile, AMissingFileIsReportedAndAFailedSaveKeepsTheOldFile) {
    QTemporaryDir folder;
    // The reason for a file that does not exist has to name the file.
    const auto missing = ContestFile::load(folder.filePath(QStringLiteral("none.rxc")));
    ASSERT_TRUE(std::holds_alternative<QString>(missing));
    EXPECT_TRUE(std::get<QString>(missing).contains(QStringLiteral("none.rxc")));

    const QString path = folder.filePath(QStringLiteral("cup.rxc"));
    ASSERT_EQ(ContestFile::save(path, richContest()), std::nullopt);
    const QByteArray before = std::get<QByteArray>(TextFile::readBytes(path));
    // Saving into a folder that does not exist has to return an error, and the check after it
    // shows that the file saved earlier in the same folder keeps its bytes.
    EXPECT_NE(ContestFile::save(folder.filePath(QStringLiteral("no/such/folder.rxc")),
                                generatedContest(entries(4), 1, 2, 2)),
              std::nullopt);
    EXPECT_EQ(std::get<QByteArray>(TextFile::readBytes(path)), before);
}
