#pragma once

#include "scoring/ContestScores.h"
#include "scoring/FlyOffDraw.h"
#include "scoring/ScoredContest.h"
#include "scoring/Standings.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// A fly-off drawn anew and put into the contest's scores: the one way the
// window's fly-off dialog and rostrix-cli's fly-off make it, so the same
// contest, places, rounds, shared frequencies and seed give the same scores
// whoever draws them. The caller records `scores` in its contest under
// EditName.
struct FlyOffChange {
    enum class Outcome {
        Drawn,        // `scores` holds the new fly-off
        KeepsResults, // the fly-off has results and dropping them was not allowed
        Refused,      // no fly-off can be drawn: `reason` says why
    };

    Outcome outcome = Outcome::Refused;
    ContestScores scores;  // the contest's scores with the new fly-off, when drawn
    QString reason;        // why none was drawn, when refused
    Standings preliminary; // the standings the finalists were taken from, when drawn

    // What Undo calls the change.
    static QString editName() { return QStringLiteral("Fly-off"); }

    // Whether a new fly-off would drop results of the one the scores hold:
    // the window asks first, rostrix-cli wants --replace.
    static bool dropsResults(const ContestScores& scores);

    // The contest's scores with a new fly-off of the top `places` pilots of
    // the preliminary standings over `rounds` rounds, its results starting
    // from nothing. A fly-off with results is drawn again only when
    // `dropResults` allows it.
    static FlyOffChange draw(const ScoredContest& contest, int places, int rounds,
                             const QStringList& sharedFrequencies,
                             quint64 seed = FlyOffDraw::DefaultSeed, bool dropResults = false);
};

} // namespace rostrix
