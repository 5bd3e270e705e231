#include "results/ScoreEntryModel.h"

#include "FakeScoreDocument.h"
#include "scoring/ClassPresets.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Four pilots: round 1 heats {2, 0} and {1, 3}; round 2 heats {0, 1} and {2, 3}.
FakeScoreDocument fourPilots() {
    return FakeScoreDocument(4, {{{2, 0}, {1, 3}}, {{0, 1}, {2, 3}}});
}

int columnOf(const ScoreEntryModel& model, const QString& heading) {
    const QList<EntryColumn> columns = model.columns();
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].heading == heading)
            return static_cast<int>(i);
    ADD_FAILURE() << heading.toStdString();
    return -1;
}

} // namespace

TEST(ScoreEntry, ListsTheRoundsPilotsHeatByHeatInFlyingOrder) {
    FakeScoreDocument document = fourPilots();
    document.withdrawnPilots[3] = true;
    ScoreEntryModel model(document);
    EXPECT_EQ(model.roundCaptions(),
              (QStringList{QStringLiteral("Round 1"), QStringLiteral("Round 2")}));
    QStringList names;
    QList<int> heats;
    for (const EntryRow& row : model.rows()) {
        names.append(row.name);
        heats.append(row.heat);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("[F02] Pilot 2"), QStringLiteral("[F00] Pilot 0"),
                                  QStringLiteral("[F01] Pilot 1"),
                                  QStringLiteral("[F03] Pilot 3 (withdrawn)")}));
    EXPECT_EQ(heats, (QList<int>{1, 1, 2, 2}));
    QStringList headings;
    for (const EntryColumn& column : model.columns())
        headings.append(column.heading);
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Raw"), QStringLiteral("Penalty"),
                                     QStringLiteral("Score")}));
    model.selectRound(2);
    EXPECT_EQ(model.rows().front().pilot, 0);
    model.selectRound(3); // no such round: stays
    EXPECT_EQ(model.round(), 2);
}

TEST(ScoreEntry, EveryValueTakenIsAChangeAndTheHeatsScoresFollow) {
    FakeScoreDocument document = fourPilots();
    ScoreEntryModel model(document);
    const int raw = columnOf(model, QStringLiteral("Raw"));
    const int score = columnOf(model, QStringLiteral("Score"));
    const int penalty = columnOf(model, QStringLiteral("Penalty"));

    EXPECT_EQ(model.enter(0, raw, QStringLiteral("800")), std::nullopt);
    EXPECT_EQ(document.changeNames, QStringList{QStringLiteral("Score")});
    EXPECT_EQ(model.text(0, raw), QStringLiteral("800"));
    EXPECT_EQ(model.text(0, score), QStringLiteral("1000.0")); // alone in the heat so far
    EXPECT_EQ(model.text(1, score), QString());                // no result yet

    EXPECT_EQ(model.enter(1, raw, QStringLiteral("1000")), std::nullopt);
    EXPECT_EQ(model.text(0, score), QStringLiteral("800.0"));
    EXPECT_EQ(model.enter(1, penalty, QStringLiteral("25,5")), std::nullopt);
    EXPECT_EQ(model.text(1, penalty), QStringLiteral("25.5"));
    EXPECT_EQ(document.current.results.at({1, 0}), RoundResult::points(1000, 25.5));
    EXPECT_EQ(model.progressText(), QStringLiteral("2 of 4 results are in."));

    // A mark replaces the score and keeps the penalty; clearing takes it away.
    EXPECT_EQ(model.enter(1, raw, QStringLiteral("dns")), std::nullopt);
    EXPECT_EQ(model.text(1, raw), QStringLiteral("DNS"));
    EXPECT_EQ(model.text(1, score), QStringLiteral("0.0"));
    EXPECT_EQ(model.text(0, score), QStringLiteral("1000.0"));
    EXPECT_EQ(document.current.results.at({1, 0}),
              RoundResult::marked(ResultMark::DidNotStart, 25.5));
    EXPECT_EQ(model.enter(0, raw, QString()), std::nullopt);
    EXPECT_FALSE(document.current.results.contains({1, 2}));
    EXPECT_EQ(document.changeNames.size(), 5);
}

TEST(ScoreEntry, AScoreOfNothingIsAResultAndOnlyClearingTheScoreTakesItAway) {
    FakeScoreDocument document = fourPilots();
    ScoreEntryModel model(document);
    const int raw = columnOf(model, QStringLiteral("Raw"));
    const int score = columnOf(model, QStringLiteral("Score"));
    const int penalty = columnOf(model, QStringLiteral("Penalty"));

    // Both pilots of the heat score 0: both are in, the heat's scores are 0.
    EXPECT_EQ(model.enter(0, raw, QStringLiteral("0")), std::nullopt);
    EXPECT_EQ(model.enter(1, raw, QStringLiteral("0.0")), std::nullopt);
    EXPECT_EQ(document.current.results.at({1, 2}), RoundResult::points(0));
    EXPECT_EQ(model.text(0, raw), QStringLiteral("0"));
    EXPECT_EQ(model.text(0, score), QStringLiteral("0.0"));
    EXPECT_EQ(model.progressText(), QStringLiteral("2 of 4 results are in."));

    // A penalty typed and cleared again leaves the 0 where it was.
    EXPECT_EQ(model.enter(0, penalty, QStringLiteral("50")), std::nullopt);
    EXPECT_EQ(model.enter(0, penalty, QString()), std::nullopt);
    EXPECT_EQ(document.current.results.at({1, 2}), RoundResult::points(0));
    // Clearing the score takes the result away.
    EXPECT_EQ(model.enter(0, raw, QString()), std::nullopt);
    EXPECT_FALSE(document.current.results.contains({1, 2}));
    EXPECT_EQ(model.progressText(), QStringLiteral("1 of 4 results are in."));
}

TEST(ScoreEntry, RefusesWhatCannotBeWithTheReasonAndChangesNothing) {
    FakeScoreDocument document(2, {{{0, 1}}});
    document.current.settings.scoringClass = ClassPresets::f5j();
    ScoreEntryModel model(document);
    const int time = columnOf(model, QStringLiteral("Time"));
    const int landing = columnOf(model, QStringLiteral("Landing (m)"));
    const int height = columnOf(model, QStringLiteral("Height (m)"));
    const int penalty = columnOf(model, QStringLiteral("Penalty"));
    const struct {
        int column;
        const char* text;
        const char* reason;
    } refusals[] = {
        {time, "10:01", "10:01 is longer than the working time of 10:00."},
        {time, "9:61", "\"9:61\" is not a time: the seconds must be below 60."},
        {time, "fast", "\"fast\" is not a time: type minutes:seconds (9:58) or seconds (598)."},
        {landing, "-1", "The landing distance cannot be negative."},
        {height, "high", "The start height must be a number: \"high\" is not one."},
        {penalty, "-100", "The penalty cannot be negative."},
    };
    for (const auto& refusal : refusals) {
        EXPECT_EQ(model.enter(0, refusal.column, QString::fromUtf8(refusal.text)),
                  QString::fromUtf8(refusal.reason));
    }
    EXPECT_TRUE(document.changeNames.isEmpty());
    EXPECT_TRUE(document.current.results.empty());
    EXPECT_EQ(model.enter(0, columnOf(model, QStringLiteral("Score")), QStringLiteral("1")),
              QStringLiteral("This cell takes no entry."));
}

TEST(ScoreEntry, MakesTheRawScoreOfATimedClassFromTheFlightsParts) {
    FakeScoreDocument document(2, {{{0, 1}}});
    document.current.settings.scoringClass = ClassPresets::f5j();
    ScoreEntryModel model(document);
    const int time = columnOf(model, QStringLiteral("Time"));
    const int landing = columnOf(model, QStringLiteral("Landing (m)"));
    const int height = columnOf(model, QStringLiteral("Height (m)"));
    const int raw = columnOf(model, QStringLiteral("Raw"));
    EXPECT_EQ(model.enter(0, time, QStringLiteral("9:58")), std::nullopt);
    EXPECT_EQ(model.text(0, raw), QStringLiteral("598")); // no landing noted yet
    EXPECT_EQ(model.enter(0, landing, QStringLiteral("1.5")), std::nullopt);
    EXPECT_EQ(model.enter(0, height, QStringLiteral("150")), std::nullopt);
    EXPECT_EQ(model.text(0, time), QStringLiteral("9:58"));
    EXPECT_EQ(model.text(0, raw), QStringLiteral("568")); // 598 + 45 - 75
    EXPECT_EQ(model.enter(1, time, QStringLiteral("NF")), std::nullopt);
    EXPECT_EQ(model.text(1, time), QStringLiteral("NF"));
    EXPECT_EQ(model.text(1, columnOf(model, QStringLiteral("Score"))), QStringLiteral("0.0"));
    // A time after a mark gives the pilot his flight back.
    EXPECT_EQ(model.enter(1, time, QStringLiteral("300")), std::nullopt);
    EXPECT_EQ(model.text(1, time), QStringLiteral("5:00"));
    EXPECT_EQ(model.text(0, columnOf(model, QStringLiteral("Score"))), QStringLiteral("1000.0"));
}

TEST(ScoreEntry, EnterGoesAlongAFlightsPartsThenToTheNextPilot) {
    FakeScoreDocument document(3, {{{0, 1, 2}}});
    document.current.settings.scoringClass = ClassPresets::f5j();
    ScoreEntryModel model(document);
    const int time = columnOf(model, QStringLiteral("Time"));
    const int landing = columnOf(model, QStringLiteral("Landing (m)"));
    const int height = columnOf(model, QStringLiteral("Height (m)"));
    const int penalty = columnOf(model, QStringLiteral("Penalty"));
    using Cell = std::optional<std::pair<int, int>>;
    EXPECT_EQ(model.next(0, time), Cell({0, landing}));
    EXPECT_EQ(model.next(0, landing), Cell({0, height}));
    EXPECT_EQ(model.next(0, height), Cell({1, time}));
    EXPECT_EQ(model.next(1, penalty), Cell({2, time})); // the next pilot's score, not his penalty
    EXPECT_EQ(model.next(2, height), std::nullopt);

    document.current.settings.scoringClass = ClassPresets::points();
    EXPECT_EQ(model.next(0, 0), Cell({1, 0}));
    EXPECT_EQ(model.next(0, 1), Cell({1, 0})); // from the penalty to the next score
}

TEST(ScoreEntry, FlyOffRoundsFollowThePreliminaryOnes) {
    FakeScoreDocument document(3, {{{0, 1, 2}}});
    document.current.flyOff.finalists = {2, 0};
    document.current.flyOff.requested = 2;
    document.current.flyOff.matrix = ContestMatrix(1, 1, 2);
    document.current.flyOff.matrix.set(1, 1, 1, 2);
    document.current.flyOff.matrix.set(1, 1, 2, 0);
    ScoreEntryModel model(document);
    EXPECT_EQ(model.roundCaptions().last(), QStringLiteral("Fly-off 1"));
    model.selectRound(2);
    EXPECT_TRUE(model.isFlyOffRound());
    ASSERT_EQ(model.rows().size(), 2);
    EXPECT_EQ(model.enter(0, 0, QStringLiteral("500")), std::nullopt);
    EXPECT_EQ(document.current.flyOff.results.at({1, 2}), RoundResult::points(500));
    EXPECT_TRUE(document.current.results.empty());
}
