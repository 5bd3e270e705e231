#pragma once

#include "publish/ContestOutputSource.h"
#include "scoring/ScoredContest.h"

#include <QByteArray>
#include <optional>

namespace rostrix {

// The contest page and the draw as CSV of a contest, made the same way for
// File → Export Contest Page… / Export CSV… and for every command's --html
// and --csv: the page under the draw's fingerprint with the rules and
// fairness figures, and both with the standings and results once the
// contest has results.
class ContestPublication {
public:
    static QByteArray page(const ContestOutputSource& source);
    static QByteArray csv(const ContestOutputSource& source);

    // The standings of a contest that has results (of the preliminary
    // rounds or the fly-off); nothing before the first result is entered.
    static std::optional<Standings> standingsOf(const ScoredContest& contest);
};

} // namespace rostrix
