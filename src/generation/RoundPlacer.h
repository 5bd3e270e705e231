#pragma once

#include "core/ContestMatrix.h"
#include "core/FrequencyRule.h"
#include "core/PilotRecord.h"
#include "core/StatusSink.h"
#include "generation/MeetingHistory.h"

#include <QList>
#include <vector>

namespace rostrix {

// Fills one round of the contest matrix by the deterministic greedy search:
// pilots are dealt round-robin over the heats, never two of one frequency in
// a heat, steered away from earlier heat-mates by a repeat penalty that a
// tolerance relaxes after every fruitless pass. Every pass counts one
// iteration; a round fails when the count passes the limit.
//
// The placer keeps the meeting history of the rounds before the one it
// places, so scoring a candidate does not rescan the matrix.
class RoundPlacer {
public:
    enum class Result {
        RangePlaced, // every available pilot up to the upper index is placed
        OverLimit,   // the iteration count passed the limit
        HeatsFull    // every heat of the round is full while pilots remain
    };

    // The placer takes the frequencies of the pilots and reads and writes the
    // matrix, which must outlive it. The sink gets the over-limit message and
    // one chance per call to process pending events.
    // Rosters larger than meetingTableLimit count meetings on demand instead
    // of keeping a table (see MeetingHistory); the result is the same.
    // The rule decides which frequencies keep their pilots apart (by default
    // equal upper-cased texts, nothing shared).
    RoundPlacer(const QList<PilotRecord>& pilots, ContestMatrix& matrix, StatusSink& sink,
                int meetingTableLimit = MeetingHistory::DefaultTableLimit,
                const FrequencyRule& rule = FrequencyRule());

    // Places every available pilot with index 0 .. upperIndex into the given
    // round (1-based). available[i] is true while pilot i is not yet placed in
    // this round and is cleared on placement. iterations is increased by one
    // per pass and shared by the calls of one round; it never wraps.
    Result placeRound(std::vector<bool>& available, int round, int upperIndex, int& iterations,
                      int iterationLimit);

    // The repeat penalty of putting the candidate into the heat of the round:
    // 0 without repeated meetings, otherwise 2 or more. Counts empty places
    // too: each empty place of the heat scores (c's earlier empty places - 1).
    int repeatScore(int round, int heat, int candidate);

    // Whether a candidate who flew in heats with empty places is steered away
    // from heats with empty places (on by default). A redraw turns it off:
    // its kept rounds count places the redrawn rounds may not have had.
    void setEmptyPlacePenalty(bool on) { m_emptyPlacePenalty = on; }

    // Rounds from fromRound on fill at most places places of each heat (a
    // redraw after withdrawals, whose matrix keeps the kept rounds' larger
    // heats); the places beyond stay empty and count as no short heat.
    void setPlacesPerHeat(int fromRound, int places);

    // True when the heat already holds a pilot whose frequency conflicts with
    // the candidate's.
    bool hasFrequencyConflict(int round, int heat, int candidate) const;

private:
    int pilotCount() const { return static_cast<int>(m_frequencyIds.size()); }
    // Brings the meeting history to the rounds before the given one.
    void bringHistoryUpTo(int round);
    // The places each heat of the round is drawn with.
    int placesIn(int round) const;
    // The lowest empty slot of the heat, or -1 when it is full.
    int firstFreeSlot(int round, int heat) const;
    // The raw penalty sum (before the final + 1) of the candidate against the
    // first filledSlots pilots of the heat and its empty places; stops adding
    // once the sum reaches stopAt, as the placement only compares it.
    qint64 rawScore(int round, int heat, int filledSlots, int candidate, qint64 stopAt) const;
    bool frequencyTaken(int round, int heat, int filledSlots, int candidate) const;

    ContestMatrix& m_matrix;
    StatusSink& m_sink;
    std::vector<int> m_frequencyIds; // equal ids for pilots who may not meet
    MeetingHistory m_history;
    bool m_emptyPlacePenalty = true;
    int m_fewerPlacesFrom = 0; // 0: every round has all of the matrix's places
    int m_fewerPlaces = 0;
};

} // namespace rostrix
