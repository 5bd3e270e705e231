#include "generation/RoundPlacer.h"

#include <algorithm>
#include <limits>

namespace rostrix {

namespace {

// Available pilots of one call as a doubly linked list in index order, so a
// pass visits only the pilots still to be placed.
class AvailableChain {
public:
    AvailableChain(const std::vector<bool>& available, int upperIndex) {
        const int count = upperIndex + 1;
        m_next.assign(static_cast<std::size_t>(std::max(count, 0)), None);
        m_previous.assign(m_next.size(), None);
        int last = None;
        for (int i = 0; i < count; ++i) {
            if (!available[static_cast<std::size_t>(i)])
                continue;
            if (last == None)
                m_head = i;
            else
                m_next[static_cast<std::size_t>(last)] = i;
            m_previous[static_cast<std::size_t>(i)] = last;
            last = i;
        }
        m_tail = last;
    }

    static constexpr int None = -1;

    bool empty() const { return m_head == None; }
    int lowest() const { return m_head; }
    int highest() const { return m_tail; }
    int next(int i) const { return m_next[static_cast<std::size_t>(i)]; }
    int previous(int i) const { return m_previous[static_cast<std::size_t>(i)]; }

    void remove(int i) {
        const int before = previous(i);
        const int after = next(i);
        if (before == None)
            m_head = after;
        else
            m_next[static_cast<std::size_t>(before)] = after;
        if (after == None)
            m_tail = before;
        else
            m_previous[static_cast<std::size_t>(after)] = before;
    }

private:
    std::vector<int> m_next;
    std::vector<int> m_previous;
    int m_head = None;
    int m_tail = None;
};

} // namespace

RoundPlacer::RoundPlacer(const QList<PilotRecord>& pilots, ContestMatrix& matrix, StatusSink& sink,
                         int meetingTableLimit, const FrequencyRule& rule)
    : m_matrix(matrix), m_sink(sink),
      m_history(static_cast<int>(pilots.size()), meetingTableLimit) {
    QStringList frequencies;
    frequencies.reserve(pilots.size());
    for (const PilotRecord& pilot : pilots)
        frequencies.append(pilot.frequency);
    m_frequencyIds = rule.conflictClasses(frequencies);
}

void RoundPlacer::setPlacesPerHeat(int fromRound, int places) {
    m_fewerPlacesFrom = fromRound;
    m_fewerPlaces = std::clamp(places, 1, std::max(m_matrix.slotsPerHeat(), 1));
    // Rounds already counted were counted with all their places.
    m_history.reset(pilotCount());
}

int RoundPlacer::placesIn(int round) const {
    if (m_fewerPlacesFrom > 0 && round >= m_fewerPlacesFrom)
        return std::min(m_fewerPlaces, m_matrix.slotsPerHeat());
    return m_matrix.slotsPerHeat();
}

void RoundPlacer::bringHistoryUpTo(int round) {
    const int wanted = std::clamp(round - 1, 0, m_matrix.rounds());
    if (m_history.rounds() > wanted)
        m_history.reset(pilotCount());
    while (m_history.rounds() < wanted) {
        const int next = m_history.rounds() + 1;
        m_history.addRound(m_matrix, next, placesIn(next));
    }
}

int RoundPlacer::firstFreeSlot(int round, int heat) const {
    for (int slot = 1; slot <= placesIn(round); ++slot)
        if (m_matrix.at(round, heat, slot) == EmptySlot)
            return slot;
    return -1;
}

bool RoundPlacer::frequencyTaken(int round, int heat, int filledSlots, int candidate) const {
    const int frequency = m_frequencyIds[static_cast<std::size_t>(candidate)];
    for (int slot = 1; slot <= filledSlots; ++slot) {
        const int pilot = m_matrix.at(round, heat, slot);
        if (pilot >= 0 && pilot < pilotCount() &&
            m_frequencyIds[static_cast<std::size_t>(pilot)] == frequency)
            return true;
    }
    return false;
}

bool RoundPlacer::hasFrequencyConflict(int round, int heat, int candidate) const {
    if (candidate < 0 || candidate >= pilotCount())
        return false;
    const int free = firstFreeSlot(round, heat);
    return frequencyTaken(round, heat, free < 0 ? placesIn(round) : free - 1, candidate);
}

qint64 RoundPlacer::rawScore(int round, int heat, int filledSlots, int candidate,
                             qint64 stopAt) const {
    qint64 score = 0;
    for (int slot = 1; slot <= filledSlots; ++slot) {
        // An earlier heat-mate scores once per meeting, and once more for
        // every meeting after the first.
        const qint64 met = m_history.meetings(candidate, m_matrix.at(round, heat, slot));
        score += met + (met >= 1 ? met - 1 : 0);
        if (score >= stopAt)
            return score;
    }
    // An empty place matches each empty place of the candidate's earlier
    // heats, so a pilot who flew short heats is steered away from short heats.
    const qint64 emptyEarlier = m_emptyPlacePenalty ? m_history.emptyPlaces(candidate) : 0;
    if (emptyEarlier >= 1)
        score += static_cast<qint64>(placesIn(round) - filledSlots) * (emptyEarlier - 1);
    return score;
}

int RoundPlacer::repeatScore(int round, int heat, int candidate) {
    if (round < 2 || candidate < 0 || candidate >= pilotCount())
        return 0;
    bringHistoryUpTo(round);
    const int free = firstFreeSlot(round, heat);
    const int filled = free < 0 ? placesIn(round) : free - 1;
    const qint64 score =
        rawScore(round, heat, filled, candidate, std::numeric_limits<qint64>::max());
    if (score == 0)
        return 0;
    return static_cast<int>(std::min<qint64>(score + 1, std::numeric_limits<int>::max()));
}

RoundPlacer::Result RoundPlacer::placeRound(std::vector<bool>& available, int round, int upperIndex,
                                            int& iterations, int iterationLimit) {
    m_sink.processEvents();
    const int heats = m_matrix.heats();
    const int slots = placesIn(round);
    const int lastIndex =
        std::min({upperIndex, static_cast<int>(available.size()) - 1, pilotCount() - 1});
    AvailableChain chain(available, lastIndex);
    if (chain.empty())
        return Result::RangePlaced;
    if (!m_matrix.contains(round, 1, 1))
        return Result::HeatsFull;
    bringHistoryUpTo(round);

    std::vector<int> filled(static_cast<std::size_t>(heats) + 1, 0);
    int fullHeats = 0;
    for (int heat = 1; heat <= heats; ++heat) {
        const int free = firstFreeSlot(round, heat);
        filled[static_cast<std::size_t>(heat)] = free < 0 ? slots : free - 1;
        if (free < 0)
            ++fullHeats;
    }
    const auto advance = [heats](int heat) { return heat % heats + 1; };
    const bool downward = round % 2 != 0;

    int heat = 1;
    int tolerance = 1;
    while (!chain.empty()) {
        int& heatFill = filled[static_cast<std::size_t>(heat)];
        if (heatFill >= slots) {
            // Without this the search would turn through full heats for ever.
            if (fullHeats >= heats)
                return Result::HeatsFull;
            heat = advance(heat);
            continue;
        }
        if (iterations == std::numeric_limits<int>::max() || ++iterations > iterationLimit) {
            const QString message =
                QStringLiteral("ERROR: Max Iterations :: ") + QString::number(iterations);
            m_sink.setStatus(message);
            m_sink.setInfoText(message);
            return Result::OverLimit;
        }
        const int first = downward ? chain.highest() : chain.lowest();
        const int last = downward ? chain.lowest() : chain.highest();
        // A penalty of s scores s + 1, and is accepted below the tolerance.
        const qint64 stopAt = std::max(1, tolerance - 1);
        bool noCompatible = true;
        for (int candidate = first;;
             candidate = downward ? chain.previous(candidate) : chain.next(candidate)) {
            if (!frequencyTaken(round, heat, heatFill, candidate)) {
                noCompatible = false;
                if (round < 2 || rawScore(round, heat, heatFill, candidate, stopAt) < stopAt) {
                    m_matrix.set(round, heat, heatFill + 1, static_cast<qint16>(candidate));
                    if (++heatFill >= slots)
                        ++fullHeats;
                    available[static_cast<std::size_t>(candidate)] = false;
                    chain.remove(candidate);
                    heat = advance(heat);
                    break;
                }
            }
            if (candidate == last) {
                ++tolerance;
                if (noCompatible)
                    heat = advance(heat);
                break;
            }
        }
    }
    return Result::RangePlaced;
}

} // namespace rostrix
