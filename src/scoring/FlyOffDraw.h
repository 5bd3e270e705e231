#pragma once

#include "scoring/FlyOff.h"
#include "scoring/ScoredContest.h"
#include "scoring/Standings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace rostrix {

// Picks the fly-off pilots from the preliminary standings and draws their
// rounds.
class FlyOffDraw {
public:
    static constexpr int LargestRoundCount = 20;
    static constexpr quint64 DefaultSeed = 1;

    // The pilots placed `places` or better in the preliminary standings (all
    // of those sharing the last place go through), withdrawn pilots left
    // out, in rank order.
    static QList<int> finalists(const Standings& preliminary, int places);

    // The preliminary standings: the contest's scores without its fly-off.
    static Standings preliminaryStandings(const ScoredContest& contest);

    // The fly-off of the top `places` pilots over `rounds` rounds: one heat,
    // or as few as the frequency rule allows (pilots of one frequency fly in
    // different heats; the shared frequencies never conflict), heats as
    // even as can be, every round drawn anew. The reason when it cannot be.
    static std::variant<FlyOff, QString> draw(const ScoredContest& contest, int places, int rounds,
                                              const QStringList& sharedFrequencies,
                                              quint64 seed = DefaultSeed);
};

} // namespace rostrix
