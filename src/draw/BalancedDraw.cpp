#include "draw/BalancedDraw.h"

#include "draw/DrawFeasibility.h"
#include "draw/RotationSearch.h"
#include "draw/RoundBuilder.h"

#include <algorithm>

namespace rostrix {

namespace {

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

} // namespace

BalanceResult BalancedDraw::run(const DrawLayout& start, const DrawRoster& roster,
                                const BalanceSettings& settings) {
    BalanceResult result;
    result.layout = start;
    const int pilots = roster.pilotCount();
    const int heats = start.heatCount();
    if (pilots == 0 || heats == 0 || start.roundCount() == 0) {
        result.problems.append(QStringLiteral("There is no draw to balance."));
        return result;
    }
    DrawRandom random(settings.seed);
    for (int r = std::max(0, settings.fixedRounds); r < start.roundCount(); ++r) {
        DrawLayout::Round& round = result.layout.rounds[static_cast<std::size_t>(r)];
        if (holdsEveryone(round, pilots) && RoundBuilder::keepsRules(round, roster))
            continue;
        std::vector<int> sizes = sizesOf(round);
        if (placesOf(sizes) != pilots)
            sizes = RoundBuilder::evenSizes(pilots, heats);
        result.problems = DrawFeasibility::problems(roster, sizes);
        if (!result.problems.isEmpty())
            return result;
        RoundBuilder builder(roster, sizes);
        const std::optional<DrawLayout::Round> dealt = builder.build(random);
        if (!dealt) {
            result.problems = DrawFeasibility::problems(roster, sizes);
            if (result.problems.isEmpty())
                result.problems.append(QStringLiteral("No valid round could be dealt."));
            return result;
        }
        round = *dealt;
        ++result.roundsDealtAnew;
    }
    if (settings.fixedRounds <= 0 && RotationSearch::suits(roster, heats) && equalHeats(result.layout)) {
        RotationSearch rotations(roster, start.roundCount(), heats);
        std::optional<DrawLayout> rotated =
            rotations.run(random, settings.budget, settings.progress, settings.cancel);
        if (rotations.cancelled()) {
            result.outcome = BalanceResult::Outcome::Cancelled;
            result.layout = start;
            return result;
        }
        if (rotated) {
            result.layout = std::move(*rotated);
            result.evaluations = settings.budget;
            result.outcome = BalanceResult::Outcome::Balanced;
            return result;
        }
    }
    SwapSearch search(result.layout, roster, std::max(0, settings.fixedRounds));
    if (!search.run(random, settings.budget, settings.progress, settings.cancel)) {
        result.outcome = BalanceResult::Outcome::Cancelled;
        result.layout = start;
        return result;
    }
    result.evaluations = settings.budget;
    result.outcome = BalanceResult::Outcome::Balanced;
    return result;
}

} // namespace rostrix
