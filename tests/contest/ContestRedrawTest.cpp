#include "contest/ContestRedraw.h"

#include "ContestTestSupport.h"
#include "contest/DrawFairness.h"
#include "core/MessageLog.h"
#include "draw/ContestBalancer.h"

#include <QDir>
#include <QFile>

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

    // Redraws from round 4 on with today's roster.
    RedrawRequest request() const {
        RedrawRequest request;
        request.fromRound = 4;
        request.roster = roster;
        return request;
    }

    RedrawResult redraw(const RedrawRequest& request) const {
        MessageLog log;
        return ContestRedraw::redraw(contest, request, log);
    }

    RedrawResult redraw(bool countKeptRounds) const {
        RedrawRequest request = this->request();
        request.countKeptRounds = countKeptRounds;
        return redraw(request);
    }

    // Today's roster and four late pilots on F00: five pilots on one
    // frequency for four heats.
    QStringList crowded() const {
        QStringList more = roster;
        for (int i = 0; i < 4; ++i)
            more.append(PilotEntry::build(QStringLiteral("F00"), QString(),
                                          QStringLiteral("Late_%1").arg(i),
                                          QStringLiteral("Comer")));
        return more;
    }
};

// Fails unless rounds 1 to lastRound of after hold the heats of before.
::testing::AssertionResult keepsRounds(const ContestMatrix& after, const ContestMatrix& before,
                                       int lastRound) {
    for (int round = 1; round <= lastRound; ++round)
        for (int heat = 1; heat <= before.heats(); ++heat)
            if (heatOf(after, round, heat) != heatOf(before, round, heat))
                return ::testing::AssertionFailure()
                       << "round " << round << " heat " << heat << " changed";
    return ::testing::AssertionSuccess();
}

// Fails unless every round from fromRound on holds every pilot still on the
// roster exactly once and, with frequenciesApart, no heat holds two pilots
// on one frequency.
::testing::AssertionResult placesEveryCurrentPilotOnce(const Contest& next, int fromRound,
                                                       bool frequenciesApart) {
    QList<int> current;
    for (int pilot = 0; pilot < next.drawn.pilotCount(); ++pilot)
        if (!next.isWithdrawn(pilot))
            current.append(pilot);
    const ContestMatrix& matrix = next.drawn.matrix;
    for (int round = fromRound; round <= matrix.rounds(); ++round) {
        QList<int> seen;
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            QStringList frequencies;
            for (const int pilot : heatOf(matrix, round, heat)) {
                seen.append(pilot);
                const QString frequency = next.drawn.pilots[pilot].frequency;
                if (frequenciesApart && frequencies.contains(frequency))
                    return ::testing::AssertionFailure()
                           << "round " << round << " heat " << heat << " frequency "
                           << frequency.toStdString();
                frequencies.append(frequency);
            }
        }
        std::sort(seen.begin(), seen.end());
        if (seen != current)
            return ::testing::AssertionFailure()
                   << "round " << round << " does not hold every current pilot once";
    }
    return ::testing::AssertionSuccess();
}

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

    EXPECT_TRUE(keepsRounds(next.drawn.matrix, day.contest.drawn.matrix, 3));
    EXPECT_TRUE(placesEveryCurrentPilotOnce(next, 4, true));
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
    ASSERT_TRUE(keepsRounds(withoutHistory.contest.drawn.matrix, day.contest.drawn.matrix, 3));
    const int pilots = withHistory.contest.drawn.pilotCount();
    EXPECT_LT(repeatMeetings(withHistory.contest.drawn.matrix, pilots),
              repeatMeetings(withoutHistory.contest.drawn.matrix, pilots));
}

TEST(ContestRedraw, RefusesWhatCannotBeDrawnAndLeavesTheContest) {
    const LateEntries day;
    const QStringList crowded = day.crowded();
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
        RedrawRequest request = day.request();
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
        RedrawRequest request = day.request();
        request.countKeptRounds = countKeptRounds;
        request.balanced = true;
        request.seed = seed;
        request.budget = 200'000;
        return day.redraw(request);
    };
    const RedrawResult withHistory = balanced(true, 7);
    const RedrawResult withoutHistory = balanced(false, 7);
    ASSERT_EQ(withHistory.outcome, RedrawResult::Outcome::Completed)
        << withHistory.message.toStdString();
    ASSERT_EQ(withoutHistory.outcome, RedrawResult::Outcome::Completed);
    EXPECT_EQ(balanced(true, 7).contest, withHistory.contest); // same seed, same draw
    EXPECT_TRUE(withHistory.message.contains(QStringLiteral("balanced (seed 7)")));
    EXPECT_TRUE(withHistory.contest.steps.last().balanced);
    EXPECT_EQ(withHistory.contest.steps.last().seed, 7u);

    const Contest& next = withHistory.contest;
    const ContestMatrix& after = next.drawn.matrix;
    EXPECT_TRUE(keepsRounds(after, day.contest.drawn.matrix, 3));
    EXPECT_TRUE(placesEveryCurrentPilotOnce(next, 4, true));
    const int pilots = next.drawn.pilotCount();
    EXPECT_LT(repeatMeetings(after, pilots),
              repeatMeetings(withoutHistory.contest.drawn.matrix, pilots));
}

// Five pilots on F00 cannot be kept apart in four heats, unless F00 is
// shared: then the greedy and the balanced redraw both place every pilot
// once per redrawn round, and put shared-frequency pilots together freely.
TEST(ContestRedraw, SharedFrequenciesAreNoConflictForTheRedraw) {
    const LateEntries day;
    for (const bool balanced : {false, true}) {
        RedrawRequest request = day.request();
        request.roster = day.crowded();
        request.balanced = balanced;
        request.budget = 200'000;
        request.sharedFrequencies = {QStringLiteral("2.4"), QStringLiteral("f00")};
        const RedrawResult result = day.redraw(request);
        ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed)
            << balanced << ": " << result.message.toStdString();
        const Contest& next = result.contest;
        EXPECT_TRUE(placesEveryCurrentPilotOnce(next, 4, false)) << balanced;
        int f00Together = 0;
        for (int round = 4; round <= 6; ++round)
            for (int heat = 1; heat <= next.heats(); ++heat) {
                int onF00 = 0;
                for (const int pilot : heatOf(next.drawn.matrix, round, heat))
                    onF00 += next.drawn.pilots[pilot].frequency == QStringLiteral("F00");
                f00Together += onF00 > 1;
            }
        EXPECT_GT(f00Together, 0) << balanced;
    }
}

namespace {

// The example roster "club-day.rx2": 24 pilots, some sharing a frequency.
QStringList clubDayRoster() {
    QFile file(QDir(QStringLiteral(ROSTRIX_SOURCE_DIR)).filePath(QStringLiteral("examples/club-day.rx2")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(QString::fromUtf8(line.trimmed()).remove(QLatin1Char('"')));
    return lines.mid(7); // after the seven header lines
}

} // namespace

// Six of 24 pilots withdraw after two of fifteen rounds: the redrawn heats
// hold the five places 18 pilots need in four heats, where empty sixth
// places would weigh on every pilot alike and the search ran out of passes
// at round 11. The kept rounds stay as flown.
TEST(ContestRedraw, AfterWithdrawalsTheRedrawnHeatsShrinkAndEveryRoundIsPlaced) {
    const QStringList roster = clubDayRoster();
    ASSERT_EQ(roster.size(), 24);
    const Contest contest = generatedContest(roster, 15, 4, 6);
    RedrawRequest request;
    request.fromRound = 3;
    request.roster = SampleRoster::listsOf(roster.mid(0, 18)).visible();
    MessageLog log;
    const RedrawResult result = ContestRedraw::redraw(contest, request, log);
    ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
    const ContestMatrix& matrix = result.contest.drawn.matrix;
    EXPECT_EQ(matrix.slotsPerHeat(), 6);
    EXPECT_TRUE(keepsRounds(matrix, contest.drawn.matrix, 2));
    EXPECT_TRUE(placesEveryCurrentPilotOnce(result.contest, 3, true));
    for (int round = 3; round <= 15; ++round)
        for (int heat = 1; heat <= 4; ++heat)
            EXPECT_LE(heatOf(matrix, round, heat).size(), 5) << round << "/" << heat;

    // Too few passes: the hint says what helps and that larger heats do not.
    request.iterationLimit = 19;
    const RedrawResult short_ = ContestRedraw::redraw(contest, request, log);
    ASSERT_EQ(short_.outcome, RedrawResult::Outcome::OverLimit);
    EXPECT_TRUE(short_.limitHint.contains(QStringLiteral("Raise the limit, up to 32767")))
        << short_.limitHint.toStdString();
    EXPECT_TRUE(short_.limitHint.contains(
        QStringLiteral("more places per heat would leave more of them empty")));
    EXPECT_EQ(short_.contest.iterationLimit, 19);
}

namespace {

// Fails unless rounds 1 to lastRound of after hold the timekeepers of before.
::testing::AssertionResult keepsTimekeepers(const ContestMatrix& after, const ContestMatrix& before,
                                            int lastRound) {
    for (int round = 1; round <= lastRound; ++round)
        for (int heat = 1; heat <= before.heats(); ++heat)
            for (int slot = 1; slot <= before.slotsPerHeat(); ++slot)
                if (after.at(round, heat, slot) != before.at(round, heat, slot))
                    return ::testing::AssertionFailure()
                           << "timekeeper of round " << round << " heat " << heat << " place "
                           << slot << " changed";
    return ::testing::AssertionSuccess();
}

long long breaksOf(const std::vector<RuleBreak>& breaks, const QString& rule) {
    return std::count_if(breaks.begin(), breaks.end(),
                         [&](const RuleBreak& b) { return b.rule == rule; });
}

} // namespace

// A contest drawn with rest and timekeepers, two late pilots: the redraw
// repairs the greedy rounds for the rules (no --balanced needed), the kept
// rounds keep their pilots and their timekeepers, and the redrawn rounds get
// timekeepers of their own.
TEST(ContestRedraw, TheRulesOfTheFieldHoldInTheRedrawnRoundsAndTheKeptOnesKeepTheirTimekeepers) {
    DrawRules rules;
    rules.rest = 1;
    rules.timekeepers = true;
    Contest contest = generatedContest(entries(20), 6, 5, 4);
    BalanceSettings settings;
    settings.budget = 100'000;
    const ContestBalancer::Outcome drawn =
        ContestBalancer(contest.drawn, {}, ZoneMode::None, rules).balance(settings);
    ASSERT_TRUE(drawn.balanced()) << drawn.statusText().toStdString();
    contest.drawn.matrix = drawn.matrix;
    contest.drawn.timekeepers = drawn.timekeepers;

    RedrawRequest request;
    request.fromRound = 4;
    request.roster = contest.roster + entries(2, 40);
    MessageLog quiet;
    const RedrawResult plain = ContestRedraw::redraw(contest, request, quiet);
    ASSERT_EQ(plain.outcome, RedrawResult::Outcome::Completed);
    // Without the rules the redraw keeps no timekeepers and may break the rest.
    EXPECT_FALSE(plain.contest.drawn.hasTimekeepers());

    request.rules = rules;
    MessageLog log;
    const RedrawResult result = ContestRedraw::redraw(contest, request, log);
    ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(
        QStringLiteral("repaired for the rules (rest 1, timekeepers) by the balanced search, seed 0")))
        << result.message.toStdString();
    const Contest& next = result.contest;
    EXPECT_TRUE(keepsRounds(next.drawn.matrix, contest.drawn.matrix, 3));
    EXPECT_TRUE(keepsTimekeepers(next.drawn.timekeepers, contest.drawn.timekeepers, 3));
    EXPECT_TRUE(placesEveryCurrentPilotOnce(next, 4, true));
    const std::vector<RuleBreak> breaks =
        DrawFairness(next.drawn, next.withdrawn, {}, ZoneMode::None, rules).ruleBreaks();
    EXPECT_EQ(breaksOf(breaks, RuleName::Rest), 0);
    // The redrawn rounds: every pilot timed by someone free then.
    for (const RuleBreak& b : breaks)
        EXPECT_FALSE(b.round >= 4 && (b.text.contains(QStringLiteral("has no timekeeper")) ||
                                      b.text.contains(QStringLiteral("flies in that heat"))))
            << b.text.toStdString();
    EXPECT_EQ(ContestRedraw::redraw(contest, request, log).contest, next); // one draw
}

namespace {

// 24 pilots in 4 heats of 6 over 4 rounds, drawn with a rest of one heat
// and timekeepers (repaired by the balanced search as Generate does it).
// With full heats and the rest, whoever flies neither in a heat nor beside
// it must time it, so the redrawn rounds' heats decide most duties.
Contest timedContest(const DrawRules& rules, ZoneMode zoneMode = ZoneMode::None,
                     const QStringList& roster = entries(24)) {
    Contest contest = generatedContest(roster, 4, 4, 6);
    contest.rules = rules;
    const ContestBalancer::Outcome drawn =
        ContestBalancer(contest.drawn, {}, zoneMode, rules).balance(ContestBalancer::repairSettings());
    EXPECT_TRUE(drawn.balanced()) << drawn.statusText().toStdString();
    contest.drawn.matrix = drawn.matrix;
    contest.drawn.timekeepers = drawn.timekeepers;
    return contest;
}

} // namespace

// The kept rounds' duties count: the redrawn rounds give the pilots who
// timed more in them fewer duties, so every pilot's count over the whole
// contest stays within one of every other's, greedy-and-repaired or
// balanced, from every round, with and without team timekeepers.
TEST(ContestRedraw, TimingDutiesOfTheKeptAndTheRedrawnRoundsStayWithinOne) {
    for (const bool team : {false, true})
        for (const bool balanced : {false, true})
            for (int fromRound = 2; fromRound <= 4; ++fromRound) {
                SCOPED_TRACE(::testing::Message() << "team " << team << ", balanced " << balanced
                                                  << ", from round " << fromRound);
                DrawRules rules;
                rules.rest = 1;
                rules.timekeepers = true;
                rules.teamTimekeepers = team;
                const Contest contest = timedContest(rules);
                ASSERT_EQ(breaksOf(DrawFairness(contest.drawn, contest.withdrawn, {},
                                                ZoneMode::None, rules)
                                       .ruleBreaks(),
                                   RuleName::Timekeepers),
                          0);
                RedrawRequest request;
                request.fromRound = fromRound;
                request.roster = contest.roster;
                request.rules = rules;
                request.balanced = balanced;
                request.seed = 7;
                request.budget = 200'000;
                MessageLog log;
                const RedrawResult result = ContestRedraw::redraw(contest, request, log);
                ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed)
                    << result.message.toStdString();
                const Contest& next = result.contest;
                EXPECT_TRUE(keepsTimekeepers(next.drawn.timekeepers, contest.drawn.timekeepers,
                                             fromRound - 1));
                // Nothing breaks, the spread of the duties included, read
                // with the contest's history as the report reads it.
                for (const RuleBreak& b : DrawFairness(next.drawn, next.withdrawn, {},
                                                       ZoneMode::None, rules, {}, next.steps)
                                              .ruleBreaks())
                    ADD_FAILURE() << b.text.toStdString();
            }
}

// With team timekeepers (the club-day roster's zones of five to seven
// pilots), the last kept heat was timed while the old draw's
// next heat was in the air: a zone mate who flew in it was busy then, and
// may be free beside the heat drawn again after it. The report judges that
// heat by the history (its timekeepers cannot change, and nobody timing it
// could have picked the mate), so after any redraw from any round nothing
// breaks; read without the history, the fixture shows such a line.
TEST(ContestRedraw, TheLastKeptHeatsTeamTimekeepersAreNotCalledBreaksByTheRedrawnHeatAfterIt) {
    DrawRules rules;
    rules.rest = 1;
    rules.timekeepers = true;
    rules.teamTimekeepers = true;
    const Contest contest = timedContest(rules, ZoneMode::Loose, clubDayRoster());
    int withoutHistory = 0;
    for (const bool balanced : {false, true})
        for (int fromRound = 2; fromRound <= 4; ++fromRound) {
            SCOPED_TRACE(::testing::Message() << "balanced " << balanced << ", from round " << fromRound);
            RedrawRequest request;
            request.fromRound = fromRound;
            request.roster = contest.roster;
            request.rules = rules;
            request.zoneMode = ZoneMode::Loose;
            request.balanced = balanced;
            request.seed = 7;
            request.budget = 200'000;
            MessageLog log;
            const RedrawResult result = ContestRedraw::redraw(contest, request, log);
            ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
            const Contest& next = result.contest;
            for (const RuleBreak& b : DrawFairness(next.drawn, next.withdrawn, {}, ZoneMode::Loose,
                                                   rules, {}, next.steps)
                                          .ruleBreaks())
                ADD_FAILURE() << b.text.toStdString();
            for (const RuleBreak& b :
                 DrawFairness(next.drawn, next.withdrawn, {}, ZoneMode::Loose, rules).ruleBreaks()) {
                EXPECT_EQ(b.round, fromRound - 1) << b.text.toStdString();
                EXPECT_EQ(b.heat, contest.heats()) << b.text.toStdString();
                withoutHistory += b.text.contains(QStringLiteral("from another zone")) ? 1 : 0;
            }
        }
    EXPECT_GT(withoutHistory, 0);
}

// The rounds whose last heat was timed before the rounds after it were
// drawn again, step by step: a later step that draws such a heat again
// times it afresh, and a new draw starts the history over.
TEST(ContestRedraw, TheRoundsTimedBeforeARedrawFollowTheHistory) {
    const auto redraw = [](int fromRound) {
        DrawStep step;
        step.kind = DrawStep::Kind::Redraw;
        step.fromRound = fromRound;
        return step;
    };
    const auto balance = [](int fixedRounds) {
        DrawStep step;
        step.kind = DrawStep::Kind::Balance;
        step.fixedRounds = fixedRounds;
        return step;
    };
    DrawStep swap;
    swap.kind = DrawStep::Kind::Swap;
    swap.round = 3;
    const DrawStep generate;
    struct Case {
        QList<DrawStep> steps;
        std::vector<int> rounds; // 0-based
    };
    const std::vector<Case> cases{
        {{generate}, {}},
        {{generate, balance(0)}, {}},
        {{generate, redraw(1)}, {}},
        {{generate, redraw(3)}, {1}},
        {{generate, balance(2)}, {1}},
        {{generate, redraw(4), swap, redraw(3)}, {1}}, // round 3 timed afresh
        {{generate, redraw(3), redraw(4)}, {1, 2}},
        {{generate, redraw(3), generate}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(DrawFairness::roundsTimedBeforeRedraw(cases[i].steps), cases[i].rounds) << "case " << i;
}

// With a rest of 2, more pilots are busy around each heat and the duties
// reach even only after a longer walk of swaps: this revision of the
// balanced draw takes it and the one before stops short. Over redraws of
// the club-day roster from every round, this revision leaves fewer uneven
// duty counts than the one before and none where that one had none, and
// each redraw names its revision in the history.
TEST(ContestRedraw, WithARestOfTwoTheDutiesOfMoreRedrawsComeOutEven) {
    DrawRules rules;
    rules.rest = 2;
    rules.timekeepers = true;
    const Contest contest = timedContest(rules, ZoneMode::None, clubDayRoster());
    const auto uneven = [](const Contest& next) {
        long long count = 0;
        for (const RuleBreak& b : DrawFairness(next.drawn, next.withdrawn, {}, ZoneMode::None,
                                               next.rules, {}, next.steps)
                                      .ruleBreaks())
            count += b.round == 0 ? 1 : 0;
        return count;
    };
    long long unevenBefore = 0;
    long long unevenNow = 0;
    for (int fromRound = 2; fromRound <= 4; ++fromRound) {
        SCOPED_TRACE(::testing::Message() << "from round " << fromRound);
        std::vector<long long> counts;
        for (const int revision :
             {BalanceSettings::LongerDutyEveningRevision - 1, BalanceSettings::LongerDutyEveningRevision}) {
            const RedrawResult result = redrawnByRevision(contest, fromRound, rules, revision);
            ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
            EXPECT_EQ(result.contest.steps.back().revision, revision);
            counts.push_back(uneven(result.contest));
        }
        EXPECT_LE(counts.back(), counts.front());
        unevenBefore += counts.front();
        unevenNow += counts.back();
    }
    EXPECT_LT(unevenNow, unevenBefore);
}
