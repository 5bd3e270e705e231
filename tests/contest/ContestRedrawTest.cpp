#include "ContestTestSupport.h"

#include "contest/ContestRedraw.h"
#include "core/MessageLog.h"

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// A six-round contest of 16 pilots (two pairs sharing a frequency) in 4
// heats of 4; pilot "Pilot_5" withdraws after round 3 and two pilots, one
// of them on a frequency already in use, arrive late.
struct LateEntries {
    Contest contest = generatedContest(entries(16, 0, {2, 8}), 6, 4, 4);
    QStringList roster = [this] {
        QStringList now = contest.roster;
        now.removeIf([](const QString& e) { return e.contains(QStringLiteral("Pilot_5 ")); });
        now.append(entries(2, 40));
        now.last().replace(QStringLiteral("[F41]"), QStringLiteral("[F02]"));
        return now;
    }();

    RedrawResult redraw(bool countKeptRounds) const {
        RedrawRequest request;
        request.fromRound = 4;
        request.roster = roster;
        request.countKeptRounds = countKeptRounds;
        MessageLog log;
        return ContestRedraw::redraw(contest, request, log);
    }
};

} // namespace

TEST(ContestRedraw, KeepsTheFlownRoundsAndPlacesEveryCurrentPilotOnceInTheOthers) {
    const LateEntries day;
    const RedrawResult result = day.redraw(true);
    ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
    const Contest& next = result.contest;
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.withdrawn, 1);
    EXPECT_EQ(next.flownRounds, 3);
    EXPECT_EQ(next.drawn.pilotCount(), 18);
    EXPECT_EQ(next.contestants(), 5); // 17 pilots need 5 places in each of 4 heats
    EXPECT_EQ(next.drawn.pilots.mid(0, 16), day.contest.drawn.pilots);

    const ContestMatrix& before = day.contest.drawn.matrix;
    const ContestMatrix& after = next.drawn.matrix;
    for (int round = 1; round <= 3; ++round)
        for (int heat = 1; heat <= 4; ++heat)
            EXPECT_EQ(heatOf(after, round, heat), heatOf(before, round, heat))
                << "round " << round << " heat " << heat;

    for (int round = 4; round <= 6; ++round) {
        QList<int> seen;
        for (int heat = 1; heat <= 4; ++heat) {
            QStringList frequencies;
            for (const int pilot : heatOf(after, round, heat)) {
                seen.append(pilot);
                const QString frequency = next.drawn.pilots[pilot].frequency;
                EXPECT_FALSE(frequencies.contains(frequency))
                    << "round " << round << " heat " << heat << " frequency "
                    << frequency.toStdString();
                frequencies.append(frequency);
            }
        }
        std::sort(seen.begin(), seen.end());
        QList<int> expected;
        for (int pilot = 0; pilot < next.drawn.pilotCount(); ++pilot)
            if (!next.isWithdrawn(pilot))
                expected.append(pilot);
        EXPECT_EQ(seen, expected) << "round " << round;
    }
    for (int pilot = 0; pilot < next.drawn.pilotCount(); ++pilot)
        EXPECT_EQ(next.isWithdrawn(pilot),
                  next.drawn.pilots[pilot].name == QStringLiteral("Pilot_5 Name"));
}

TEST(ContestRedraw, CountingTheKeptRoundsGivesFewerRepeatMeetings) {
    const LateEntries day;
    const RedrawResult withHistory = day.redraw(true);
    const RedrawResult withoutHistory = day.redraw(false);
    ASSERT_EQ(withHistory.outcome, RedrawResult::Outcome::Completed);
    ASSERT_EQ(withoutHistory.outcome, RedrawResult::Outcome::Completed);
    for (int round = 1; round <= 3; ++round)
        for (int heat = 1; heat <= 4; ++heat)
            ASSERT_EQ(heatOf(withoutHistory.contest.drawn.matrix, round, heat),
                      heatOf(day.contest.drawn.matrix, round, heat));
    const int pilots = withHistory.contest.drawn.pilotCount();
    EXPECT_LT(repeatMeetings(withHistory.contest.drawn.matrix, pilots),
              repeatMeetings(withoutHistory.contest.drawn.matrix, pilots));
}

TEST(ContestRedraw, RefusesWhatCannotBeDrawnAndLeavesTheContest) {
    const LateEntries day;
    QStringList crowded = day.roster;
    for (int i = 0; i < 4; ++i)
        crowded.append(PilotEntry::build(QStringLiteral("F00"), QString(),
                                         QStringLiteral("Late_%1").arg(i), QStringLiteral("Comer")));
    const struct {
        const char* what;
        int fromRound;
        QStringList roster;
        const char* reason;
    } cases[] = {
        {"round 0", 0, day.roster, "between 1 and 6"},
        {"round 7", 7, day.roster, "between 1 and 6"},
        {"no pilots", 4, {}, "no pilots"},
        {"five on one frequency in four heats", 4, crowded, "frequency F00"},
    };
    for (const auto& c : cases) {
        RedrawRequest request;
        request.fromRound = c.fromRound;
        request.roster = c.roster;
        MessageLog log;
        const RedrawResult result = ContestRedraw::redraw(day.contest, request, log);
        EXPECT_EQ(result.outcome, RedrawResult::Outcome::Refused) << c.what;
        EXPECT_TRUE(result.message.contains(QLatin1String(c.reason)))
            << c.what << ": " << result.message.toStdString();
        EXPECT_EQ(result.contest, day.contest) << c.what;
        EXPECT_EQ(log.status(), result.message);
    }
}

TEST(ContestRedraw, AnUnchangedRosterFromRoundOneDrawsTheSameRoundsAsGenerate) {
    // Pilot positions are the visible order, so the redraw runs the same
    // search on the same pilots as Generate did.
    const Contest contest = generatedContest(entries(10, 0, {0}), 3, 3, 4);
    RedrawRequest request;
    request.roster = contest.roster;
    MessageLog log;
    const RedrawResult result = ContestRedraw::redraw(contest, request, log);
    ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed);
    EXPECT_EQ(result.contest.drawn.matrix, contest.drawn.matrix);
    EXPECT_EQ(result.contest.steps.last().kind, DrawStep::Kind::Redraw);
}

TEST(ContestRedraw, TheBalancedRedrawKeepsTheRulesAndCountsTheKeptRoundsToo) {
    const LateEntries day;
    const auto balanced = [&](bool countKeptRounds, quint64 seed) {
        RedrawRequest request;
        request.fromRound = 4;
        request.roster = day.roster;
        request.countKeptRounds = countKeptRounds;
        request.balanced = true;
        request.seed = seed;
        request.budget = 200'000;
        MessageLog log;
        return ContestRedraw::redraw(day.contest, request, log);
    };
    const RedrawResult withHistory = balanced(true, 7);
    const RedrawResult withoutHistory = balanced(false, 7);
    ASSERT_EQ(withHistory.outcome, RedrawResult::Outcome::Completed) << withHistory.message.toStdString();
    ASSERT_EQ(withoutHistory.outcome, RedrawResult::Outcome::Completed);
    EXPECT_EQ(balanced(true, 7).contest, withHistory.contest); // same seed, same draw
    EXPECT_TRUE(withHistory.message.contains(QStringLiteral("balanced (seed 7)")));
    EXPECT_TRUE(withHistory.contest.steps.last().balanced);
    EXPECT_EQ(withHistory.contest.steps.last().seed, 7u);

    const Contest& next = withHistory.contest;
    const ContestMatrix& after = next.drawn.matrix;
    for (int round = 1; round <= 3; ++round)
        for (int heat = 1; heat <= 4; ++heat)
            EXPECT_EQ(heatOf(after, round, heat), heatOf(day.contest.drawn.matrix, round, heat));
    for (int round = 4; round <= 6; ++round) {
        QList<int> seen;
        for (int heat = 1; heat <= 4; ++heat) {
            QStringList frequencies;
            for (const int pilot : heatOf(after, round, heat)) {
                seen.append(pilot);
                EXPECT_FALSE(frequencies.contains(next.drawn.pilots[pilot].frequency));
                frequencies.append(next.drawn.pilots[pilot].frequency);
            }
        }
        std::sort(seen.begin(), seen.end());
        QList<int> expected;
        for (int pilot = 0; pilot < next.drawn.pilotCount(); ++pilot)
            if (!next.isWithdrawn(pilot))
                expected.append(pilot);
        EXPECT_EQ(seen, expected) << "round " << round;
    }
    const int pilots = next.drawn.pilotCount();
    EXPECT_LT(repeatMeetings(after, pilots),
              repeatMeetings(withoutHistory.contest.drawn.matrix, pilots));
}

// Five pilots on F00 cannot be kept apart in four heats, unless F00 is
// shared: then the greedy and the balanced redraw both place every pilot
// once per redrawn round, and put shared-frequency pilots together freely.
TEST(ContestRedraw, SharedFrequenciesAreNoConflictForTheRedraw) {
    const LateEntries day;
    QStringList crowded = day.roster;
    for (int i = 0; i < 4; ++i)
        crowded.append(PilotEntry::build(QStringLiteral("F00"), QString(),
                                         QStringLiteral("Late_%1").arg(i), QStringLiteral("Comer")));
    for (const bool balanced : {false, true}) {
        RedrawRequest request;
        request.fromRound = 4;
        request.roster = crowded;
        request.balanced = balanced;
        request.budget = 200'000;
        request.sharedFrequencies = {QStringLiteral("2.4"), QStringLiteral("f00")};
        MessageLog log;
        const RedrawResult result = ContestRedraw::redraw(day.contest, request, log);
        ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed)
            << balanced << ": " << result.message.toStdString();
        const Contest& next = result.contest;
        int f00Together = 0;
        for (int round = 4; round <= 6; ++round) {
            QList<int> placed;
            for (int heat = 1; heat <= next.heats(); ++heat) {
                const QList<int> pilots = heatOf(next.drawn.matrix, round, heat);
                placed.append(pilots);
                int onF00 = 0;
                for (const int pilot : pilots)
                    onF00 += next.drawn.pilots[pilot].frequency == QStringLiteral("F00");
                f00Together += onF00 > 1;
            }
            std::sort(placed.begin(), placed.end());
            QList<int> current;
            for (int pilot = 0; pilot < next.drawn.pilotCount(); ++pilot)
                if (!next.isWithdrawn(pilot))
                    current.append(pilot);
            EXPECT_EQ(placed, current) << balanced << " round " << round;
        }
        EXPECT_GT(f00Together, 0) << balanced;
    }
}
