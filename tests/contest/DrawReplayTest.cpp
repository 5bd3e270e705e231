#include "contest/ContestFile.h"
#include "contest/ContestRedraw.h"
#include "contest/DrawReplay.h"
#include "contest/HandSwap.h"
#include "core/DrawFingerprint.h"
#include "core/MessageLog.h"
#include "draw/ContestBalancer.h"

#include "ContestTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

constexpr long long SmallBudget = 200'000;

// Balance as the command line's generate --balanced does it, the step
// recorded with what it needs to be made again.
void balanced(Contest& contest, quint64 seed, ZoneMode zones = ZoneMode::None) {
    BalanceSettings settings;
    settings.seed = seed;
    settings.budget = SmallBudget;
    const ContestBalancer::Outcome outcome =
        ContestBalancer(contest.drawn, contest.sharedFrequencies, zones).balance(settings);
    ASSERT_TRUE(outcome.balanced());
    contest.drawn.matrix = outcome.matrix;
    DrawStep step;
    step.kind = DrawStep::Kind::Balance;
    step.seed = seed;
    step.zoneMode = zones;
    step.budget = SmallBudget;
    contest.steps.append(step);
}

Contest redrawn(const Contest& contest, int fromRound, const QStringList& roster, bool balance) {
    RedrawRequest request;
    request.fromRound = fromRound;
    request.roster = roster;
    request.balanced = balance;
    request.seed = 77;
    request.budget = SmallBudget;
    request.zoneMode = ZoneMode::Loose;
    MessageLog log;
    const RedrawResult result = ContestRedraw::redraw(contest, request, log);
    EXPECT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
    return result.contest;
}

// The first legal swap of two pilots in different heats of a round.
void swapped(Contest& contest, int round) {
    const ContestMatrix& matrix = contest.drawn.matrix;
    for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
        for (int other = 1; other <= matrix.slotsPerHeat(); ++other)
            if (HandSwap::swap(contest, round, {1, slot}, {2, other}, {}).accepted)
                return;
    ADD_FAILURE() << "no swap was allowed";
}

// The contest as the file holds it: written and read back.
Contest throughTheFile(const Contest& contest) {
    const auto read = ContestFile::fromBytes(ContestFile::toBytes(contest));
    EXPECT_TRUE(std::holds_alternative<Contest>(read)) << std::get<QString>(read).toStdString();
    return std::get<Contest>(read);
}

TEST(DrawReplayTest, EveryWayOfMakingADrawIsMadeAgain) {
    const QStringList roster = entries(18, 0, {0, 4});
    QStringList today = roster;
    today.removeAt(5);                   // withdrawn after two rounds
    today += entries(2, 50);             // two late entries
    const struct {
        const char* name;
        std::function<Contest()> make;
    } cases[] = {
        {"generated", [&] { return generatedContest(roster, 5, 3, 6); }},
        {"generated with more places than needed", [&] { return generatedContest(roster, 4, 3, 8); }},
        {"balanced with a seed",
         [&] {
             Contest contest = generatedContest(roster, 5, 3, 6);
             balanced(contest, 42);
             return contest;
         }},
        {"balanced keeping zones apart",
         [&] {
             Contest contest = generatedContest(roster, 5, 3, 6);
             balanced(contest, 9, ZoneMode::Loose);
             return contest;
         }},
        {"redrawn for a new roster",
         [&] { return redrawn(generatedContest(roster, 5, 3, 6), 3, today, false); }},
        {"redrawn and balanced, after a Balance",
         [&] {
             Contest contest = generatedContest(roster, 5, 3, 6);
             balanced(contest, 5);
             return redrawn(contest, 3, today, true);
         }},
        {"redrawn twice", [&] {
             Contest contest = redrawn(generatedContest(roster, 5, 3, 6), 2, today, false);
             return redrawn(contest, 4, roster, false);
         }},
        {"swapped by hand after a redraw",
         [&] {
             Contest contest = redrawn(generatedContest(roster, 5, 3, 6), 3, today, false);
             swapped(contest, 4);
             swapped(contest, 1);
             return contest;
         }},
    };
    for (const auto& c : cases) {
        const Contest contest = throughTheFile(c.make());
        const DrawVerdict verdict = DrawReplay::verify(contest);
        EXPECT_TRUE(verdict.matches) << c.name << ":\n"
                                     << verdict.differences.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(verdict.fingerprint, verdict.remadeFingerprint) << c.name;
        EXPECT_EQ(verdict.fingerprint,
                  DrawFingerprint::of(contest.drawn, DrawReplay::seedOf(contest)).text())
            << c.name;
    }
}

// Zones that fill every heat keep a rest by the turning search, whose
// penalised form came with a revision: a file balanced by the revision
// before is made again by that one, a file balanced by this one by this
// one, and the two draws differ.
TEST(DrawReplayTest, ADrawOfAnEarlierRevisionThisProgramStillBalancesByIsMadeAgain) {
    Contest generated = generatedContest(entries(16), 6, 4, 4);
    generated.rules.rest = 1;
    std::vector<ContestMatrix> draws;
    for (const int revision :
         {BalanceSettings::PenalisedRestRevision - 1, BalanceSettings::PenalisedRestRevision}) {
        SCOPED_TRACE(::testing::Message() << "revision " << revision);
        Contest contest = generated;
        BalanceSettings settings;
        settings.seed = 7;
        settings.budget = SmallBudget;
        settings.revision = revision;
        const ContestBalancer::Outcome outcome =
            ContestBalancer(contest.drawn, contest.sharedFrequencies, ZoneMode::Strict, contest.rules, {})
                .balance(settings);
        ASSERT_TRUE(outcome.balanced()) << outcome.problems.join(' ').toStdString();
        contest.drawn.matrix = outcome.matrix;
        DrawStep step;
        step.kind = DrawStep::Kind::Balance;
        step.seed = settings.seed;
        step.zoneMode = ZoneMode::Strict;
        step.budget = SmallBudget;
        step.revision = revision;
        contest.steps.append(step);
        const DrawVerdict verdict = DrawReplay::verify(throughTheFile(contest));
        EXPECT_TRUE(verdict.matches) << verdict.differences.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(verdict.earlierRevision, 0);
        draws.push_back(contest.drawn.matrix);
    }
    EXPECT_NE(draws.front(), draws.back());
}

TEST(DrawReplayTest, AHandEditedMatrixOrNameDoesNotMatchAndSaysWhere) {
    const Contest made = generatedContest(entries(12), 3, 3, 4);
    Contest edited = made;
    // Two pilots exchanged in the file, with no swap in the history.
    const qint16 a = edited.drawn.matrix.at(2, 1, 1);
    const qint16 b = edited.drawn.matrix.at(2, 3, 2);
    edited.drawn.matrix.set(2, 1, 1, b);
    edited.drawn.matrix.set(2, 3, 2, a);
    const DrawVerdict verdict = DrawReplay::verify(throughTheFile(edited));
    EXPECT_FALSE(verdict.matches);
    EXPECT_NE(verdict.fingerprint, verdict.remadeFingerprint);
    EXPECT_EQ(verdict.differences,
              (QStringList{QStringLiteral("Round 2, heat 1, place 1: the file has %1, the history makes %2.")
                               .arg(made.drawn.pilots[b].name, made.drawn.pilots[a].name),
                           QStringLiteral("Round 2, heat 3, place 2: the file has %1, the history makes %2.")
                               .arg(made.drawn.pilots[a].name, made.drawn.pilots[b].name)}));
    // A renamed pilot is drawn as the history draws him, but the draw's
    // fingerprint is no longer the one published.
    Contest renamed = made;
    renamed.drawn.pilots[0].name = QStringLiteral("Someone Else");
    const DrawVerdict another = DrawReplay::verify(renamed);
    EXPECT_NE(another.fingerprint, DrawReplay::verify(made).fingerprint);
}

TEST(DrawReplayTest, AHistoryThatCannotBePlayedSaysWhy) {
    Contest contest = generatedContest(entries(12), 3, 3, 4);
    Contest noGeneration = contest;
    noGeneration.steps.clear();
    EXPECT_EQ(DrawReplay::verify(noGeneration).differences,
              QStringList{QStringLiteral("The history does not start with a generation.")});
    DrawStep swap;
    swap.kind = DrawStep::Kind::Swap;
    swap.round = 1;
    swap.fromHeat = 1;
    swap.fromSlot = 1;
    swap.toHeat = 1;
    swap.toSlot = 9; // no such place
    contest.steps.append(swap);
    const DrawVerdict verdict = DrawReplay::verify(contest);
    EXPECT_FALSE(verdict.matches);
    ASSERT_EQ(verdict.differences.size(), 1);
    EXPECT_TRUE(verdict.differences.first().startsWith(QStringLiteral("step 2 (swap) cannot be made again: ")))
        << verdict.differences.first().toStdString();
}

TEST(DrawReplayTest, TheSeedIsTheLastBalancedStepsAndExtraSettingsOnlyWhereNeeded) {
    Contest contest = generatedContest(entries(12), 3, 3, 4);
    EXPECT_EQ(DrawReplay::seedOf(contest), std::nullopt);
    DrawStep balance;
    balance.kind = DrawStep::Kind::Balance;
    balance.seed = 12;
    contest.steps.append(balance);
    EXPECT_EQ(DrawReplay::seedOf(contest), 12u);
    // A default Balance is written with its step, seed and the revision of
    // the balanced draw; one from a file of the first revision as it was:
    // its step and seed only.
    const auto writtenStep = [](const Contest& balanced) {
        const QJsonObject written =
            QJsonDocument::fromJson(ContestFile::toBytes(balanced)).object();
        return written[QStringLiteral("history")].toArray().last().toObject();
    };
    EXPECT_EQ(writtenStep(contest).keys(), (QStringList{QStringLiteral("revision"),
                                                        QStringLiteral("seed"),
                                                        QStringLiteral("step")}));
    Contest older = contest;
    older.steps.last().revision = 1;
    EXPECT_EQ(writtenStep(older).keys(),
              (QStringList{QStringLiteral("seed"), QStringLiteral("step")}));
    EXPECT_EQ(throughTheFile(older).steps, older.steps);
    DrawStep redraw;
    redraw.kind = DrawStep::Kind::Redraw;
    redraw.fromRound = 1;
    contest.steps.append(redraw);
    EXPECT_EQ(DrawReplay::seedOf(contest), std::nullopt) << "every round drawn again, greedily";
    balance.zoneMode = ZoneMode::Strict;
    balance.budget = 5000;
    balance.fixedRounds = 2;
    contest.steps.append(balance);
    EXPECT_EQ(throughTheFile(contest).steps, contest.steps);
}

} // namespace
} // namespace rostrix::testing

namespace rostrix::testing {
namespace {

// The balanced draw of revision 2 left the timing duties of a redraw as
// the search left them; this revision evens them out and makes another
// draw from the same seed. A file redrawn by revision 2 still verifies:
// its step names the revision, and the replay makes that revision's draw.
TEST(DrawReplayTest, ARedrawOfThePreviousRevisionIsMadeAgainByThatRevision) {
    DrawRules rules;
    rules.rest = 1;
    rules.timekeepers = true;
    Contest contest = generatedContest(entries(24), 4, 4, 6);
    contest.rules = rules;
    BalanceSettings settings = ContestBalancer::repairSettings();
    const ContestBalancer::Outcome drawn =
        ContestBalancer(contest.drawn, {}, ZoneMode::None, rules).balance(settings);
    ASSERT_TRUE(drawn.balanced());
    contest.drawn.matrix = drawn.matrix;
    contest.drawn.timekeepers = drawn.timekeepers;
    DrawStep balance;
    balance.kind = DrawStep::Kind::Balance;
    balance.seed = settings.seed;
    balance.budget = settings.budget;
    contest.steps.append(balance);

    QList<Contest> redraws;
    for (const int revision : {BalanceSettings::EarliestRevision, BalanceSettings::Revision}) {
        const RedrawResult result = redrawnByRevision(contest, 3, rules, revision);
        ASSERT_EQ(result.outcome, RedrawResult::Outcome::Completed) << result.message.toStdString();
        const Contest file = throughTheFile(result.contest);
        EXPECT_EQ(file.steps.last().revision, revision);
        const DrawVerdict verdict = DrawReplay::verify(file);
        EXPECT_TRUE(verdict.matches) << revision << ":\n"
                                     << verdict.differences.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(verdict.earlierRevision, 0);
        redraws.append(file);
    }
    EXPECT_NE(redraws[0].drawn.matrix, redraws[1].drawn.matrix);

    // A revision this program does not make cannot be checked.
    Contest older = redraws[0];
    older.steps.last().revision = BalanceSettings::EarliestRevision - 1;
    const DrawVerdict verdict = DrawReplay::verify(older);
    EXPECT_FALSE(verdict.matches);
    EXPECT_EQ(verdict.earlierRevision, BalanceSettings::EarliestRevision - 1);
}

} // namespace
} // namespace rostrix::testing
