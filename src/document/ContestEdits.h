#pragma once

#include "contest/Contest.h"
#include "contest/ContestRedraw.h"
#include "core/StatusSink.h"
#include "document/ContestDocument.h"
#include "draw/BalancedDraw.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// The changes of a contest that the window and rostrix-cli both make,
// made on the document in one way each: what they record in the contest's
// history is the same whoever makes them, and each is one step for Undo.
class ContestEdits {
public:
    // A new draw for the roster (its entries in visible order): the contest
    // starts afresh from it with the texts, the iteration limit (200 when
    // none is given), the shared frequencies it was drawn with and a
    // Generate step, recorded as "Generate". False, with nothing changed,
    // when the draw is the one the document holds.
    static bool generate(ContestDocument& document, const ContestInfo& info, int iterationLimit,
                         const QStringList& roster, const GeneratedContest& drawn,
                         const QStringList& sharedFrequencies);
    // The rules of the field the new draw is made by, kept with it as part
    // of its Generate; a channel spacing keeps the frequency list it counts
    // places in.
    static void keepRules(ContestDocument& document, const DrawRules& rules,
                          const QStringList& frequencies);
    // The new draw balanced (or repaired for its rules) by the balanced
    // search with these settings, as part of its Generate: one Undo takes
    // both back.
    static void balanceNewDraw(ContestDocument& document, const ContestMatrix& matrix,
                               const ContestMatrix& timekeepers, const BalanceSettings& settings,
                               ZoneMode zoneMode);
    // A balanced matrix and its timekeepers (empty for none) for the draw
    // `from`, recorded as "Balance" with what makes it again. False, with
    // nothing changed, when the document's draw is no longer `from`.
    static bool balance(ContestDocument& document, const GeneratedContest& from,
                        const ContestMatrix& matrix, const ContestMatrix& timekeepers,
                        const BalanceSettings& settings, ZoneMode zoneMode);
    // The history's record of a balanced draw: its seed, and the zone mode,
    // budget and flown rounds as far as they are not the defaults.
    static DrawStep balanceStep(const BalanceSettings& settings, ZoneMode zoneMode);

    // Draws the document's contest again from request.fromRound; a
    // completed redraw is recorded as "Redraw". A redraw into flown rounds
    // is refused before anything is drawn.
    static RedrawResult redraw(ContestDocument& document, const RedrawRequest& request,
                               StatusSink& sink);
    // Takes a redraw made from the document's contest elsewhere (off the
    // window's thread): a completed one is recorded as "Redraw"; one that
    // would change a flown round comes back refused with the reason, and
    // the document stays as it is.
    static RedrawResult takeRedraw(ContestDocument& document, int fromRound, RedrawResult result);

    // New scores (settings, results, fly-off), recorded under `what`
    // ("Score", "Fly-off"). False, with nothing changed, when there is no
    // draw or the scores are those the contest has.
    static bool changeScores(ContestDocument& document, const QString& what,
                             const ContestScores& scores);
};

} // namespace rostrix
