#pragma once

#include "core/ContestMatrix.h"
#include "scoring/RoundResult.h"

#include <QList>
#include <QtGlobal>

namespace rostrix {

// The fly-off: the finalists taken from the preliminary standings, the
// rounds drawn for them (pilot indices of the contest's records) and their
// results, which start from zero.
struct FlyOff {
    int requested = 0;    // the top places asked for (ties at the cut make more)
    QList<int> finalists; // pilot indices, in preliminary rank order
    ContestMatrix matrix; // fly-off rounds of heats of places
    quint64 seed = 0;     // the draw's random generator's seed
    ResultTable results;  // keyed by fly-off round (1-based) and pilot

    bool isEmpty() const { return finalists.isEmpty(); }
    int rounds() const { return matrix.rounds(); }
    bool isFinalist(int pilot) const { return finalists.contains(pilot); }

    bool operator==(const FlyOff&) const = default;
};

} // namespace rostrix
