#include "contest/HandSwap.h"

#include "ContestTestSupport.h"
#include "draw/DrawRoster.h"

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Round 1 of a small contest written by hand: heat 1 = pilots 0, 1, 2;
// heat 2 = pilots 3, 4 and an empty place. Pilots 0 and 3 share frequency
// A01; pilots 1, 2 and 3 are zone North (so at most 2 of them per heat under
// "Strick"), pilot 4 has no zone.
Contest handMade() {
    Contest contest;
    contest.drawn.pilots = {
        {QStringLiteral("Ann Lee"), QStringLiteral("A01"), QStringLiteral("South")},
        {QStringLiteral("Bob Ray"), QStringLiteral("A02"), QStringLiteral("North")},
        {QStringLiteral("Cy Dunn"), QStringLiteral("A03"), QStringLiteral("North")},
        {QStringLiteral("Di Mott"), QStringLiteral("A01"), QStringLiteral("North")},
        {QStringLiteral("Ed Fox"), QStringLiteral("A05"), QString()}};
    contest.withdrawn = QList<bool>(5, false);
    contest.drawn.matrix = ContestMatrix(1, 2, 3);
    const int heats[2][3] = {{0, 1, 2}, {3, 4, -1}};
    for (int heat = 1; heat <= 2; ++heat)
        for (int slot = 1; slot <= 3; ++slot)
            contest.drawn.matrix.set(1, heat, slot, static_cast<qint16>(heats[heat - 1][slot - 1]));
    return contest;
}

} // namespace

TEST(HandSwap, ExchangesTwoPilotsOfARound) {
    Contest contest = handMade();
    const HandSwap::Result result = HandSwap::swap(contest, 1, {1, 2}, {2, 2}, {});
    ASSERT_TRUE(result.accepted) << result.message.toStdString();
    EXPECT_EQ(heatOf(contest.drawn.matrix, 1, 1), (QList<int>{0, 4, 2}));
    EXPECT_EQ(heatOf(contest.drawn.matrix, 1, 2), (QList<int>{3, 1}));
    EXPECT_EQ(result.message,
              QStringLiteral("Round 1: Bob Ray (heat 1) and Ed Fox (heat 2) swapped."));
    ASSERT_EQ(contest.steps.size(), 1);
    EXPECT_EQ(contest.steps[0].kind, DrawStep::Kind::Swap);
}

TEST(HandSwap, RefusedSwapsChangeNothingAndSayWhy) {
    const struct {
        const char* what;
        MatrixPlace from;
        MatrixPlace to;
        bool strict;
        const char* reason;
    } cases[] = {
        {"frequency A01 twice in heat 2",
         {1, 1},
         {2, 2},
         false,
         "Swap refused: Ann Lee cannot fly in heat 2, where Di Mott is on frequency A01."},
        {"frequency A01 twice in heat 1 (other way)",
         {2, 1},
         {1, 3},
         false,
         "Swap refused: Di Mott cannot fly in heat 1, where Ann Lee is on frequency A01."},
        {"three of zone North in heat 1",
         {2, 1},
         {1, 1},
         true,
         "Swap refused: heat 1 would hold 3 pilots of zone North; zone mode \"Strick\" allows 2."},
    };
    for (const auto& c : cases) {
        Contest contest = handMade();
        const HandSwap::Result result = HandSwap::swap(contest, 1, c.from, c.to, {c.strict, {}});
        EXPECT_FALSE(result.accepted) << c.what;
        EXPECT_TRUE(result.message.contains(QLatin1String(c.reason)))
            << c.what << ": " << result.message.toStdString();
        EXPECT_EQ(contest, handMade()) << c.what;
    }
}

TEST(HandSwap, MovingOntoAnEmptyPlaceKeepsTheHeatsClosed) {
    Contest contest = handMade();
    // Dragging the empty place onto Ann Lee is the same move.
    const HandSwap::Result result = HandSwap::swap(contest, 1, {2, 3}, {1, 1}, {});
    ASSERT_FALSE(result.accepted); // Ann Lee would meet Di Mott's frequency
    const HandSwap::Result moved = HandSwap::swap(contest, 1, {1, 2}, {2, 3}, {});
    ASSERT_TRUE(moved.accepted) << moved.message.toStdString();
    EXPECT_EQ(moved.message, QStringLiteral("Round 1: Bob Ray moved to heat 2."));
    EXPECT_EQ(contest.drawn.matrix.at(1, 1, 1), 0);
    EXPECT_EQ(contest.drawn.matrix.at(1, 1, 2), 2);
    EXPECT_EQ(contest.drawn.matrix.at(1, 1, 3), EmptySlot);
    EXPECT_EQ(heatOf(contest.drawn.matrix, 1, 2), (QList<int>{3, 4, 1}));
}

TEST(HandSwap, ZonesWithoutATeamAndLooseModeAreNotCapped) {
    Contest loose = handMade();
    EXPECT_TRUE(HandSwap::swap(loose, 1, {2, 1}, {1, 1}, {false, {}}).accepted);
    Contest strict = handMade();
    EXPECT_TRUE(HandSwap::swap(strict, 1, {2, 2}, {1, 2}, {true, {}}).accepted);
    EXPECT_TRUE(DrawRoster::isNoTeam(QString()));
    EXPECT_TRUE(DrawRoster::isNoTeam(QStringLiteral("None!")));
    EXPECT_TRUE(DrawRoster::isNoTeam(QStringLiteral("None"))); // older files, as Balance reads them
    EXPECT_FALSE(DrawRoster::isNoTeam(QStringLiteral("North")));
}

// Ann Lee and Di Mott both fly 2.4 (spread spectrum): moving Ann Lee onto
// the empty place of Di Mott's heat is fine when 2.4 is shared, refused when
// not; a shared list that misses 2.4, or a lower-case "2.4" entry elsewhere,
// changes nothing for other frequencies.
TEST(HandSwap, SharedFrequenciesNeverConflict) {
    const auto onTwoFour = [] {
        Contest contest = handMade();
        contest.drawn.pilots[0].frequency = QStringLiteral("2.4");
        contest.drawn.pilots[3].frequency = QStringLiteral("2.4");
        return contest;
    };
    const struct {
        QStringList shared;
        bool accepted;
    } cases[] = {
        {{}, false},
        {{QStringLiteral("A05")}, false},
        {{QStringLiteral("2.4")}, true},
        {{QStringLiteral("A05"), QStringLiteral("2.4")}, true},
    };
    for (const auto& c : cases) {
        Contest contest = onTwoFour();
        HandSwap::Rules rules;
        rules.frequencies = FrequencyRule(c.shared);
        const HandSwap::Result result = HandSwap::swap(contest, 1, {1, 1}, {2, 3}, rules);
        const std::string what = c.shared.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(result.accepted, c.accepted) << what << ": " << result.message.toStdString();
        if (c.accepted) {
            EXPECT_EQ(heatOf(contest.drawn.matrix, 1, 2), (QList<int>{3, 4, 0})) << what;
        } else {
            EXPECT_EQ(result.message,
                      QStringLiteral("Swap refused: Ann Lee cannot fly in heat 2, where Di Mott "
                                     "is on frequency 2.4."))
                << what;
            EXPECT_EQ(contest, onTwoFour()) << what;
        }
    }
}

// Two rounds of 2 heats of 2, the same heats in both: with rest 1 nobody
// flies back to back. Swapping pilot 0 (round 2, heat 1) with pilot 2
// (heat 2) calls pilot 2 again right after his heat 2 of round 1.
TEST(HandSwap, TheContestsRulesOfTheFieldRefuseASwapByName) {
    Contest contest;
    for (int i = 0; i < 4; ++i)
        contest.drawn.pilots.append({QStringLiteral("P%1").arg(i), QStringLiteral("A0%1").arg(i), QString()});
    contest.withdrawn = QList<bool>(4, false);
    contest.drawn.matrix = ContestMatrix(2, 2, 2);
    for (int round = 1; round <= 2; ++round)
        for (int place = 0; place < 4; ++place)
            contest.drawn.matrix.set(round, place / 2 + 1, place % 2 + 1, static_cast<qint16>(place));

    Contest free = contest;
    EXPECT_TRUE(HandSwap::swap(free, 2, {1, 1}, {2, 1}, {}).accepted);

    contest.rules.rest = 1;
    const Contest before = contest;
    const HandSwap::Result refused = HandSwap::swap(contest, 2, {1, 1}, {2, 1}, {});
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message,
              QStringLiteral("Swap refused by the rule \"rest\": P2 flies in heat 1 of round 2 only "
                             "0 heats after his last flight (rest 1)."));
    EXPECT_EQ(contest, before);
    // Reordering a heat keeps the rest.
    EXPECT_TRUE(HandSwap::swap(contest, 2, {1, 1}, {1, 2}, {}).accepted);
}
