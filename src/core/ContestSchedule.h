#pragma once

#include "core/ContestMatrix.h"
#include "core/GeneratedContest.h"

#include <QList>
#include <QString>

namespace rostrix {

// One heat a pilot flies in: where, when in the flying order, with whom
// and who times him.
struct ScheduledFlight {
    int round = 0;
    int heat = 0;
    int slot = 0;
    // Position of the heat in flying order (round 1 heat 1 is 1).
    int call = 0;
    // The other pilots of the heat, by record index, in place order.
    QList<int> mates;
    // The pilot who times him, or -1 when there is none.
    int timekeeper = -1;
};

// One place a pilot times: the heat, and the pilot he times there.
struct TimingDuty {
    int round = 0;
    int heat = 0;
    int slot = 0;
    int call = 0;
    int pilot = -1;
};

// The contest in flying order (round by round, heat by heat), read from the
// pilots' side: each pilot's flights and timing duties, the pilots sorted
// by name, start numbers. The timekeepers are the draw's own (a matrix of
// the draw's shape holding, for each place, the record index of the pilot
// who times it, EmptySlot where nobody does) unless others are given.
class ContestSchedule {
public:
    explicit ContestSchedule(const GeneratedContest& contest,
                             const ContestMatrix* timekeepers = nullptr);

    const GeneratedContest& contest() const { return m_contest; }
    bool hasTimekeepers() const;
    int rounds() const { return m_contest.matrix.rounds(); }
    int heats() const { return m_contest.matrix.heats(); }
    // Heats in the whole contest, the last call.
    int calls() const { return rounds() * heats(); }
    static int callOf(int round, int heat, int heats) { return (round - 1) * heats + heat; }

    // A pilot's start number: his place in the contest's records, from 1.
    static int startNumber(int pilot) { return pilot + 1; }
    // Record indices of the pilots who fly at least once, by name (then by
    // start number for equal names).
    QList<int> pilotsByName() const;
    // Record indices of the pilots who fly at least once, by start number.
    QList<int> pilotsByNumber() const;

    QList<ScheduledFlight> flightsOf(int pilot) const;
    QList<TimingDuty> dutiesOf(int pilot) const;
    // The record index at a place, or -1.
    int pilotAt(int round, int heat, int slot) const;
    int timekeeperAt(int round, int heat, int slot) const;

    // The zone as the pilots' papers show it: empty for no zone ("None",
    // "None!" or blank, as rosters write it).
    static QString zoneShown(const QString& zone);

    // "3rd heat of round 2".
    static QString heatOfRound(int heat, int round);
    static QString ordinal(int number);

private:
    bool flies(int pilot) const;

    const GeneratedContest& m_contest;
    const ContestMatrix* m_timekeepers;
};

} // namespace rostrix
