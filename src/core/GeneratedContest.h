#pragma once

#include "core/ContestMatrix.h"
#include "core/PilotRecord.h"

#include <QList>

namespace rostrix {

// The pilot records and the matrix of one generation, kept together so that
// the matrix is never read against a roster it does not belong to.
struct GeneratedContest {
    QList<PilotRecord> pilots;
    ContestMatrix matrix;
    // The timekeeper of every place (a pilot index, EmptySlot for none), in
    // the matrix's shape; empty when the draw has no timekeepers.
    ContestMatrix timekeepers;

    bool hasMatrix() const { return !matrix.isEmpty(); }
    bool hasTimekeepers() const { return !timekeepers.isEmpty(); }
    // The timekeeper of a place, or nullptr.
    const PilotRecord* timekeeperAt(int round, int heat, int slot) const {
        return hasTimekeepers() ? pilot(timekeepers.at(round, heat, slot)) : nullptr;
    }
    int pilotCount() const { return static_cast<int>(pilots.size()); }

    // Pilot record of an index read from the matrix, or nullptr when the
    // index is EmptySlot or outside the records.
    const PilotRecord* pilot(qint16 index) const {
        return index >= 0 && index < pilots.size() ? &pilots[index] : nullptr;
    }

    bool operator==(const GeneratedContest&) const = default;
};

} // namespace rostrix
