// Balanced draw: the six reference contests and the classic sizes where a
// perfect draw exists (every pair meets exactly once), each balanced at the
// default budget from the Generate command's matrix. Counters give the
// balanced draw's SD and max - min, the floor and round-overlap bound, the
// Generate draw's figures beside them, and targetMet (1 when the target
// holds). Times are wall-clock times: the search may use every core.
// Every case runs twice: as it is, and with the rules of the field that
// change the most (rest 1 and timekeepers). With the rules the target is
// the SD's alone, 0.05 above the plain one; their counters add the rest's
// breaks, the places left without a timekeeper and the spread of the
// timing duties.
#include "draw/BalancedDraw.h"
#include "draw/FairnessReport.h"
#include "draw/RuleCheck.h"
#include "draw/TimekeeperAssignment.h"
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
    return WindowlessGeneration::run(WindowlessGeneration::requestOf(lists, c.rounds, c.heats,
                                                                     c.contestants,
                                                                     QStringLiteral("32000")),
                                     MessageAnswer::Yes)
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

// ROSTRIX_DRAW_SEED balances with another seed than the default one, to see
// how the figures vary from seed to seed.
std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("ROSTRIX_DRAW_SEED").toULongLong(&ok);
    return ok ? seed : BalanceSettings{}.seed;
}

// ROSTRIX_DRAW_REVISION balances by an earlier revision of the balanced
// draw, to compare its draws and times with this one's.
int revisionFromEnvironment() {
    bool ok = false;
    const int revision = qEnvironmentVariable("ROSTRIX_DRAW_REVISION").toInt(&ok);
    return ok && revision >= BalanceSettings::EarliestRevision && revision <= BalanceSettings::Revision
               ? revision
               : BalanceSettings::Revision;
}

// A checksum of the balanced layout (FNV-1a over every place, 32 bits so a
// counter holds it exactly): a change of the search that should draw the
// same from the same seed must leave it as it is.
double layoutHash(const DrawLayout& layout) {
    std::uint32_t hash = 2166136261U;
    const auto mix = [&hash](int value) {
        hash ^= static_cast<std::uint32_t>(value);
        hash *= 16777619U;
    };
    for (const DrawLayout::Round& round : layout.rounds) {
        for (const DrawLayout::Heat& heat : round) {
            for (const int pilot : heat)
                mix(pilot);
            mix(-1);
        }
        mix(-2);
    }
    return static_cast<double>(hash);
}

// The rules a case runs with: none, or rest 1 with timekeepers.
DrawRules rulesFor(bool fieldRules) {
    DrawRules rules;
    if (fieldRules) {
        rules.rest = 1;
        rules.timekeepers = true;
    }
    return rules;
}

int dutySpread(const Timekeepers& timekeepers, int pilots) {
    std::vector<int> duties(static_cast<std::size_t>(pilots), 0);
    for (const DrawLayout::Round& round : timekeepers.byPlace)
        for (const DrawLayout::Heat& heat : round)
            for (const int keeper : heat)
                if (keeper >= 0 && keeper < pilots)
                    ++duties[static_cast<std::size_t>(keeper)];
    if (duties.empty())
        return 0;
    const auto [fewest, most] = std::minmax_element(duties.begin(), duties.end());
    return *most - *fewest;
}

// Balances the case's Generate draw (and, with timekeepers, gives them as
// the window does after Balance: both are timed).
void balance(benchmark::State& state, const Case& c, bool fieldRules) {
    const GeneratedContest contest = generate(c);
    const DrawRoster roster = DrawRoster::fromPilots(contest.pilots, {}, c.zoneMode);
    const DrawLayout start = DrawLayout::fromMatrix(contest.matrix);
    BalanceSettings settings;
    settings.budget = budgetFromEnvironment();
    settings.seed = seedFromEnvironment();
    settings.rules = rulesFor(fieldRules);
    settings.revision = revisionFromEnvironment();
    BalanceResult result;
    TimekeeperAssignment::Result given;
    for (auto _ : state) {
        result = BalancedDraw::run(start, roster, settings);
        if (settings.rules.wantsTimekeepers() && result.outcome == BalanceResult::Outcome::Balanced)
            given = TimekeeperAssignment::assign(result.layout, roster, false);
        benchmark::DoNotOptimize(result.layout);
        benchmark::DoNotOptimize(given.timekeepers);
    }
    if (result.outcome != BalanceResult::Outcome::Balanced) {
        state.SkipWithError("the draw could not be balanced");
        return;
    }
    const FairnessReport before = FairnessReport::measure(start, roster);
    const FairnessReport after = FairnessReport::measure(result.layout, roster);
    const double rulesAllowance = settings.rules.anyOn() ? 0.05 : 0.0;
    const double best = std::max(after.floorSd, after.boundSd) + rulesAllowance;
    // With the rules the target is the SD's alone.
    bool met = settings.rules.anyOn() || after.spread() <= c.spreadTarget;
    if (c.sdAllowance >= 0)
        met = met && after.sd <= best + c.sdAllowance;
    else
        met = met && after.sd <= -c.sdAllowance + rulesAllowance &&
              zoneMatesApart(result.layout, roster);
    if (settings.rules.anyOn()) {
        long long restBreaks = 0;
        for (const RuleBreak& ruleBreak : RuleCheck::check(result.layout, roster, settings.rules, {}))
            restBreaks += ruleBreak.rule == RuleName::Rest ? 1 : 0;
        met = met && restBreaks == 0;
        state.counters["restBreaks"] = static_cast<double>(restBreaks);
        state.counters["withoutTimekeeper"] = given.withoutTimekeeper;
        state.counters["dutySpread"] = dutySpread(given.timekeepers, roster.pilotCount());
    }
    state.counters["sd"] = after.sd;
    state.counters["maxMinusMin"] = after.spread();
    state.counters["floorSd"] = after.floorSd;
    state.counters["boundSd"] = after.boundSd;
    state.counters["generateSd"] = before.sd;
    state.counters["generateMaxMinusMin"] = before.spread();
    // A perfect draw of 9, 16 or 25 pilots (an affine plane) has every heat
    // of one round share exactly one pilot with every heat of the next, so
    // no rest can hold in it: with the rules those cases have no target.
    const bool perfectCase = c.sdAllowance == 0 && c.spreadTarget == 0;
    if (!(perfectCase && settings.rules.anyOn()))
        state.counters["targetMet"] = met ? 1 : 0;
    state.counters["budget"] = static_cast<double>(settings.budget);
    state.counters["rest"] = settings.rules.rest;
    state.counters["bestPossible"] = result.bestPossible ? 1 : 0;
    state.counters["layoutHash"] = layoutHash(result.layout);
}

const Case Pilots30Heats5x6Rounds8{30, 1, 0, 8, 5, 6, ZoneMode::None, 0.1, 3};
const Case Pilots40FrequencyGroupsOf4Heats10x4Rounds10{40, 4, 0, 10, 10, 4, ZoneMode::None, 0.1, 3};
const Case Pilots24Heats6x4Rounds7{24, 1, 0, 7, 6, 4, ZoneMode::None, 0.1, 3};
const Case Pilots40Heats4x10Rounds24{40, 1, 0, 24, 4, 10, ZoneMode::None, 0.25, 4};
const Case Pilots60Heats6x10Rounds10{60, 1, 0, 10, 6, 10, ZoneMode::None, 0.25, 4};
const Case Teams10Of4Heats4x10Rounds24Strict{40, 1, 4, 24, 4, 10, ZoneMode::Strict, -0.5, 4};
// Perfect draws: every pair of pilots exactly once.
const Case Perfect9Heats3x3Rounds4{9, 1, 0, 4, 3, 3, ZoneMode::None, 0, 0};
const Case Perfect15Heats5x3Rounds7{15, 1, 0, 7, 5, 3, ZoneMode::None, 0, 0};
const Case Perfect16Heats4x4Rounds5{16, 1, 0, 5, 4, 4, ZoneMode::None, 0, 0};
const Case Perfect25Heats5x5Rounds6{25, 1, 0, 6, 5, 5, ZoneMode::None, 0, 0};

} // namespace

// BM_<case> balances with every rule off, BM_<case>/Rest1Timekeepers with
// rest 1 and timekeepers.
#define ROSTRIX_DRAW_BENCHMARK(name)                                                            \
    BENCHMARK_CAPTURE(balance, name, name, false)                                               \
        ->Name("BM_" #name)                                                                     \
        ->Unit(benchmark::kMillisecond)                                                         \
        ->Iterations(1)                                                                         \
        ->UseRealTime();                                                                        \
    BENCHMARK_CAPTURE(balance, name##Rules, name, true)                                         \
        ->Name("BM_" #name "/Rest1Timekeepers")                                                 \
        ->Unit(benchmark::kMillisecond)                                                         \
        ->Iterations(1)                                                                         \
        ->UseRealTime()

ROSTRIX_DRAW_BENCHMARK(Pilots30Heats5x6Rounds8);
ROSTRIX_DRAW_BENCHMARK(Pilots40FrequencyGroupsOf4Heats10x4Rounds10);
ROSTRIX_DRAW_BENCHMARK(Pilots24Heats6x4Rounds7);
ROSTRIX_DRAW_BENCHMARK(Pilots40Heats4x10Rounds24);
ROSTRIX_DRAW_BENCHMARK(Pilots60Heats6x10Rounds10);
ROSTRIX_DRAW_BENCHMARK(Teams10Of4Heats4x10Rounds24Strict);
ROSTRIX_DRAW_BENCHMARK(Perfect9Heats3x3Rounds4);
ROSTRIX_DRAW_BENCHMARK(Perfect15Heats5x3Rounds7);
ROSTRIX_DRAW_BENCHMARK(Perfect16Heats4x4Rounds5);
ROSTRIX_DRAW_BENCHMARK(Perfect25Heats5x5Rounds6);

BENCHMARK_MAIN();
