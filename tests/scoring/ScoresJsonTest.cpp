/*
 * Checks that ScoresJson writes ContestScores to a JSON object and reads it back unchanged,
 * covering scoring settings, round results and the fly-off. read is given the contest's pilot and
 * round counts and returns either the scores or a message naming the first wrong field. The last
 * test checks what StandingsJson writes from Standings::of: every pilot in rank order, with
 * unrounded round scores, discarded rounds, penalties, teams and completeness.
 */
#include "scoring/ScoresJson.h"

#include "ScoringTestSupport.h"
#include "scoring/ClassPresets.h"
#include "scoring/Standings.h"
#include "scoring/StandingsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Sets many fields away from their defaults, so a round trip that dropped or reset any of them
// fails the equality check.
ContestScores richScores() {
    ContestScores scores;
    scores.settings.scoringClass = ClassPresets::f5j();
    scores.settings.scoringClass.name = QStringLiteral("F5J club rules");
    scores.settings.scoringClass.heightRateAbove = 2.5;
    scores.settings.discards = 1;
    scores.settings.normalise = false;
    scores.settings.teams = true;
    scores.settings.teamSize = 2;
    RoundResult flown;
    // The second flight has no landing, so an absent landing must survive the round trip.
    flown.flights = {{598.5, 1.25, 151}, {12, std::nullopt, 0}};
    flown.penalty = 100;
    scores.results[{1, 0}] = flown;
    // A third has no short decimal form, so the written number must carry enough digits to read
    // back as the same double.
    scores.results[{1, 1}] = RoundResult::points(1.0 / 3);
    scores.results[{2, 3}] = RoundResult::marked(ResultMark::DidNotStart);
    scores.flyOff.requested = 2;
    scores.flyOff.finalists = {1, 0};
    // The seed is above 2^53, the limit up to which a JSON number read as a double keeps every
    // integer exactly. The error case below requires the seed to be stored as text.
    scores.flyOff.seed = 18446744073709551557ULL;
    // Two rounds of one heat with two slots. set takes round, heat and slot, all one-based, then a
    // pilot index, so the two finalists swap slots between rounds.
    scores.flyOff.matrix = ContestMatrix(2, 1, 2);
    scores.flyOff.matrix.set(1, 1, 1, 0);
    scores.flyOff.matrix.set(1, 1, 2, 1);
    scores.flyOff.matrix.set(2, 1, 1, 1);
    scores.flyOff.matrix.set(2, 1, 2, 0);
    // Fly-off results are keyed like round results: round 2, pilot 1, 77 points with penalty 5.
    scores.flyOff.results[{2, 1}] = RoundResult::points(77, 5);
    return scores;
}

// Turns the object into JSON text and parses it again, so the text form and its number formatting
// are tested, not only the in-memory object.
QJsonObject throughBytes(const QJsonObject& object) {
    return QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
}

} // namespace

TEST(ScoresJson, ReadsBackWhatItWrites) {
    const ContestScores scores = richScores();
    // 4 pilots and 2 rounds are the bounds the error messages below quote as pilots 0 to 3 and
    // rounds 1 to 2; pilot indices in JSON are zero-based.
    const auto read = ScoresJson::read(throughBytes(ScoresJson::write(scores)), 4, 2);
    ASSERT_TRUE(std::holds_alternative<ContestScores>(read))
        << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<ContestScores>(read), scores);
    // A default ContestScores counts as empty and the filled one does not.
    EXPECT_TRUE(ContestScores{}.isEmpty());
    EXPECT_FALSE(scores.isEmpty());
}

// Each case changes one field of otherwise good output. read must fail with exactly the given
// message, which says where the field sits and numbers results from 1.
TEST(ScoresJson, NamesTheFirstFieldThatIsWrong) {
    const QJsonObject good = ScoresJson::write(richScores());
    // QJsonObject::value returns copies, so the first result entry and its array are changed and
    // then put back.
    const auto withResult = [&](const QString& key, const QJsonValue& value) {
        QJsonObject object = good;
        QJsonArray results = object.value(QStringLiteral("results")).toArray();
        QJsonObject first = results[0].toObject();
        first.insert(key, value);
        results[0] = first;
        object.insert(QStringLiteral("results"), results);
        return object;
    };
    // Changes one key of settings.class, two levels down, in the same copy-and-replace way.
    const auto withClass = [&](const QString& key, const QJsonValue& value) {
        QJsonObject object = good;
        QJsonObject settings = object.value(QStringLiteral("settings")).toObject();
        QJsonObject scoringClass = settings.value(QStringLiteral("class")).toObject();
        scoringClass.insert(key, value);
        settings.insert(QStringLiteral("class"), scoringClass);
        object.insert(QStringLiteral("settings"), settings);
        return object;
    };
    // Changes one key of the flyOff object.
    const auto withFlyOff = [&](const QString& key, const QJsonValue& value) {
        QJsonObject object = good;
        QJsonObject flyOff = object.value(QStringLiteral("flyOff")).toObject();
        flyOff.insert(key, value);
        object.insert(QStringLiteral("flyOff"), flyOff);
        return object;
    };
    // Setting the first result's pilot to 1 makes it clash with the second result (round 1, pilot
    // 1), so the clash is reported at result 2. Finalists {1, 2} fail on the matrix, which still
    // places pilot 0 in round 1.
    const struct {
        const char* name;
        QJsonObject object;
        const char* reason;
    } cases[] = {
        {"pilot outside the contest", withResult(QStringLiteral("pilot"), 4),
         "result 1: \"pilot\" must be a whole number from 0 to 3"},
        {"round outside the contest", withResult(QStringLiteral("round"), 3),
         "result 1: \"round\" must be a whole number from 1 to 2"},
        {"negative penalty", withResult(QStringLiteral("penalty"), -1),
         "result 1: \"penalty\" must be a number from 0 to 999999"},
        {"unknown mark", withResult(QStringLiteral("mark"), QStringLiteral("DQ")),
         "result 1: \"mark\" must be DNS or NF"},
        {"two results of one pilot and round", withResult(QStringLiteral("pilot"), 1),
         "result 2: a second result for pilot 1 in round 1"},
        {"more flights counted than flown", withClass(QStringLiteral("bestFlights"), 2),
         "scoring settings: class: the flights counted must be 1 to the flights per round"},
        {"unknown landing", withClass(QStringLiteral("landing"), QStringLiteral("soft")),
         "scoring settings: class: \"landing\" must be none, table or entered"},
        {"finalist twice", withFlyOff(QStringLiteral("finalists"), QJsonArray{1, 1}),
         "fly-off: a pilot stands twice among the finalists"},
        {"fly-off place for a pilot who is no finalist",
         withFlyOff(QStringLiteral("finalists"), QJsonArray{1, 2}),
         "fly-off: round 1 of \"matrix\" places pilot 0 who is no finalist or stands twice"},
        {"fly-off seed", withFlyOff(QStringLiteral("seed"), 5), "fly-off: \"seed\" must be a text"},
    };
    // The ASSERT ends the test at the first case that reads successfully, before std::get<QString>
    // could throw.
    for (const auto& c : cases) {
        const auto read = ScoresJson::read(c.object, 4, 2);
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.name;
        EXPECT_EQ(std::get<QString>(read), QString::fromUtf8(c.reason)) << c.name;
    }
}

// Three pilots share one heat per round. Pilots 0 and 1 are in zone North and pilot 2 has no zone.
// Round scores are shares of the heat's best, scaled to 1000: round 1 raws 1, 3, 2 give 1000/3,
// 1000, 2000/3, and round 2 raws 3, 3, 1 give 1000, 1000, 1000/3.
TEST(StandingsJson, GivesEveryPilotInRankOrderWithUnroundedScores) {
    ScoringFixture fixture(drawnContest(3, {{{0, 1, 2}}, {{2, 1, 0}}, {{0, 1, 2}}},
                                        {QStringLiteral("North"), QStringLiteral("North")}));
    fixture.scores.settings.discards = 1;
    fixture.scores.settings.teams = true;
    fixture.pointsTable({{1, 3}, {3, 3}, {2, 1}});
    fixture.scores.results[{2, 1}].penalty = 12.5;
    // Only rounds 1 and 2 count as flown, so round 3 holds null and nothing is missing.
    fixture.flownRounds = 2;
    const QJsonObject json = StandingsJson::write(Standings::of(fixture.view()), fixture.drawn);

    const QJsonArray standings = json.value(QStringLiteral("standings")).toArray();
    ASSERT_EQ(standings.size(), 3);
    // Pilot 0: a third of the best, then the best; the third is dropped.
    const QJsonObject first = standings[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("pilot")).toInt(), 0);
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("Pilot 0"));
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("total")).toDouble(), 1000);
    EXPECT_EQ(first.value(QStringLiteral("rank")).toInt(), 1);
    const QJsonArray rounds = first.value(QStringLiteral("rounds")).toArray();
    ASSERT_EQ(rounds.size(), 3);
    EXPECT_DOUBLE_EQ(rounds[0].toDouble(), 1000.0 / 3);
    EXPECT_DOUBLE_EQ(rounds[1].toDouble(), 1000);
    EXPECT_TRUE(rounds[2].isNull());
    // Discarded rounds are listed by one-based round number.
    EXPECT_EQ(first.value(QStringLiteral("discarded")).toArray(), QJsonArray{1});
    // Pilot 1: 1000 and 1000, the earlier dropped, less 12.5.
    const QJsonObject second = standings[1].toObject();
    EXPECT_EQ(second.value(QStringLiteral("pilot")).toInt(), 1);
    EXPECT_DOUBLE_EQ(second.value(QStringLiteral("total")).toDouble(), 987.5);
    EXPECT_EQ(second.value(QStringLiteral("rank")).toInt(), 2);
    EXPECT_DOUBLE_EQ(second.value(QStringLiteral("penalties")).toDouble(), 12.5);
    // Pilot 2 keeps 2000/3 and drops 1000/3.
    EXPECT_DOUBLE_EQ(standings[2].toObject().value(QStringLiteral("total")).toDouble(), 2000.0 / 3);

    // Pilot 2 has no zone, so only North forms a team; its pilots are given by index.
    const QJsonArray teams = json.value(QStringLiteral("teams")).toArray();
    ASSERT_EQ(teams.size(), 1);
    EXPECT_EQ(teams[0].toObject().value(QStringLiteral("zone")).toString(),
              QStringLiteral("North"));
    EXPECT_EQ(teams[0].toObject().value(QStringLiteral("pilots")).toArray(), (QJsonArray{0, 1}));
    EXPECT_TRUE(json.value(QStringLiteral("complete")).toBool());
    EXPECT_EQ(json.value(QStringLiteral("missing")).toArray(), QJsonArray());
}
