#include "generation/RoundPlacer.h"

#include "core/MessageLog.h"
#include "generation/GenerationTestSupport.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;
using Heats = std::vector<std::vector<int>>;

namespace {

// Runs the rounds the way the driver does: the conflict pilots first, then
// everybody, both calls sharing the round's count. Returns the counts.
std::vector<int> placeAllRounds(RoundPlacer& placer, int pilotCount, int rounds,
                                int conflictBoundary, int limit) {
    std::vector<int> counts;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<bool> available(static_cast<std::size_t>(pilotCount), true);
        int iterations = 0;
        if (conflictBoundary > 0)
            placer.placeRound(available, round, conflictBoundary, iterations, limit);
        placer.placeRound(available, round, pilotCount - 1, iterations, limit);
        counts.push_back(iterations);
        if (iterations > limit)
            break;
    }
    return counts;
}

} // namespace

TEST(RoundPlacerTest, SixPilotsDealtRoundRobinWithTheRepeatPenaltyInRoundTwo) {
    const auto pilots = pilotsOn(distinctFrequencies(6));
    ContestMatrix matrix(2, 2, 3);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    EXPECT_EQ(placeAllRounds(placer, 6, 2, 0, 200), (std::vector<int>{6, 8}));
    EXPECT_EQ(roundHeats(matrix, 1), (Heats{{5, 3, 1}, {4, 2, 0}}));
    EXPECT_EQ(roundHeats(matrix, 2), (Heats{{0, 3, 4}, {1, 2, 5}}));
}

TEST(RoundPlacerTest, PilotsWhoMetOnceBeforeScoreTwo) {
    const auto pilots = pilotsOn(distinctFrequencies(6));
    ContestMatrix matrix(2, 2, 3);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    placeAllRounds(placer, 6, 1, 0, 200);
    // Round two as it stands before its fifth pass.
    matrix.set(2, 1, 1, 0);
    matrix.set(2, 1, 2, 3);
    matrix.set(2, 2, 1, 1);
    matrix.set(2, 2, 2, 2);
    EXPECT_EQ(placer.repeatScore(2, 1, 4), 2);
    EXPECT_EQ(placer.repeatScore(2, 1, 5), 2);
    EXPECT_EQ(placer.repeatScore(1, 1, 4), 0);
    EXPECT_TRUE(placer.hasFrequencyConflict(2, 1, 0));
    EXPECT_FALSE(placer.hasFrequencyConflict(2, 1, 4));
}

TEST(RoundPlacerTest, EmptyPlacesOfEarlierHeatsScoreAPilotWhoMetNobody) {
    // Four pilots in heats of three: each flew two short heats before round 3.
    const auto pilots = pilotsOn(distinctFrequencies(4));
    ContestMatrix matrix(3, 2, 3);
    const Heats earlier[] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}};
    for (int round = 1; round <= 2; ++round)
        for (int heat = 1; heat <= 2; ++heat)
            for (int slot = 1; slot <= 2; ++slot)
                matrix.set(round, heat, slot,
                           static_cast<qint16>(earlier[round - 1][static_cast<std::size_t>(
                               heat - 1)][static_cast<std::size_t>(slot - 1)]));
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    // Three empty places, each matching pilot 0's two earlier empty places.
    EXPECT_EQ(placer.repeatScore(3, 1, 0), 4);
    matrix.set(3, 2, 1, 3);
    // Pilot 3 never flew with pilot 0; only the two empty places count.
    EXPECT_EQ(placer.repeatScore(3, 2, 0), 3);
    // Pilot 1 met pilot 3 once (scores 1) and two empty places count 1 each.
    EXPECT_EQ(placer.repeatScore(3, 2, 1), 4);
}

TEST(RoundPlacerTest, TwoPilotsOnOneFrequencyAreSplitAndSwappedByRoundParity) {
    const auto pilots = pilotsOn({QStringLiteral("A01"), QStringLiteral("A01")});
    ContestMatrix matrix(2, 2, 1);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    EXPECT_EQ(placeAllRounds(placer, 2, 2, 1, 200), (std::vector<int>{2, 2}));
    EXPECT_EQ(roundHeats(matrix, 1), (Heats{{1}, {0}}));
    EXPECT_EQ(roundHeats(matrix, 2), (Heats{{0}, {1}}));
}

TEST(RoundPlacerTest, SecondCallRestartsAtHeatOneSoHeatsComeOutUneven) {
    QStringList frequencies = distinctFrequencies(10);
    frequencies[1] = frequencies[0];
    const auto pilots = pilotsOn(frequencies);
    ContestMatrix matrix(1, 3, 4);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    EXPECT_EQ(placeAllRounds(placer, 10, 1, 1, 200), (std::vector<int>{10}));
    EXPECT_EQ(roundHeats(matrix, 1), (Heats{{1, 9, 6, 3}, {0, 8, 5, 2}, {7, 4}}));
}

TEST(RoundPlacerTest, MorePilotsThanTheLimitFailsTheRound) {
    const auto pilots = pilotsOn(distinctFrequencies(201));
    ContestMatrix matrix(2, 21, 10);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    EXPECT_EQ(placeAllRounds(placer, 201, 2, 0, 200), (std::vector<int>{201}));
    EXPECT_EQ(log.status(), QStringLiteral("ERROR: Max Iterations :: 201"));
    EXPECT_EQ(log.infoText(), QStringLiteral("ERROR: Max Iterations :: 201"));
    int placed = 0;
    for (const auto& heat : roundHeats(matrix, 1))
        placed += static_cast<int>(heat.size());
    EXPECT_EQ(placed, 200);
    EXPECT_EQ(matrix.at(2, 1, 1), EmptySlot);
}

TEST(RoundPlacerTest, SecondCallCountsOnAfterTheConflictCallWentOverTheLimit) {
    // Three pilots on A01 cannot be spread over two heats.
    const auto pilots = pilotsOn({QStringLiteral("A01"), QStringLiteral("A01"),
                                  QStringLiteral("A01"), QStringLiteral("B02")});
    ContestMatrix matrix(1, 2, 2);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    std::vector<bool> available(4, true);
    int iterations = 0;
    EXPECT_EQ(placer.placeRound(available, 1, 2, iterations, 5), RoundPlacer::Result::OverLimit);
    EXPECT_EQ(iterations, 6);
    EXPECT_EQ(placer.placeRound(available, 1, 3, iterations, 5), RoundPlacer::Result::OverLimit);
    EXPECT_EQ(iterations, 7);
    EXPECT_EQ(log.statusHistory(), (QStringList{QStringLiteral("ERROR: Max Iterations :: 6"),
                                                QStringLiteral("ERROR: Max Iterations :: 7")}));
    EXPECT_EQ(roundHeats(matrix, 1), (Heats{{2}, {1}}));
}

TEST(RoundPlacerTest, IterationCountGoesPastTheLargestLimitWithoutWrapping) {
    const auto pilots = pilotsOn({QStringLiteral("A01"), QStringLiteral("A01")});
    ContestMatrix matrix(1, 1, 2);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    std::vector<bool> available(2, true);
    int iterations = 0;
    EXPECT_EQ(placer.placeRound(available, 1, 1, iterations, 32767),
              RoundPlacer::Result::OverLimit);
    EXPECT_EQ(iterations, 32768);
    EXPECT_EQ(log.status(), QStringLiteral("ERROR: Max Iterations :: 32768"));
}

TEST(RoundPlacerTest, EndsWhenEveryHeatIsFullWhilePilotsRemain) {
    const auto pilots = pilotsOn(distinctFrequencies(5));
    ContestMatrix matrix(1, 2, 2);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    std::vector<bool> available(5, true);
    int iterations = 0;
    EXPECT_EQ(placer.placeRound(available, 1, 4, iterations, 200), RoundPlacer::Result::HeatsFull);
    EXPECT_EQ(iterations, 4);
    EXPECT_EQ(std::count(available.begin(), available.end(), true), 1);
}

TEST(RoundPlacerTest, FrequenciesCompareIgnoringLetterCase) {
    // a01 and A01 are one frequency: they never share a heat.
    const auto pilots = pilotsOn({QStringLiteral("a01"), QStringLiteral("A01")});
    ContestMatrix matrix(1, 2, 1);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log);
    EXPECT_EQ(placeAllRounds(placer, 2, 1, 0, 200), (std::vector<int>{2}));
    EXPECT_TRUE(placer.hasFrequencyConflict(1, 1, 0));
    EXPECT_EQ(roundHeats(matrix, 1), (Heats{{1}, {0}}));
    matrix = ContestMatrix(1, 1, 2);
    RoundPlacer together(pilots, matrix, log);
    std::vector<bool> available(2, true);
    int iterations = 0;
    EXPECT_EQ(together.placeRound(available, 1, 1, iterations, 20),
              RoundPlacer::Result::OverLimit);
}

TEST(RoundPlacerTest, PilotsOnASharedFrequencyMayShareAHeat) {
    const auto pilots = pilotsOn({QStringLiteral("2.4"), QStringLiteral("2.4")});
    ContestMatrix matrix(1, 1, 2);
    MessageLog log;
    RoundPlacer placer(pilots, matrix, log, MeetingHistory::DefaultTableLimit,
                       FrequencyRule({QStringLiteral("2.4")}));
    EXPECT_EQ(placeAllRounds(placer, 2, 1, 0, 200), (std::vector<int>{2}));
    EXPECT_EQ(roundHeats(matrix, 1), (Heats{{1, 0}}));
}
