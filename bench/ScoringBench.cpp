// Standings of a large contest: 150 pilots in 15 heats of 10 over 15
// rounds, every result entered, two discards, teams of three out of 15
// zones, normalised per heat. The standings are worked out afresh after
// every entry in the window, so this must stay well below a frame.
#include "scoring/Standings.h"

#include <benchmark/benchmark.h>

using namespace rostrix;

namespace {

constexpr int Pilots = 150;
constexpr int Rounds = 15;
constexpr int Heats = 15;

GeneratedContest largeContest() {
    GeneratedContest drawn;
    for (int pilot = 0; pilot < Pilots; ++pilot)
        drawn.pilots.append({QStringLiteral("Pilot %1").arg(pilot),
                             QStringLiteral("F%1").arg(pilot, 2, 10, QLatin1Char('0')),
                             QStringLiteral("Zone %1").arg(pilot % 15)});
    const int slots = Pilots / Heats;
    drawn.matrix = ContestMatrix(Rounds, Heats, slots);
    // A different mix every round: pilot p sits at (p * m + r) mod 150 with
    // a multiplier m prime to 150, so every place is taken once.
    const int multipliers[Rounds] = {1, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 49, 53};
    for (int round = 1; round <= Rounds; ++round)
        for (int pilot = 0; pilot < Pilots; ++pilot) {
            const int place = (pilot * multipliers[round - 1] + round) % Pilots;
            drawn.matrix.set(round, place / slots + 1, place % slots + 1,
                             static_cast<qint16>(pilot));
        }
    return drawn;
}

ContestScores allResults() {
    ContestScores scores;
    scores.settings.discards = 2;
    scores.settings.teams = true;
    for (int round = 1; round <= Rounds; ++round)
        for (int pilot = 0; pilot < Pilots; ++pilot)
            scores.results[{round, pilot}] =
                RoundResult::points((pilot * 37 + round * 11) % 600 + 0.5, pilot % 7 == 0 ? 10 : 0);
    return scores;
}

void BM_StandingsOf150PilotsAnd15Rounds(benchmark::State& state) {
    const GeneratedContest drawn = largeContest();
    const QList<bool> withdrawn(Pilots, false);
    const ContestScores scores = allResults();
    const ScoredContest contest{drawn, withdrawn, Rounds, scores};
    for (auto _ : state) {
        Standings standings = Standings::of(contest);
        benchmark::DoNotOptimize(standings);
    }
}
BENCHMARK(BM_StandingsOf150PilotsAnd15Rounds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
