/*
 * Balances a draw. It first deals anew each free round that misses a pilot or breaks a rule, then
 * computes the lower bound of the meeting cost and runs a fixed number of search chains, each with
 * its own seed and share of the budget. The chains run on threads that take chain numbers in
 * rising order. ChainControl is the only state the chains share: it sums their progress, reads the
 * cancel flag and records the lowest chain that reached the bound, which stops the chains numbered
 * above it. The winner's layout then has its duties evened out where the revision asks for it, and
 * fair places assigned.
 */
#include "draw/BalancedDraw.h"

#include "draw/DrawFeasibility.h"
#include "draw/DutyEvening.h"
#include "draw/FairPlaces.h"
#include "draw/OverlapBound.h"
#include "draw/RotationSearch.h"
#include "draw/RoundBuilder.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace rostrix {

namespace {

// Reuses the layout's completeness test by wrapping the round in a one-round layout.
bool holdsEveryone(const DrawLayout::Round& round, int pilots) {
    DrawLayout single;
    single.rounds.push_back(round);
    return single.isComplete(pilots);
}

std::vector<int> sizesOf(const DrawLayout::Round& round) {
    std::vector<int> sizes;
    for (const DrawLayout::Heat& heat : round)
        sizes.push_back(static_cast<int>(heat.size()));
    return sizes;
}

// Every heat of every round equally full.
bool equalHeats(const DrawLayout& layout) {
    // Each heat is compared only with the first heat of its own round, so rounds of different heat
    // sizes still pass.
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            if (heat.size() != round.front().size())
                return false;
    return true;
}

int placesOf(const std::vector<int>& sizes) {
    int places = 0;
    for (const int size : sizes)
        places += size;
    return places;
}

int largestHeat(const DrawLayout& layout) {
    std::size_t largest = 0;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            largest = std::max(largest, heat.size());
    return static_cast<int>(largest);
}

// The share of a chain's budget its first, short anneal takes.
constexpr long long ProbeShare = 64;

// What one chain left: its draw and how good it is.
struct Chain {
    DrawLayout layout;
    long long restBreaks = 0;
    long long boundaryBreaks = 0;
    std::int64_t cost = 0;
    bool reachedTarget = false;
    bool stopped = false; // cancelled, or a lower chain reached the target
    long long evaluations = 0;
};

// The chains' shared state: evaluations for the progress, the cancel flag
// and the lowest chain that reached the target.
class ChainControl {
public:
    ChainControl(const BalanceSettings& settings) : m_settings(settings) {}

    SwapSearch::KeepGoing keepGoing(int chain) {
        // reported holds what this chain has already added to the total, so each call adds only
        // the rise since then and every evaluation is counted once.
        auto reported = std::make_shared<long long>(0);
        return [this, chain, reported](long long done) {
            report(done - *reported);
            *reported = done;
            // Keeps going while not cancelled and while no chain numbered at or below this one has
            // reached the target; m_winner starts at Chains, above every chain number.
            return !cancelled() && m_winner.load() > chain;
        };
    }
    void reachedTarget(int chain) {
        int winner = m_winner.load();
        // compare_exchange_weak reloads winner when it fails, so the loop ends once the stored
        // number is at or below chain, which leaves the lowest chain that reached the target.
        while (chain < winner && !m_winner.compare_exchange_weak(winner, chain)) {
        }
    }
    bool beaten(int chain) const { return m_winner.load() < chain; }
    bool cancelled() const {
        return m_settings.cancel && m_settings.cancel->load(std::memory_order_relaxed);
    }
    void report(long long more) {
        // The atomic sum lets chains report without the lock; only the callback is serialised, and
        // the figure it is given is capped at the budget.
        const long long done = m_done += more;
        if (!m_settings.progress)
            return;
        const std::lock_guard<std::mutex> lock(m_progressLock);
        m_settings.progress(std::min(done, m_settings.budget), m_settings.budget);
    }

private:
    const BalanceSettings& m_settings;
    std::atomic<long long> m_done{0};
    std::atomic<int> m_winner{BalanceSettings::Chains};
    std::mutex m_progressLock;
};

std::uint64_t chainSeed(std::uint64_t seed, int chain) {
    // Adds chain + 1 times a fixed constant to the seed, so no chain runs on the seed itself and
    // one seed always gives the same chain seeds.
    return seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(chain + 1);
}

long long chainBudget(long long budget, int chain) {
    // Shares the budget evenly and gives the remainder to the lowest chains, one evaluation each.
    // With a budget of 7 and 2 chains, chain 0 gets 4 and chain 1 gets 3.
    return budget / BalanceSettings::Chains + (chain < budget % BalanceSettings::Chains ? 1 : 0);
}

Chain runChain(int index, const DrawLayout& start, const DrawRoster& roster,
               const BalanceSettings& settings, std::optional<std::int64_t> target,
               bool rotations, ChainControl& control) {
    Chain chain;
    DrawRandom random(chainSeed(settings.seed, index));
    const long long budget = chainBudget(settings.budget, index);
    const SwapSearch::KeepGoing keepGoing = control.keepGoing(index);
    if (rotations) {
        RotationSearch search(roster, start.roundCount(), start.heatCount(), settings.rules.rest,
                              settings.revision < BalanceSettings::PenalisedRestRevision
                                  ? RotationSearch::RestSearch::Refusing
                                  : RotationSearch::RestSearch::Penalised);
        std::optional<DrawLayout> layout =
            search.run(random, budget, target.value_or(-1), keepGoing);
        chain.evaluations = search.evaluations();
        chain.stopped = !layout.has_value();
        if (layout) {
            chain.layout = std::move(*layout);
            chain.cost = search.pairSquares();
            chain.reachedTarget = search.reachedTarget();
        }
        return chain;
    }
    // chain.layout starts as the start and is handed to the search; it is what this chain returns
    // as its draw.
    chain.layout = start;
    SwapSearch search(chain.layout, roster, std::max(0, settings.fixedRounds), settings.rules.rest,
                      settings.keptOutOfFirstHeat);
    if (target)
        search.setTarget(*target);
    // Where a perfect or bound-reaching draw exists, a short anneal often
    // finds it at once; the rest of the budget anneals on from there.
    long long spent = 0;
    SwapSearch::Finish finish = SwapSearch::Finish::BudgetSpent;
    if (target && budget / ProbeShare > 0) {
        finish = search.run(random, budget / ProbeShare, keepGoing);
        spent = search.evaluations();
    }
    // A probe that reached the target or was stopped ends the chain. Without a probe, finish stays
    // BudgetSpent and spent stays 0, so the full budget is run.
    if (finish == SwapSearch::Finish::BudgetSpent) {
        // The second run counts its evaluations from zero again. Adding what the probe spent keeps
        // the numbers given to keepGoing rising, so its progress counter adds only new work.
        const SwapSearch::KeepGoing onward = [&keepGoing, spent](long long done) {
            return keepGoing(spent + done);
        };
        finish = search.run(random, budget - spent, onward);
        spent += search.evaluations();
    }
    chain.evaluations = spent;
    chain.stopped = finish == SwapSearch::Finish::Stopped;
    chain.reachedTarget = finish == SwapSearch::Finish::ReachedTarget;
    chain.restBreaks = search.restBreaks();
    chain.boundaryBreaks = search.boundaryBreaks();
    chain.cost = search.cost();
    return chain;
}

// Runs the chains on the threads, lowest numbers first, and returns them
// all; a chain beaten before it started is left stopped and empty.
std::vector<Chain> runChains(const DrawLayout& start, const DrawRoster& roster,
                             const BalanceSettings& settings, std::optional<std::int64_t> target,
                             bool rotations) {
    std::vector<Chain> chains(BalanceSettings::Chains);
    ChainControl control(settings);
    std::atomic<int> next{0};
    const auto work = [&] {
        // next++ hands out chain numbers in rising order across the threads, so lower chains start
        // first and a higher one may be beaten before it starts. Each slot is written only by the
        // thread that took its index.
        for (int index = next++; index < BalanceSettings::Chains; index = next++) {
            Chain& chain = chains[static_cast<std::size_t>(index)];
            if (control.beaten(index) || control.cancelled()) {
                chain.stopped = true;
                continue;
            }
            chain = runChain(index, start, roster, settings, target, rotations, control);
            if (chain.reachedTarget)
                control.reachedTarget(index);
        }
    };
    // A report of 0 cores counts as one. Threads are capped at Chains, and because the calling
    // thread also works, threads - 1 helpers are started.
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const int threads = std::clamp(settings.threads > 0 ? settings.threads : static_cast<int>(cores),
                                   1, BalanceSettings::Chains);
    std::vector<std::thread> helpers;
    for (int thread = 1; thread < threads; ++thread)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    // A final call shows the full budget, since chains that stopped early never report the rest;
    // after a cancel the call is left out.
    if (settings.progress && !control.cancelled())
        settings.progress(settings.budget, settings.budget);
    return chains;
}

// The lowest chain that reached the target, else the best finished one
// (fewest rest breaks, then lowest cost, then lowest number); nullptr when
// every chain was stopped.
const Chain* winnerOf(const std::vector<Chain>& chains) {
    // A chain is stopped only by a cancel or by a lower chain reaching the target, so without a
    // cancel the choice made here does not depend on how the threads ran.
    for (const Chain& chain : chains)
        if (chain.reachedTarget)
            return &chain;
    const Chain* best = nullptr;
    for (const Chain& chain : chains) {
        if (chain.stopped)
            continue;
        // Strict comparisons keep the earlier chain among equals, so the lowest number wins a tie.
        if (best == nullptr ||
            (chain.restBreaks != best->restBreaks ? chain.restBreaks < best->restBreaks
             : chain.boundaryBreaks != best->boundaryBreaks
                 ? chain.boundaryBreaks < best->boundaryBreaks
                 : chain.cost < best->cost))
            best = &chain;
    }
    return best;
}

// Deals anew every free round that misses a pilot or breaks the frequency,
// spacing or zone rules; false (with the problems) when a round cannot be
// dealt.
bool dealBrokenRounds(BalanceResult& result, const DrawRoster& roster,
                      const BalanceSettings& settings) {
    // One generator deals every broken round in order, so each dealt round depends on which rounds
    // before it were dealt.
    DrawRandom random(settings.seed);
    const int pilots = roster.pilotCount();
    const int heats = result.layout.heatCount();
    for (int r = std::max(0, settings.fixedRounds); r < result.layout.roundCount(); ++r) {
        DrawLayout::Round& round = result.layout.rounds[static_cast<std::size_t>(r)];
        if (holdsEveryone(round, pilots) && RoundBuilder::keepsRules(round, roster))
            continue;
        std::vector<int> sizes = sizesOf(round);
        // Sizes that do not add up to the pilot count are replaced by even sizes over the same
        // number of heats.
        if (placesOf(sizes) != pilots)
            sizes = RoundBuilder::evenSizes(pilots, heats);
        // When the check finds problems, false is returned and the result's outcome keeps its
        // default, Infeasible.
        result.problems = DrawFeasibility::problems(roster, sizes);
        if (!result.problems.isEmpty())
            return false;
        RoundBuilder builder(roster, sizes);
        const std::optional<DrawLayout::Round> dealt = builder.build(random);
        if (!dealt) {
            result.problems.append(QStringLiteral("No valid round could be dealt."));
            return false;
        }
        round = *dealt;
        ++result.roundsDealtAnew;
    }
    return true;
}

QString restProblem(int rest, int heats) {
    if (rest >= heats)
        return QStringLiteral("A rest of %1 heats needs more than %1 heats a round; this draw has %2.")
            .arg(rest)
            .arg(heats);
    return QStringLiteral("No draw was found that keeps a rest of %1 heats between a pilot's "
                          "flights; try a smaller rest or more heats.")
        .arg(rest);
}

} // namespace

std::optional<std::int64_t> BalancedDraw::leastCost(const DrawLayout& layout,
                                                    const DrawRoster& roster) {
    const int pilots = roster.pilotCount();
    if (!layout.isComplete(pilots))
        return std::nullopt;
    // Zone mates kept out of the cost in the strict mode meet in a number of
    // heats the draw chooses when a zone has more members than heats.
    if (roster.zoneMode == ZoneMode::Strict)
        for (const int size : roster.teamSizes())
            if (size > layout.heatCount())
                return std::nullopt;
    long long pairs = 0;
    for (int a = 0; a < pilots; ++a)
        for (int b = a + 1; b < pilots; ++b)
            pairs += roster.mayMeet(a, b) ? 1 : 0;
    if (pairs == 0)
        return std::nullopt;
    long long meetings = 0;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            meetings += static_cast<long long>(heat.size()) * static_cast<long long>(heat.size() - 1) / 2;
    // Pairs that may not meet never do; every meeting falls on the others.
    const long long q = meetings / pairs;
    const long long r = meetings % pairs;
    // The sum of squares is least when the meetings are as even as possible: r pairs meet q + 1
    // times and the rest q times. For 10 meetings over 4 pairs, q = 2 and r = 2, so the floor is
    // 4*4 + 2*5 = 26, which is 2*2^2 + 2*3^2.
    std::int64_t least = pairs * q * q + r * (2 * q + 1);
    if (const std::optional<std::int64_t> overlap = OverlapBound::pairSquareSum(layout, pilots))
        least = std::max(least, *overlap);
    return least;
}

BalanceResult BalancedDraw::run(const DrawLayout& start, const DrawRoster& roster,
                                const BalanceSettings& settings) {
    BalanceResult result;
    result.layout = start;
    const int pilots = roster.pilotCount();
    const int heats = start.heatCount();
    // An empty roster, or a start with no heats or no rounds, leaves the outcome Infeasible.
    if (pilots == 0 || heats == 0 || start.roundCount() == 0) {
        result.problems.append(QStringLiteral("There is no draw to balance."));
        return result;
    }
    const int rest = settings.rules.rest;
    // A rest of heats or more is refused only when the draw has two or more rounds and at least
    // one free round after the kept ones.
    if (rest >= heats && start.roundCount() > std::max(1, settings.fixedRounds)) {
        result.problems.append(restProblem(rest, heats));
        return result;
    }
    if (!dealBrokenRounds(result, roster, settings))
        return result;
    // The bound is taken from the layout after dealing, so rounds dealt anew count with their new
    // heat sizes.
    const std::optional<std::int64_t> target = leastCost(result.layout, roster);
    // The rotations keep a rest by themselves (rest < heats holds here).
    const bool rotations = settings.fixedRounds <= 0 &&
                           RotationSearch::suits(roster, heats) && equalHeats(result.layout);
    const std::vector<Chain> chains = runChains(result.layout, roster, settings, target, rotations);
    // Stopped chains' evaluations count as well.
    for (const Chain& chain : chains)
        result.evaluations += chain.evaluations;
    const Chain* winner = winnerOf(chains);
    // Even a winner is dropped when the cancel flag is set by now, and the start is returned as
    // given.
    if (winner == nullptr || (settings.cancel && settings.cancel->load())) {
        result.outcome = BalanceResult::Outcome::Cancelled;
        result.layout = start;
        return result;
    }
    // A winner with rest breaks means no chain kept the rest; the outcome stays Infeasible with
    // the rest message.
    if (winner->restBreaks > 0) {
        result.problems.append(restProblem(rest, heats));
        return result;
    }
    result.layout = winner->layout;
    result.bestPossible = winner->reachedTarget;
    if (settings.rules.wantsTimekeepers() && settings.revision >= BalanceSettings::DutyEveningRevision) {
        DutyEvening::Setup setup;
        setup.firstFreeRound = std::max(0, settings.fixedRounds);
        setup.rest = rest;
        setup.teamTimekeepers = settings.rules.teamTimekeepers;
        setup.kept = settings.keptTimekeepers;
        setup.keptOutOfFirstHeat = settings.keptOutOfFirstHeat;
        setup.longerSearch = settings.revision >= BalanceSettings::LongerDutyEveningRevision;
        // Pilots moved for the duties may cost meetings: the draw is then
        // no longer known to be the best possible.
        if (DutyEvening(roster, std::move(setup)).even(result.layout).meetingsChanged)
            result.bestPossible = false;
    }
    // Fair places use the given places per heat when set, else the largest heat of the layout, and
    // start from the first free round.
    if (settings.rules.fairPlaces)
        FairPlaces::assign(result.layout, settings.places > 0 ? settings.places : largestHeat(result.layout),
                           std::max(0, settings.fixedRounds));
    result.outcome = BalanceResult::Outcome::Balanced;
    return result;
}

} // namespace rostrix
