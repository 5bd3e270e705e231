// Generation speed: three contests from small to large, each generated
// whole by the driver with the iteration limit 32000.
#include "support/SampleRoster.h"
#include "support/WindowlessGeneration.h"

#include <benchmark/benchmark.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

void generate(benchmark::State& state, int pilots, int groupSize, int rounds, int heats,
              int contestants) {
    // Pilots sharing a frequency come in groups of groupSize.
    const PilotLists lists = SampleRoster::numbered(pilots, groupSize);
    const GenerationRequest request =
        WindowlessGeneration::requestOf(lists, rounds, heats, contestants, QStringLiteral("32000"));
    int largest = 0;
    for (auto _ : state) {
        const WindowlessGeneration::Run run =
            WindowlessGeneration::run(request, MessageAnswer::Yes);
        if (run.result.outcome != GenerationOutcome::Completed) {
            state.SkipWithError("generation did not complete");
            return;
        }
        largest = run.result.largestIterations;
        benchmark::DoNotOptimize(run.contest.matrix);
    }
    state.counters["largestIterations"] = largest;
}

void BM_Pilots150Distinct(benchmark::State& state) {
    generate(state, 150, 1, 10, 15, 10);
}
void BM_Pilots1000Distinct(benchmark::State& state) {
    generate(state, 1000, 1, 20, 100, 10);
}
void BM_Pilots40InGroupsOf4(benchmark::State& state) {
    generate(state, 40, 4, 10, 10, 4);
}

} // namespace

BENCHMARK(BM_Pilots150Distinct)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Pilots1000Distinct)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Pilots40InGroupsOf4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
