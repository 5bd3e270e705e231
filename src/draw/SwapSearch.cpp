/*
 * Improves the free rounds of a draw by annealing over swaps of two pilots between heats of one
 * round, then writes the result back into the DrawLayout it was given. The constructor copies the
 * heats into a flat grid, prices each pair of pilots by how often they meet, and counts the
 * starting cost, rest breaks and first-heat breaks. run then tries random swaps. It refuses any
 * swap that adds a rest or first-heat break, seats a conflicting pair together or overfills a
 * strict zone. It takes the rest when they cost nothing more, and takes a costlier one only by the
 * cooling chance. applySwap keeps the meeting counts, pair prices and heat positions in step, so
 * swapDelta can price a swap by scanning just the two heats.
 */
#include "draw/SwapSearch.h"

#include "draw/AnnealingSchedule.h"
#include "draw/RoundBuilder.h"

#include <algorithm>

namespace rostrix {

namespace {

// Starts where a swap worth 6 is taken half the time and cools to about 0.2.
const AnnealingSchedule Cooling(6 << 16, 1256);

} // namespace

// Order matters: m_loosePenalty must be set before priceSteps reads it, and the price tables
// before countAll. m_keptOut and m_heatOf must also be sized before countAll counts rest and
// first-heat breaks.
SwapSearch::SwapSearch(DrawLayout& layout, const DrawRoster& roster, int firstFreeRound, int rest,
                       const std::vector<int>& keptOutOfFirstHeat)
    : m_layout(layout), m_n(static_cast<std::size_t>(roster.pilotCount())),
      m_roundCount(layout.roundCount()), m_heatCount(layout.heatCount()),
      m_firstFree(firstFreeRound), m_rest(std::max(0, rest)),
      m_strict(roster.zoneMode == ZoneMode::Strict), m_team(roster.team),
      m_kind(m_n * m_n, 0), m_steps(m_n * m_n, 0), m_price(m_n * m_n, Price{0, 0}) {
    // One cap per zone, indexed by team number, read by swapDelta in the strict mode.
    for (const int size : roster.teamSizes())
        m_cap.push_back(RoundBuilder::zoneCap(size, layout.heatCount()));
    long long pairs = 0;
    for (int a = 0; a < roster.pilotCount(); ++a)
        for (int b = 0; b < roster.pilotCount(); ++b) {
            // Flags combine, so a pair can both count and conflict; a pilot with himself gets no
            // flag, so all his prices against himself are 0.
            std::uint8_t kind = 0;
            if (a != b && roster.mayMeet(a, b))
                kind |= CountsSquare;
            if (a != b && roster.zoneMode == ZoneMode::Loose && roster.zoneMates(a, b))
                kind |= LoosePenalty;
            if (a != b && roster.conflicts(a, b))
                kind |= Conflict;
            m_kind[pair(a, b)] = kind;
            // Each unordered pair that counts toward spreading is counted once, by a < b.
            pairs += (kind & CountsSquare) && a < b ? 1 : 0;
        }
    long long meetings = 0;
    // The most meetings a pair can have, even in a hand-made draw that holds
    // a pilot twice in a heat.
    long long mostMeetings = 0;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round) {
            // A heat of 4 adds 2 * 2 = 4 here and 6 meetings below; an empty heat still adds 1
            // here, and the empty check keeps size - 1 from wrapping round below.
            mostMeetings += std::max<long long>(1, static_cast<long long>((heat.size() / 2) * ((heat.size() + 1) / 2)));
            meetings += static_cast<long long>(heat.size() * (heat.size() - (heat.empty() ? 0 : 1)) / 2);
        }
    // A meeting of zone mates costs more than the usual gain of spreading.
    const long long ceilingMean = pairs > 0 ? (meetings + pairs - 1) / pairs : 0;
    // For example, 90 meetings over 40 pairs give a ceiling mean of 3 and a penalty of 8 per
    // meeting of zone mates.
    m_loosePenalty = 2 * ceilingMean + 2;
    priceCounts(meetings, pairs, mostMeetings);
    priceSteps();
    // Out-of-range entries are ignored; m_keptOut stays empty, which turns the first-heat rule
    // off, unless at least one valid pilot is given.
    for (const int pilot : keptOutOfFirstHeat)
        if (pilot >= 0 && static_cast<std::size_t>(pilot) < m_n) {
            m_keptOut.resize(m_n, false);
            m_keptOut[static_cast<std::size_t>(pilot)] = true;
        }
    loadPlaces();
    // A round-by-pilot table of heat indices, where -1 marks a pilot not in that round.
    if (tracksHeats())
        m_heatOf.assign(static_cast<std::size_t>(layout.roundCount()) * m_n, -1);
    rebuildHeatOf();
    countAll();
}

// Heats are padded to the largest heat with -1; heats a round lacks keep size 0, so run skips
// them.
void SwapSearch::loadPlaces() {
    m_stride = 0;
    for (const DrawLayout::Round& round : m_layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            m_stride = std::max(m_stride, heat.size());
    m_places.assign(static_cast<std::size_t>(m_roundCount) * static_cast<std::size_t>(m_heatCount) *
                        m_stride,
                    -1);
    m_sizes.assign(static_cast<std::size_t>(m_roundCount) * static_cast<std::size_t>(m_heatCount), 0);
    for (int r = 0; r < m_roundCount; ++r) {
        const DrawLayout::Round& round = m_layout.rounds[static_cast<std::size_t>(r)];
        for (int h = 0; h < m_heatCount && h < static_cast<int>(round.size()); ++h) {
            const DrawLayout::Heat& heat = round[static_cast<std::size_t>(h)];
            std::copy(heat.begin(), heat.end(), placesOf(r, h));
            m_sizes[heatIndex(r, h)] = static_cast<int>(heat.size());
        }
    }
}

// Swaps exchange one pilot for one, so every heat keeps its size and the copy fits the layout's
// heat.
void SwapSearch::storePlaces() {
    for (int r = 0; r < m_roundCount; ++r) {
        DrawLayout::Round& round = m_layout.rounds[static_cast<std::size_t>(r)];
        for (int h = 0; h < m_heatCount && h < static_cast<int>(round.size()); ++h) {
            const int* places = placesOf(r, h);
            std::copy(places, places + sizeOf(r, h), round[static_cast<std::size_t>(h)].begin());
        }
    }
}

// Each count costs its square, so even spreading lowers the sum, plus OutsideBandCost per meeting
// outside the band. The table runs to mostMeetings + 1 so a raise from the highest reachable count
// still has a next entry.
void SwapSearch::priceCounts(long long meetings, long long pairs, long long mostMeetings) {
    // The band of SpreadBand + 1 counts centred on the mean: its lowest
    // count is the mean - SpreadBand / 2 rounded, (2m - (SpreadBand - 1) p) / 2p
    // rounded down after adding a half.
    long long lowest = 0;
    if (pairs > 0) {
        const long long numerator = 2 * meetings - (SpreadBand - 1) * pairs;
        const long long denominator = 2 * pairs;
        // The division rounds down for a negative numerator too, so -3 / 2 gives -2. A negative
        // lowest leaves no count below the band.
        lowest = numerator >= 0 ? numerator / denominator
                                : -((-numerator + denominator - 1) / denominator);
    }
    const long long highest = lowest + SpreadBand;
    const auto size = static_cast<std::size_t>(std::max(0LL, mostMeetings) + 2);
    m_pairCost.assign(size, 0);
    for (std::size_t c = 0; c < size; ++c) {
        const auto count = static_cast<long long>(c);
        const long long outside = std::max(0LL, count - highest) + std::max(0LL, lowest - count);
        m_pairCost[c] = count * count + OutsideBandCost * outside;
    }
    // raiseBy[c] and lowerBy[c] are the cost changes of one meeting more or less from count c;
    // raiseBy at the top and lowerBy at 0 stay 0.
    m_raiseBy.assign(size, 0);
    m_lowerBy.assign(size, 0);
    for (std::size_t c = 0; c + 1 < size; ++c)
        m_raiseBy[c] = m_pairCost[c + 1] - m_pairCost[c];
    for (std::size_t c = 1; c < size; ++c)
        m_lowerBy[c] = m_pairCost[c - 1] - m_pairCost[c];
}

// Swaps move pilots only within a round, so the pilots of each round never change and entries
// already -1 need no reset.
void SwapSearch::rebuildHeatOf() {
    if (!tracksHeats())
        return;
    for (int r = 0; r < m_roundCount; ++r)
        for (int h = 0; h < m_heatCount; ++h) {
            const int* places = placesOf(r, h);
            for (int slot = 0; slot < sizeOf(r, h); ++slot)
                heatOf(r, places[slot]) = h;
        }
}

// Recounts from m_places alone: every pair restarts at its first step with the prices of count 0,
// and then each meeting in each heat is added through meetMore.
void SwapSearch::countAll() {
    for (std::size_t at = 0; at < m_n * m_n; ++at) {
        m_steps[at] = firstStep(at);
        const auto step = static_cast<std::size_t>(m_steps[at]);
        m_price[at] = {m_lowerByStep[step], m_raiseByStep[step]};
    }
    for (int r = 0; r < m_roundCount; ++r)
        for (int h = 0; h < m_heatCount; ++h) {
            const int* heat = placesOf(r, h);
            const int size = sizeOf(r, h);
            for (int i = 0; i < size; ++i)
                for (int j = i + 1; j < size; ++j)
                    meetMore(heat[i], heat[j], 1);
        }
    m_restBreaks = 0;
    if (m_rest > 0) {
        for (int r = 0; r < m_roundCount; ++r)
            for (int p = 0; p < static_cast<int>(m_n); ++p)
                if (heatOf(r, p) >= 0)
                    m_restBreaks += restBreaksAt(r, p, heatOf(r, p));
        m_restBreaks /= 2; // each pair of flights seen from both
    }
    m_boundaryBreaks = 0;
    // Only heat 0 of the first free round is checked for pilots kept out of it.
    if (!m_keptOut.empty() && m_firstFree >= 0 && m_firstFree < m_roundCount && m_heatCount > 0)
        for (int slot = 0; slot < sizeOf(m_firstFree, 0); ++slot)
            m_boundaryBreaks += boundaryBreakAt(m_firstFree, placesOf(m_firstFree, 0)[slot], 0);
    m_cost = 0;
    for (std::size_t a = 0; a < m_n; ++a)
        for (std::size_t b = a + 1; b < m_n; ++b) {
            // A pair's meeting count is how far its step has moved from its first step.
            const std::int64_t count = m_steps[a * m_n + b] - firstStep(a * m_n + b);
            const std::uint8_t kind = m_kind[a * m_n + b];
            // A meeting of a conflicting pair adds nothing here; conflicts act only through
            // Forbidden raises in swapDelta.
            m_cost += ((kind & CountsSquare) ? m_pairCost[static_cast<std::size_t>(count)] : 0) +
                      ((kind & LoosePenalty) ? m_loosePenalty * count : 0);
        }
}

// Lays out one block of counts per kind, indexed as kind * counts + count. A zone-mate meeting
// adds m_loosePenalty on a raise and gives it back on a lower. A conflicting pair's raise is
// Forbidden, while its lower keeps the plain price.
void SwapSearch::priceSteps() {
    const std::size_t counts = m_raiseBy.size();
    m_stepsPerKind = static_cast<std::int32_t>(counts);
    constexpr std::size_t Kinds = std::size_t{CountsSquare | LoosePenalty | Conflict} + 1;
    m_raiseByStep.assign(Kinds * counts, 0);
    m_lowerByStep.assign(Kinds * counts, 0);
    for (std::size_t kind = 0; kind < Kinds; ++kind)
        for (std::size_t count = 0; count < counts; ++count) {
            const std::size_t step = kind * counts + count;
            const std::int64_t loose = (kind & LoosePenalty) ? m_loosePenalty : 0;
            const std::int64_t raise = ((kind & CountsSquare) ? m_raiseBy[count] : 0) + loose;
            const std::int64_t lower = ((kind & CountsSquare) ? m_lowerBy[count] : 0) - loose;
            m_raiseByStep[step] = (kind & Conflict) ? Forbidden : static_cast<std::int32_t>(raise);
            m_lowerByStep[step] = static_cast<std::int32_t>(lower);
        }
}

// Returns false when the swap seats a conflicting pair together or breaks a strict zone cap;
// otherwise delta is the change in m_cost. Swaps within one zone skip the cap check, since both
// heats keep their zone counts.
bool SwapSearch::swapDelta(int round, int heatA, int slotA, int heatB, int slotB,
                           std::int64_t& delta) const {
    const int* a = placesOf(round, heatA);
    const int* b = placesOf(round, heatB);
    const int* endA = a + sizeOf(round, heatA);
    const int* endB = b + sizeOf(round, heatB);
    const int p = a[slotA];
    const int q = b[slotB];
    // Rows of the prices of p and of q against every pilot, read by pilot index.
    const Price* priceP = &m_price[pair(p, 0)];
    const Price* priceQ = &m_price[pair(q, 0)];
    // p leaves a for b and q b for a. Summed over whole heats: the terms of
    // p in a and of q in b (lowering a pilot with himself is 0, raising p
    // with q is counted once from each side) are taken out after.
    std::int64_t sum = 0;
    for (const int* x = a; x != endA; ++x)
        sum += static_cast<std::int64_t>(priceP[*x].lower) + priceQ[*x].raise;
    for (const int* y = b; y != endB; ++y)
        sum += static_cast<std::int64_t>(priceQ[*y].lower) + priceP[*y].raise;
    sum -= static_cast<std::int64_t>(priceQ[p].raise) + priceP[q].raise;
    // A conflict adds Forbidden; the real changes stay far below half of it.
    if (sum >= Forbidden / 2)
        return false;
    const int teamP = m_team[static_cast<std::size_t>(p)];
    const int teamQ = m_team[static_cast<std::size_t>(q)];
    if (m_strict && teamP != teamQ) {
        if (teamQ != DrawRoster::NoTeam) {
            // p is never counted here, since his zone differs from q's; with a cap of 2 and two of
            // q's zone already in a, q is refused.
            int teamQInA = 0;
            for (const int* x = a; x != endA; ++x)
                teamQInA += m_team[static_cast<std::size_t>(*x)] == teamQ ? 1 : 0;
            if (teamQInA + 1 > m_cap[static_cast<std::size_t>(teamQ)])
                return false;
        }
        if (teamP != DrawRoster::NoTeam) {
            int teamPInB = 0;
            for (const int* y = b; y != endB; ++y)
                teamPInB += m_team[static_cast<std::size_t>(*y)] == teamP ? 1 : 0;
            if (teamPInB + 1 > m_cap[static_cast<std::size_t>(teamP)])
                return false;
        }
    }
    delta = sum;
    return true;
}

// Scans heatB from fallback on, wrapping round, for a zone mate of the pilot at slotA, so the swap
// leaves zone counts unchanged. The fallback is kept when that pilot has no zone or heatB holds no
// mate; run calls this only with nonempty heats.
int SwapSearch::zoneMateSlot(int round, int heatA, int slotA, int heatB, int fallback) const {
    const int team = m_team[static_cast<std::size_t>(placesOf(round, heatA)[slotA])];
    if (team == DrawRoster::NoTeam)
        return fallback;
    const int* heat = placesOf(round, heatB);
    const int size = sizeOf(round, heatB);
    for (int step = 0; step < size; ++step) {
        const int slot = (fallback + step) % size;
        if (m_team[static_cast<std::size_t>(heat[slot])] == team)
            return slot;
    }
    return fallback;
}

// Counts are moved before the places, since the loops still find p in a and q in b; each pilot's
// own slot is skipped.
void SwapSearch::applySwap(int round, int heatA, int slotA, int heatB, int slotB) {
    int* a = placesOf(round, heatA);
    int* b = placesOf(round, heatB);
    const int sizeA = sizeOf(round, heatA);
    const int sizeB = sizeOf(round, heatB);
    const int p = a[slotA];
    const int q = b[slotB];
    for (int slot = 0; slot < sizeA; ++slot)
        if (a[slot] != p) {
            meetMore(p, a[slot], -1);
            meetMore(q, a[slot], 1);
        }
    for (int slot = 0; slot < sizeB; ++slot)
        if (b[slot] != q) {
            meetMore(q, b[slot], -1);
            meetMore(p, b[slot], 1);
        }
    a[slotA] = q;
    b[slotB] = p;
    if (tracksHeats()) {
        heatOf(round, p) = heatB;
        heatOf(round, q) = heatA;
    }
}

// Makes at most budget tries and hands the advanced generator back for the next chain. A stopped
// run keeps its current state; only a spent budget may fall back to the best state of the last
// quarter.
SwapSearch::Finish SwapSearch::run(DrawRandom& chainRandom, long long budget,
                                   const KeepGoing& keepGoing) {
    // A copy the compiler can keep in registers; handed back at the end.
    DrawRandom random = chainRandom;
    m_evaluations = 0;
    const int rounds = m_roundCount;
    const int heats = m_heatCount;
    const auto atTarget = [&] {
        return m_restBreaks == 0 && m_boundaryBreaks == 0 && m_cost <= m_target;
    };
    if (atTarget())
        return Finish::ReachedTarget;
    // Nothing can move when no round is free, fewer than two heats exist or no tries are allowed.
    if (rounds <= m_firstFree || heats < 2 || budget <= 0)
        return Finish::BudgetSpent;
    const auto freeRounds = static_cast<std::uint32_t>(rounds - m_firstFree);
    // A budget of 1000 keeps best states from try 750 on.
    const long long keepBestFrom = budget - budget / 4;
    std::vector<int> best;
    std::int64_t bestCost = 0;
    long long bestBreaks = 0;
    long long bestBoundary = 0;
    // Fewest rest breaks, then fewest pilots kept out of the first free
    // heat in it, then lowest cost.
    const auto better = [&] {
        return m_restBreaks != bestBreaks           ? m_restBreaks < bestBreaks
               : m_boundaryBreaks != bestBoundary ? m_boundaryBreaks < bestBoundary
                                                  : m_cost < bestCost;
    };
    const auto keepBest = [&] {
        best = m_places;
        bestCost = m_cost;
        bestBreaks = m_restBreaks;
        bestBoundary = m_boundaryBreaks;
    };
    AnnealingSchedule::Chances chances;
    Finish finish = Finish::BudgetSpent;
    long long done = 0;
    for (; done < budget; ++done) {
        if (done % AnnealingSchedule::StepEvery == 0)
            chances.setTemperature(Cooling.temperatureAt(done, budget));
        // keepGoing is asked every ReportEvery tries, never at the first.
        if (done % ReportEvery == 0 && done > 0 && keepGoing && !keepGoing(done)) {
            finish = Finish::Stopped;
            break;
        }
        if (done == keepBestFrom)
            keepBest();
        // Only rounds from m_firstFree on are ever changed.
        const int round = m_firstFree + static_cast<int>(random.below(freeRounds));
        const int heatA = static_cast<int>(random.below(static_cast<std::uint32_t>(heats)));
        int heatB = static_cast<int>(random.below(static_cast<std::uint32_t>(heats - 1)));
        // With 4 heats and heatA 1, draws 0, 1 and 2 map to heats 0, 2 and 3.
        heatB += heatB >= heatA ? 1 : 0;
        const auto sizeA = static_cast<std::uint32_t>(sizeOf(round, heatA));
        const auto sizeB = static_cast<std::uint32_t>(sizeOf(round, heatB));
        if (sizeA == 0 || sizeB == 0)
            continue;
        const int slotA = static_cast<int>(random.below(sizeA));
        int slotB = static_cast<int>(random.below(sizeB));
        // In strict mode half the tries swap zone mates, which always pass the zone caps.
        if (m_strict && random.below(2) == 0)
            slotB = zoneMateSlot(round, heatA, slotA, heatB, slotB);
        // The rest first: it is cheaper to look at than the meetings and
        // refuses many swaps on its own.
        int restDelta = 0;
        int boundaryDelta = 0;
        if (m_rest > 0 || !m_keptOut.empty()) {
            const int p = placesOf(round, heatA)[slotA];
            const int q = placesOf(round, heatB)[slotB];
            if (m_rest > 0)
                restDelta = restBreaksAt(round, p, heatB) - restBreaksAt(round, p, heatA) +
                            restBreaksAt(round, q, heatA) - restBreaksAt(round, q, heatB);
            boundaryDelta = boundaryBreakAt(round, p, heatB) - boundaryBreakAt(round, p, heatA) +
                            boundaryBreakAt(round, q, heatA) - boundaryBreakAt(round, q, heatB);
            // A rest kept stays kept; one mended is always taken. The same
            // for a pilot kept out of the first free heat.
            if (restDelta > 0 || boundaryDelta > 0)
                continue;
        }
        std::int64_t delta = 0;
        if (!swapDelta(round, heatA, slotA, heatB, slotB, delta))
            continue;
        // A try that lowers rest or first-heat breaks is taken even when the cost rises; otherwise
        // a higher cost passes only by the cooling chance.
        if (restDelta == 0 && boundaryDelta == 0 && delta > 0 &&
            !chances.acceptWorse(delta, random))
            continue;
        applySwap(round, heatA, slotA, heatB, slotB);
        m_cost += delta;
        m_restBreaks += restDelta;
        m_boundaryBreaks += boundaryDelta;
        if (atTarget()) {
            finish = Finish::ReachedTarget;
            // The break skips the loop's increment, so this try is counted here.
            ++done;
            break;
        }
        if (done > keepBestFrom && better())
            keepBest();
    }
    m_evaluations = done;
    chainRandom = random;
    // The best state kept wins when the current one is worse than it.
    const bool bestIsBetter =
        bestBreaks != m_restBreaks         ? bestBreaks < m_restBreaks
        : bestBoundary != m_boundaryBreaks ? bestBoundary < m_boundaryBreaks
                                           : bestCost < m_cost;
    // rebuildHeatOf and countAll bring heat positions, counts and cost back in line with the
    // restored places.
    if (finish == Finish::BudgetSpent && !best.empty() && bestIsBetter) {
        m_places = best;
        rebuildHeatOf();
        countAll();
    }
    // Every path after the early returns writes the places back to the layout.
    storePlaces();
    return finish;
}

} // namespace rostrix
