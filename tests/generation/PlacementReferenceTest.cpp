// Checks the placer against a plain transcription of the search that reads
// the whole matrix for every score, on rosters with conflicts, uneven heats,
// many rounds and rounds that go over the limit.
#include "core/MessageLog.h"
#include "generation/GenerationTestSupport.h"
#include "generation/RoundPlacer.h"

#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

class ReferenceSearch {
public:
    ReferenceSearch(const QList<PilotRecord>& pilots, ContestMatrix& matrix)
        : m_pilots(pilots), m_matrix(matrix) {}

    int firstFreeSlot(int r, int h) const {
        for (int s = 1; s <= m_matrix.slotsPerHeat(); ++s)
            if (m_matrix.at(r, h, s) == EmptySlot)
                return s;
        return -1;
    }

    bool hasFrequencyConflict(int r, int h, int c) const {
        for (int s = 1; s <= m_matrix.slotsPerHeat(); ++s) {
            const int v = m_matrix.at(r, h, s);
            if (v == EmptySlot)
                return false;
            if (m_pilots[v].frequency == m_pilots[c].frequency)
                return true;
        }
        return false;
    }

    int repeatScore(int r, int h, int c) const {
        if (r < 2)
            return 0;
        const int slots = m_matrix.slotsPerHeat();
        std::vector<int> heatIn(static_cast<std::size_t>(r), 0);
        for (int q = 1; q < r; ++q)
            heatIn[static_cast<std::size_t>(q)] = m_matrix.heatOf(q, static_cast<qint16>(c));
        int score = 0;
        for (int k = 1; k <= slots; ++k) {
            const int v = m_matrix.at(r, h, k);
            int count = 0;
            for (int q = 1; q < r; ++q)
                for (int j = 1; j <= slots; ++j)
                    if (heatIn[static_cast<std::size_t>(q)] != 0 &&
                        m_matrix.at(q, heatIn[static_cast<std::size_t>(q)], j) == v)
                        ++count;
            if (count >= 1)
                score += count - 1;
        }
        for (int q = 1; q < r; ++q) {
            if (heatIn[static_cast<std::size_t>(q)] == 0)
                continue;
            for (int k = 1; k <= slots; ++k) {
                const int w = m_matrix.at(q, heatIn[static_cast<std::size_t>(q)], k);
                for (int j = 1; j <= slots; ++j) {
                    const int p = m_matrix.at(r, h, j);
                    if (p == EmptySlot)
                        break;
                    if (p == w)
                        ++score;
                }
            }
        }
        return score == 0 ? 0 : score + 1;
    }

    // Returns false when it stopped because every heat was full.
    bool placeRound(std::vector<bool>& available, int r, int upper, int& iterations, int limit) {
        const int heats = m_matrix.heats();
        int heat = 1;
        int tolerance = 1;
        int fullHeatsInARow = 0;
        for (;;) {
            if (nextAvailable(available, 0) > upper)
                return true;
            if (firstFreeSlot(r, heat) == -1) {
                if (++fullHeatsInARow > heats)
                    return false;
                heat = heat % heats + 1;
                continue;
            }
            fullHeatsInARow = 0;
            if (++iterations > limit)
                return true;
            const int lowest = nextAvailable(available, 0);
            const int highest = previousAvailable(available, upper);
            const bool odd = r % 2 != 0;
            bool noCompatible = true;
            for (int i = odd ? highest : lowest; odd ? i >= lowest : i <= highest;
                 i += odd ? -1 : 1) {
                if (!available[static_cast<std::size_t>(i)])
                    continue;
                if (!hasFrequencyConflict(r, heat, i)) {
                    noCompatible = false;
                    if (repeatScore(r, heat, i) < tolerance) {
                        m_matrix.set(r, heat, firstFreeSlot(r, heat), static_cast<qint16>(i));
                        heat = heat % heats + 1;
                        available[static_cast<std::size_t>(i)] = false;
                        break;
                    }
                }
                if (i == (odd ? lowest : highest)) {
                    ++tolerance;
                    if (noCompatible)
                        heat = heat % heats + 1;
                }
            }
        }
    }

private:
    static int nextAvailable(const std::vector<bool>& available, int start) {
        for (int i = start; i < static_cast<int>(available.size()); ++i)
            if (available[static_cast<std::size_t>(i)])
                return i;
        return static_cast<int>(available.size());
    }
    static int previousAvailable(const std::vector<bool>& available, int start) {
        for (int i = start; i >= 0; --i)
            if (available[static_cast<std::size_t>(i)])
                return i;
        return -1;
    }

    const QList<PilotRecord>& m_pilots;
    ContestMatrix& m_matrix;
};

struct Contest {
    const char* name;
    QStringList frequencies; // in visible-list order, conflict groups first
    int conflictBoundary;
    int rounds;
    int heats;
    int slots;
    int limit;
};

// Frequencies in groups: group sizes given, then single pilots.
QStringList grouped(std::initializer_list<int> groupSizes, int singles) {
    QStringList frequencies;
    int group = 0;
    for (const int size : groupSizes) {
        for (int i = 0; i < size; ++i)
            frequencies.append(QStringLiteral("G%1").arg(group, 2, 10, QLatin1Char('0')));
        ++group;
    }
    const QStringList others = distinctFrequencies(singles);
    frequencies.append(others);
    return frequencies;
}

int boundaryOf(std::initializer_list<int> groupSizes) {
    int conflictPilots = 0;
    for (const int size : groupSizes)
        conflictPilots += size;
    return conflictPilots > 0 ? conflictPilots - 1 : 0;
}

std::vector<Contest> contests() {
    return {
        {"distinct", distinctFrequencies(30), 0, 7, 4, 8, 200},
        {"conflicts", grouped({3, 2, 4}, 20), boundaryOf({3, 2, 4}), 8, 5, 6, 200},
        {"uneven", grouped({2}, 8), 1, 6, 3, 4, 200},
        {"shortHeats", distinctFrequencies(17), 0, 9, 4, 5, 500},
        {"tightLimit", grouped({4, 4}, 24), boundaryOf({4, 4}), 10, 4, 8, 40},
        {"frequencyGroups", grouped({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0),
         boundaryOf({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), 10, 10, 4, 32000},
    };
}

class PlacementReferenceTest : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(PlacementReferenceTest, SameMatrixAndCountsAsTheReference) {
    for (const Contest& contest : contests()) {
        SCOPED_TRACE(contest.name);
        const auto pilots = pilotsOn(contest.frequencies);
        const int pilotCount = static_cast<int>(pilots.size());
        ContestMatrix expected(contest.rounds, contest.heats, contest.slots);
        ContestMatrix actual(contest.rounds, contest.heats, contest.slots);
        ReferenceSearch reference(pilots, expected);
        MessageLog log;
        RoundPlacer placer(pilots, actual, log, GetParam());
        for (int round = 1; round <= contest.rounds; ++round) {
            std::vector<bool> expectedAvailable(static_cast<std::size_t>(pilotCount), true);
            std::vector<bool> actualAvailable = expectedAvailable;
            int expectedCount = 0;
            int actualCount = 0;
            if (contest.conflictBoundary > 0) {
                reference.placeRound(expectedAvailable, round, contest.conflictBoundary,
                                     expectedCount, contest.limit);
                placer.placeRound(actualAvailable, round, contest.conflictBoundary, actualCount,
                                  contest.limit);
            }
            reference.placeRound(expectedAvailable, round, pilotCount - 1, expectedCount,
                                 contest.limit);
            placer.placeRound(actualAvailable, round, pilotCount - 1, actualCount, contest.limit);
            ASSERT_EQ(actualCount, expectedCount) << "round " << round;
            ASSERT_EQ(roundHeats(actual, round), roundHeats(expected, round)) << "round " << round;
            // Scores of the next round against its empty heats and against
            // the round just placed, read as if it were still being filled.
            for (int heat = 1; heat <= contest.heats && round < contest.rounds; ++heat) {
                for (int candidate = 0; candidate < pilotCount; ++candidate) {
                    ASSERT_EQ(placer.repeatScore(round + 1, heat, candidate),
                              reference.repeatScore(round + 1, heat, candidate));
                }
            }
            if (expectedCount > contest.limit)
                break;
        }
        EXPECT_EQ(actual, expected);
    }
}

// With and without the table of meeting counts.
INSTANTIATE_TEST_SUITE_P(MeetingCounts, PlacementReferenceTest,
                         ::testing::Values(MeetingHistory::DefaultTableLimit, 0));
