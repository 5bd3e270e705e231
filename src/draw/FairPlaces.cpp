/*
 * Reorders the pilots within each heat so that every pilot's count of each place (first, second,
 * ...) stays as even as possible, without moving any pilot to another heat. Counts start from the
 * rounds before firstFreeRound, which are left as they are. Each later heat, taken in round order,
 * is then solved as a least-cost assignment of its pilots to its places. Each heat's result is
 * added to the counts before the next heat is costed, so the order of the heats in the layout
 * decides which heat adjusts to which.
 */
#include "draw/FairPlaces.h"

#include "draw/Assignment.h"
#include "draw/DrawRules.h"

#include <algorithm>

namespace rostrix {

namespace {

// A place the pilot already has as often as the cap allows costs more than
// any spread of the others.
constexpr std::int64_t OverCap = std::int64_t{1} << 40;

// The largest pilot index plus one, so a layout with no pilots (or only negative entries) gives 0.
int pilotsIn(const DrawLayout& layout) {
    int largest = -1;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (const int pilot : heat)
                largest = std::max(largest, pilot);
    return largest + 1;
}

} // namespace

std::vector<std::vector<int>> FairPlaces::counts(const DrawLayout& layout, int pilots, int places) {
    std::vector<std::vector<int>> counts(static_cast<std::size_t>(std::max(0, pilots)),
                                         std::vector<int>(static_cast<std::size_t>(std::max(0, places)), 0));
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (std::size_t slot = 0; slot < heat.size() && slot < static_cast<std::size_t>(places); ++slot)
                if (heat[slot] >= 0 && heat[slot] < pilots)
                    ++counts[static_cast<std::size_t>(heat[slot])][slot];
    return counts;
}

void FairPlaces::assign(DrawLayout& layout, int places, int firstFreeRound) {
    if (places <= 1)
        return;
    const int pilots = pilotsIn(layout);
    const int cap = DrawRules::placeCap(layout.roundCount(), places);
    // Only the rounds before firstFreeRound feed the starting counts; clamping lets a negative or
    // too-large firstFreeRound mean all or none of them.
    DrawLayout kept;
    kept.rounds.assign(layout.rounds.begin(),
                       layout.rounds.begin() + std::clamp(firstFreeRound, 0, layout.roundCount()));
    std::vector<std::vector<int>> counts = FairPlaces::counts(kept, pilots, places);
    for (int r = std::max(0, firstFreeRound); r < layout.roundCount(); ++r)
        for (DrawLayout::Heat& heat : layout.rounds[static_cast<std::size_t>(r)]) {
            // Only the first `places` slots are reordered; pilots beyond them keep their positions
            // (copied unchanged below).
            const std::size_t size = std::min(heat.size(), static_cast<std::size_t>(places));
            if (size < 2)
                continue;
            std::vector<std::vector<std::int64_t>> cost(size, std::vector<std::int64_t>(size, 0));
            for (std::size_t i = 0; i < size; ++i)
                for (std::size_t slot = 0; slot < size; ++slot) {
                    const std::int64_t had = counts[static_cast<std::size_t>(heat[i])][slot];
                    // A place at or over the cap costs OverCap plus the square; the square makes
                    // repeats grow dearer. With cap 2, counts 0, 1 and 2 cost 0, 1 and 2^40 + 4.
                    cost[i][slot] = (had >= cap ? OverCap : 0) + had * had;
                }
            // slots[i] is the place given to the heat's i-th pilot.
            const std::vector<int> slots = Assignment::solve(cost);
            DrawLayout::Heat ordered(heat.size());
            for (std::size_t i = 0; i < size; ++i)
                ordered[static_cast<std::size_t>(slots[i])] = heat[i];
            for (std::size_t i = size; i < heat.size(); ++i)
                ordered[i] = heat[i];
            heat = std::move(ordered);
            // Counting this heat now lets the following heats, in this round and later ones, avoid
            // the places just given.
            for (std::size_t slot = 0; slot < size; ++slot)
                ++counts[static_cast<std::size_t>(heat[slot])][slot];
        }
}

} // namespace rostrix
