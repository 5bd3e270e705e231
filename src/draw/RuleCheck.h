#pragma once

#include "draw/DrawLayout.h"
#include "draw/DrawRoster.h"
#include "draw/DrawRules.h"
#include "draw/Timekeepers.h"

#include <QString>
#include <vector>

namespace rostrix {

// One break of a rule in a draw. round and heat are 1-based (0 when the
// break is not of one heat), pilot the pilot index (-1 when none).
struct RuleBreak {
    QString rule; // a RuleName
    int round = 0;
    int heat = 0;
    int pilot = -1;
    QString text;

    bool operator==(const RuleBreak&) const = default;
};

// Every break of every rule in a draw, whoever made it (Generate, Balance, a
// hand swap, an older contest file): pilots who may not share a heat (one
// frequency, channels closer than the spacing), zone caps in the strict
// zone mode, the rest, fair places and, with timekeepers on, the
// timekeepers (a place without one, one who flies then or just before or
// after, one timing two pilots at once, a timekeeper from another zone
// where a zone mate was free, duty counts more than one apart).
class RuleCheck {
public:
    // places: places per heat (0: the largest heat). timedBeforeRedraw:
    // rounds (0-based) whose last heat was flown and timed before the
    // rounds after it were drawn again (a redraw or Balance that kept it).
    // Who flew in the heat right after it then, and so who of a zone was
    // free to time it, is no longer in the draw: the zones of that heat's
    // timekeepers are not judged against the heat after it as it is now,
    // which nobody timing it could have known. Everything else in it is.
    static std::vector<RuleBreak> check(const DrawLayout& layout, const DrawRoster& roster,
                                        const DrawRules& rules, const Timekeepers& timekeepers,
                                        int places = 0,
                                        const std::vector<int>& timedBeforeRedraw = {});

    // Times a timekeeper timed a pilot he had timed before.
    static int timekeeperRepeats(const DrawLayout& layout, const Timekeepers& timekeepers);
};

} // namespace rostrix
