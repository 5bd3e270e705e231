#pragma once

#include "core/GeneratedContest.h"
#include "scoring/ContestScores.h"
#include "scoring/ScoredContest.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// What the score windows read and change: the contest's draw and scores as
// they stand, and the one way to change the scores, which the contest
// document records for Undo and marks as unsaved.
class ScoreDocument {
public:
    virtual ~ScoreDocument() = default;

    virtual const GeneratedContest& drawn() const = 0;
    virtual const QList<bool>& withdrawn() const = 0;
    virtual int flownRounds() const = 0;
    virtual const ContestScores& scores() const = 0;
    // Frequencies whose pilots may fly together, as the draw was made.
    virtual QStringList sharedFrequencies() const = 0;

    // Records the new scores under `what` (the Edit menu's "Undo Score");
    // false when nothing changed.
    virtual bool changeScores(const QString& what, const ContestScores& scores) = 0;

    ScoredContest view() const { return {drawn(), withdrawn(), flownRounds(), scores()}; }
};

} // namespace rostrix
