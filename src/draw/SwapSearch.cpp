#include "draw/SwapSearch.h"

#include "draw/AnnealingSchedule.h"
#include "draw/RoundBuilder.h"

namespace rostrix {

namespace {

// Starts where a swap worth 6 is taken half the time and cools to about 0.2.
const AnnealingSchedule Cooling(6 << 16, 1256);

} // namespace

SwapSearch::SwapSearch(DrawLayout& layout, const DrawRoster& roster, int firstFreeRound)
    : m_layout(layout), m_n(static_cast<std::size_t>(roster.pilotCount())),
      m_firstFree(firstFreeRound), m_strict(roster.zoneMode == ZoneMode::Strict),
      m_class(roster.conflictClass), m_team(roster.team), m_counts(m_n * m_n, 0),
      m_kind(m_n * m_n, 0) {
    for (const int size : roster.teamSizes())
        m_cap.push_back(RoundBuilder::zoneCap(size, layout.heatCount()));
    long long pairs = 0;
    for (int a = 0; a < roster.pilotCount(); ++a)
        for (int b = 0; b < roster.pilotCount(); ++b) {
            std::uint8_t kind = 0;
            if (a != b && roster.mayMeet(a, b))
                kind |= CountsSquare;
            if (a != b && roster.zoneMode == ZoneMode::Loose && roster.zoneMates(a, b))
                kind |= LoosePenalty;
            m_kind[pair(a, b)] = kind;
            pairs += (kind & CountsSquare) && a < b ? 1 : 0;
        }
    long long meetings = 0;
    for (const DrawLayout::Round& round : layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            meetings += static_cast<long long>(heat.size() * (heat.size() - (heat.empty() ? 0 : 1)) / 2);
    // A meeting of zone mates costs more than the usual gain of spreading.
    const long long ceilingMean = pairs > 0 ? (meetings + pairs - 1) / pairs : 0;
    m_loosePenalty = 2 * ceilingMean + 2;
    countAll();
}

void SwapSearch::countAll() {
    std::fill(m_counts.begin(), m_counts.end(), 0);
    for (const DrawLayout::Round& round : m_layout.rounds)
        for (const DrawLayout::Heat& heat : round)
            for (std::size_t i = 0; i < heat.size(); ++i)
                for (std::size_t j = i + 1; j < heat.size(); ++j) {
                    ++m_counts[pair(heat[i], heat[j])];
                    ++m_counts[pair(heat[j], heat[i])];
                }
    m_cost = 0;
    for (std::size_t a = 0; a < m_n; ++a)
        for (std::size_t b = a + 1; b < m_n; ++b) {
            const std::int64_t count = m_counts[a * m_n + b];
            const std::uint8_t kind = m_kind[a * m_n + b];
            m_cost += ((kind & CountsSquare) ? count * count : 0) +
                      ((kind & LoosePenalty) ? m_loosePenalty * count : 0);
        }
}

bool SwapSearch::swapDelta(int round, int heatA, int slotA, int heatB, int slotB,
                           std::int64_t& delta) const {
    const DrawLayout::Round& heats = m_layout.rounds[static_cast<std::size_t>(round)];
    const DrawLayout::Heat& a = heats[static_cast<std::size_t>(heatA)];
    const DrawLayout::Heat& b = heats[static_cast<std::size_t>(heatB)];
    const int p = a[static_cast<std::size_t>(slotA)];
    const int q = b[static_cast<std::size_t>(slotB)];
    const int classP = m_class[static_cast<std::size_t>(p)];
    const int classQ = m_class[static_cast<std::size_t>(q)];
    const int teamP = m_team[static_cast<std::size_t>(p)];
    const int teamQ = m_team[static_cast<std::size_t>(q)];
    const bool checkTeams = m_strict && teamP != teamQ;
    int teamQInA = 0;
    int teamPInB = 0;
    // Summed locally: the byte-sized pair kinds may alias the out parameter,
    // which would make every step store it.
    std::int64_t sum = 0;
    for (const int x : a) {
        if (x == p)
            continue;
        if (m_class[static_cast<std::size_t>(x)] == classQ)
            return false;
        teamQInA += m_team[static_cast<std::size_t>(x)] == teamQ ? 1 : 0;
        sum += lower(p, x) + raise(q, x);
    }
    for (const int y : b) {
        if (y == q)
            continue;
        if (m_class[static_cast<std::size_t>(y)] == classP)
            return false;
        teamPInB += m_team[static_cast<std::size_t>(y)] == teamP ? 1 : 0;
        sum += lower(q, y) + raise(p, y);
    }
    if (checkTeams) {
        if (teamQ != DrawRoster::NoTeam && teamQInA + 1 > m_cap[static_cast<std::size_t>(teamQ)])
            return false;
        if (teamP != DrawRoster::NoTeam && teamPInB + 1 > m_cap[static_cast<std::size_t>(teamP)])
            return false;
    }
    delta = sum;
    return true;
}

int SwapSearch::zoneMateSlot(const DrawLayout::Round& round, int heatA, int slotA, int heatB,
                             int fallback) const {
    const int team =
        m_team[static_cast<std::size_t>(round[static_cast<std::size_t>(heatA)][static_cast<std::size_t>(slotA)])];
    if (team == DrawRoster::NoTeam)
        return fallback;
    const DrawLayout::Heat& heat = round[static_cast<std::size_t>(heatB)];
    const int size = static_cast<int>(heat.size());
    for (int step = 0; step < size; ++step) {
        const int slot = (fallback + step) % size;
        if (m_team[static_cast<std::size_t>(heat[static_cast<std::size_t>(slot)])] == team)
            return slot;
    }
    return fallback;
}

void SwapSearch::applySwap(int round, int heatA, int slotA, int heatB, int slotB) {
    DrawLayout::Round& heats = m_layout.rounds[static_cast<std::size_t>(round)];
    DrawLayout::Heat& a = heats[static_cast<std::size_t>(heatA)];
    DrawLayout::Heat& b = heats[static_cast<std::size_t>(heatB)];
    const int p = a[static_cast<std::size_t>(slotA)];
    const int q = b[static_cast<std::size_t>(slotB)];
    for (const int x : a)
        if (x != p) {
            --m_counts[pair(p, x)];
            --m_counts[pair(x, p)];
            ++m_counts[pair(q, x)];
            ++m_counts[pair(x, q)];
        }
    for (const int y : b)
        if (y != q) {
            --m_counts[pair(q, y)];
            --m_counts[pair(y, q)];
            ++m_counts[pair(p, y)];
            ++m_counts[pair(y, p)];
        }
    a[static_cast<std::size_t>(slotA)] = q;
    b[static_cast<std::size_t>(slotB)] = p;
}

bool SwapSearch::run(DrawRandom& random, long long budget, const Progress& progress,
                     const std::atomic<bool>* cancel) {
    const int rounds = m_layout.roundCount();
    const int heats = m_layout.heatCount();
    if (rounds <= m_firstFree || heats < 2 || budget <= 0)
        return true;
    const auto freeRounds = static_cast<std::uint32_t>(rounds - m_firstFree);
    const long long keepBestFrom = budget - budget / 4;
    DrawLayout best;
    std::int64_t bestCost = 0;
    std::int64_t temperature = Cooling.temperatureAt(0, budget);
    for (long long done = 0; done < budget; ++done) {
        if (done % AnnealingSchedule::StepEvery == 0)
            temperature = Cooling.temperatureAt(done, budget);
        if (done % ReportEvery == 0 && done > 0) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return false;
            if (progress)
                progress(done, budget);
        }
        if (done == keepBestFrom) {
            best = m_layout;
            bestCost = m_cost;
        }
        const int round = m_firstFree + static_cast<int>(random.below(freeRounds));
        const int heatA = static_cast<int>(random.below(static_cast<std::uint32_t>(heats)));
        int heatB = static_cast<int>(random.below(static_cast<std::uint32_t>(heats - 1)));
        heatB += heatB >= heatA ? 1 : 0;
        const DrawLayout::Round& current = m_layout.rounds[static_cast<std::size_t>(round)];
        const auto sizeA = static_cast<std::uint32_t>(current[static_cast<std::size_t>(heatA)].size());
        const auto sizeB = static_cast<std::uint32_t>(current[static_cast<std::size_t>(heatB)].size());
        if (sizeA == 0 || sizeB == 0)
            continue;
        const int slotA = static_cast<int>(random.below(sizeA));
        int slotB = static_cast<int>(random.below(sizeB));
        if (m_strict && random.below(2) == 0)
            slotB = zoneMateSlot(current, heatA, slotA, heatB, slotB);
        std::int64_t delta = 0;
        if (!swapDelta(round, heatA, slotA, heatB, slotB, delta))
            continue;
        if (delta > 0 && !AnnealingSchedule::acceptWorse(delta, temperature, random))
            continue;
        applySwap(round, heatA, slotA, heatB, slotB);
        m_cost += delta;
        if (done > keepBestFrom && m_cost < bestCost) {
            best = m_layout;
            bestCost = m_cost;
        }
    }
    if (!best.rounds.empty() && bestCost < m_cost) {
        m_layout = best;
        countAll();
    }
    if (progress)
        progress(budget, budget);
    return true;
}

} // namespace rostrix
