// Balanced draw: the six reference contests and the classic sizes where a
// perfect draw exists (every pair meets exactly once), each balanced at the
// default budget from the Generate command's matrix. Counters give the
// balanced draw's SD and max - min, the floor and round-overlap bound, the
// Generate draw's figures beside them, and targetMet (1 when the target
// holds). Times are wall-clock times: the search may use every core.
// ROSTRIX_DRAW_REST=1 measures the same cases with rest 1 (timekeepers are
// given after the search and do not change the draw).
#include "draw/BalancedDraw.h"
#include "draw/FairnessReport.h"
#include "support/SampleRoster.h"
#include "support/WindowlessGeneration.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

struct Case {
    int pilots;
    int frequencyGroup; // pilots per frequency
    int teamSize;       // pilots per zone, 0 for none
    int rounds;
    int heats;
    int contestants;
    ZoneMode zoneMode;
    double sdAllowance; // over max(floor, bound); negative: absolute SD target
    int spreadTarget;
};

GeneratedContest generate(const Case& c) {
    const PilotLists lists = SampleRoster::numbered(c.pilots, c.frequencyGroup, c.teamSize);
    return WindowlessGeneration::run(WindowlessGeneration::inputOf(lists, QStringLiteral("32000")),
                                     c.rounds, c.heats, c.contestants, MessageAnswer::Yes)
        .contest;
}

bool zoneMatesApart(const DrawLayout& layout, const DrawRoster& roster) {
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (std::size_t i = 0; i < heat.size(); ++i)
                for (std::size_t j = i + 1; j < heat.size(); ++j)
                    if (roster.zoneMates(heat[i], heat[j]))
                        return false;
    return true;
}

// ROSTRIX_DRAW_BUDGET measures the trade-off of another budget than the
// default one.
long long budgetFromEnvironment() {
    bool ok = false;
    const long long budget = qEnvironmentVariable("ROSTRIX_DRAW_BUDGET").toLongLong(&ok);
    return ok && budget > 0 ? budget : BalanceSettings::DefaultBudget;
}

// ROSTRIX_DRAW_REST=K balances with rest K between a pilot's flights; the
// SD target then allows 0.05 more.
int restFromEnvironment() {
    bool ok = false;
    const int rest = qEnvironmentVariable("ROSTRIX_DRAW_REST").toInt(&ok);
    return ok && rest > 0 ? rest : 0;
}

void balance(benchmark::State& state, const Case& c) {
    const GeneratedContest contest = generate(c);
    const DrawRoster roster = DrawRoster::fromPilots(contest.pilots, {}, c.zoneMode);
    const DrawLayout start = DrawLayout::fromMatrix(contest.matrix);
    BalanceSettings settings;
    settings.budget = budgetFromEnvironment();
    settings.rules.rest = restFromEnvironment();
    BalanceResult result;
    for (auto _ : state) {
        result = BalancedDraw::run(start, roster, settings);
        benchmark::DoNotOptimize(result.layout);
    }
    if (result.outcome != BalanceResult::Outcome::Balanced) {
        state.SkipWithError("the draw could not be balanced");
        return;
    }
    const FairnessReport before = FairnessReport::measure(start, roster);
    const FairnessReport after = FairnessReport::measure(result.layout, roster);
    const double best = std::max(after.floorSd, after.boundSd) +
                        (settings.rules.rest > 0 ? 0.05 : 0.0);
    bool met = after.spread() <= c.spreadTarget;
    if (c.sdAllowance >= 0)
        met = met && after.sd <= best + c.sdAllowance;
    else
        met = met && after.sd <= -c.sdAllowance + (settings.rules.rest > 0 ? 0.05 : 0.0) &&
              zoneMatesApart(result.layout, roster);
    state.counters["sd"] = after.sd;
    state.counters["maxMinusMin"] = after.spread();
    state.counters["floorSd"] = after.floorSd;
    state.counters["boundSd"] = after.boundSd;
    state.counters["generateSd"] = before.sd;
    state.counters["generateMaxMinusMin"] = before.spread();
    state.counters["targetMet"] = met ? 1 : 0;
    state.counters["budget"] = static_cast<double>(settings.budget);
    state.counters["rest"] = settings.rules.rest;
    state.counters["bestPossible"] = result.bestPossible ? 1 : 0;
}

void BM_Pilots30Heats5x6Rounds8(benchmark::State& state) {
    balance(state, {30, 1, 0, 8, 5, 6, ZoneMode::None, 0.1, 3});
}
void BM_Pilots40FrequencyGroupsOf4Heats10x4Rounds10(benchmark::State& state) {
    balance(state, {40, 4, 0, 10, 10, 4, ZoneMode::None, 0.1, 3});
}
void BM_Pilots24Heats6x4Rounds7(benchmark::State& state) {
    balance(state, {24, 1, 0, 7, 6, 4, ZoneMode::None, 0.1, 3});
}
void BM_Pilots40Heats4x10Rounds24(benchmark::State& state) {
    balance(state, {40, 1, 0, 24, 4, 10, ZoneMode::None, 0.25, 4});
}
void BM_Pilots60Heats6x10Rounds10(benchmark::State& state) {
    balance(state, {60, 1, 0, 10, 6, 10, ZoneMode::None, 0.25, 4});
}
void BM_Teams10Of4Heats4x10Rounds24Strict(benchmark::State& state) {
    balance(state, {40, 1, 4, 24, 4, 10, ZoneMode::Strict, -0.5, 4});
}
// Perfect draws: every pair of pilots exactly once.
void BM_Perfect9Heats3x3Rounds4(benchmark::State& state) {
    balance(state, {9, 1, 0, 4, 3, 3, ZoneMode::None, 0, 0});
}
void BM_Perfect15Heats5x3Rounds7(benchmark::State& state) {
    balance(state, {15, 1, 0, 7, 5, 3, ZoneMode::None, 0, 0});
}
void BM_Perfect16Heats4x4Rounds5(benchmark::State& state) {
    balance(state, {16, 1, 0, 5, 4, 4, ZoneMode::None, 0, 0});
}
void BM_Perfect25Heats5x5Rounds6(benchmark::State& state) {
    balance(state, {25, 1, 0, 6, 5, 5, ZoneMode::None, 0, 0});
}

} // namespace

#define ROSTRIX_DRAW_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()

ROSTRIX_DRAW_BENCHMARK(BM_Pilots30Heats5x6Rounds8);
ROSTRIX_DRAW_BENCHMARK(BM_Pilots40FrequencyGroupsOf4Heats10x4Rounds10);
ROSTRIX_DRAW_BENCHMARK(BM_Pilots24Heats6x4Rounds7);
ROSTRIX_DRAW_BENCHMARK(BM_Pilots40Heats4x10Rounds24);
ROSTRIX_DRAW_BENCHMARK(BM_Pilots60Heats6x10Rounds10);
ROSTRIX_DRAW_BENCHMARK(BM_Teams10Of4Heats4x10Rounds24Strict);
ROSTRIX_DRAW_BENCHMARK(BM_Perfect9Heats3x3Rounds4);
ROSTRIX_DRAW_BENCHMARK(BM_Perfect15Heats5x3Rounds7);
ROSTRIX_DRAW_BENCHMARK(BM_Perfect16Heats4x4Rounds5);
ROSTRIX_DRAW_BENCHMARK(BM_Perfect25Heats5x5Rounds6);

BENCHMARK_MAIN();
