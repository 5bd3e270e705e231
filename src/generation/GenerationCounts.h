#pragma once

#include "generation/FieldCount.h"

#include <QString>

namespace rostrix {

// The four counts a draw is made with, read from the texts of the window's
// parameter fields (or the command line's options) and the iteration-limit
// setting. Reading refuses nothing: a count that is no count keeps its
// refusal for the run, which gives it in its place among the run's checks
// and questions.
//
// Counts not given read as empty fields (refused as such), the iteration
// limit as its default of 200.
struct GenerationCounts {
    FieldCount rounds = FieldCount::read(roundsName(), QString());
    FieldCount heats = FieldCount::read(heatsName(), QString());
    FieldCount contestants = FieldCount::read(contestantsName(), QString());
    FieldCount iterationLimit = FieldCount::read(iterationLimitName(), QStringLiteral("200"));

    static GenerationCounts read(const QString& roundsText, const QString& heatsText,
                                 const QString& contestantsText,
                                 const QString& iterationLimitText);
    static GenerationCounts of(int rounds, int heats, int contestants, int iterationLimit);

    // The heats as the too-few-heats question raises them, with the
    // contestants per heat that spread the pilots over them.
    void raiseHeats(int raisedHeats, int contestantsPerHeat);

    // The names the counts have in their refusals.
    static QString roundsName() { return QStringLiteral("number of rounds"); }
    static QString heatsName() { return QStringLiteral("number of heats"); }
    static QString contestantsName() { return QStringLiteral("number of contestants per heat"); }
    static QString iterationLimitName() { return QStringLiteral("iteration limit"); }
};

} // namespace rostrix
