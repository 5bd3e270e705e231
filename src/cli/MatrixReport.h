#pragma once

#include "core/GeneratedContest.h"
#include "generation/GenerationDriver.h"

#include <QJsonObject>
#include <QString>

namespace rostrix {

// How the batch command prints a generated contest.
class MatrixReport {
public:
    // The matrix round by round, each heat on one line with its pilots'
    // frequencies and names, then the status line.
    static QString text(const GeneratedContest& contest, const QString& status);

    // The whole run as one object: pilots, conflictBoundary, minimumHeats,
    // rounds, heats, contestants, maxIterations, matrix (round, heat, slot;
    // pilot indices, -1 for an empty place), iterations, largestIterations,
    // complete and status.
    static QJsonObject json(const GeneratedContest& contest, const GenerationResult& result,
                            int conflictBoundary, const QString& status);
};

} // namespace rostrix
