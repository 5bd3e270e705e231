#pragma once

#include "core/GeneratedContest.h"
#include "draw/BalancedDraw.h"
#include "draw/DrawRoster.h"
#include "draw/FairnessReport.h"
#include "draw/RuleCheck.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace rostrix {

// The draw library applied to a generated contest, as the window and the
// command line use it: the fairness of its matrix, and its matrix balanced.
class ContestBalancer {
public:
    struct Outcome {
        BalanceResult::Outcome outcome = BalanceResult::Outcome::Infeasible;
        ContestMatrix matrix; // the balanced matrix (Balanced only)
        FairnessReport before;
        FairnessReport after;
        QStringList problems; // Infeasible: the clashes, by pilot name
        int roundsDealtAnew = 0;
        bool bestPossible = false; // no draw of this shape spreads the meetings better
        // With timekeepers on: the timekeeper of every place, in the shape of
        // the matrix (EmptySlot for none), and the places left without one.
        ContestMatrix timekeepers;
        int withoutTimekeeper = 0;
        QStringList timekeeperReasons;
        std::vector<RuleBreak> ruleBreaks; // of the balanced draw

        bool balanced() const { return outcome == BalanceResult::Outcome::Balanced; }
        // "Draw balanced: SD 0.81 -> 0.50 (best 0.50), meetings 0-4 -> 1-3,
        // never met 12 -> 0." (then "The best possible draw." when it is,
        // a plain sentence when the pair met most often meets more often
        // than before although the spread got better, and the places left
        // without a timekeeper), the cancellation or the clashes.
        QString statusText() const;
        // After a repair (see repairSettings): "Draw repaired for the rules
        // (rest 1, timekeepers) by the balanced search, seed 0: SD 0.81 ->
        // 0.62." and the places left without a timekeeper; the cancellation
        // or the clashes otherwise.
        QString repairText(const DrawRules& rules) const;
    };

    // The seed and budget of the repair: Generate with a rule on makes its
    // usual draw and then repairs it with the balanced search, from this
    // seed, so one roster and one set of rules always give one draw. The
    // repair is after the rules first, so it spends a tenth of a Balance's
    // budget: a few tenths of a second where the spread cannot reach its
    // bound under the rules.
    static constexpr std::uint64_t RepairSeed = 0;
    static constexpr long long RepairBudget = BalanceSettings::DefaultBudget / 10;
    static BalanceSettings repairSettings();

    // The rules' channel spacing counts positions in frequencyList (the
    // settings' frequencies).
    ContestBalancer(const GeneratedContest& contest, const QStringList& sharedFrequencies,
                    ZoneMode zoneMode, const DrawRules& rules = {},
                    const QStringList& frequencyList = {});

    const DrawRoster& roster() const { return m_roster; }
    FairnessReport measure() const;
    // Every break of any rule in the contest's draw as it stands, read with
    // its own timekeepers (none when it has none).
    std::vector<RuleBreak> checkRules() const;
    // Rounds (0-based) whose last heat was timed before the rounds after it
    // were drawn again: checkRules judges its timekeepers' zones as
    // RuleCheck says.
    void setTimedBeforeRedraw(std::vector<int> rounds) { m_timedBeforeRedraw = std::move(rounds); }
    const DrawRules& rules() const { return m_rules; }
    // Balances the contest's matrix (not changed here; the outcome holds the
    // new one, of the same shape).
    Outcome balance(const BalanceSettings& settings) const;

private:
    const GeneratedContest& m_contest;
    DrawRoster m_roster;
    DrawRules m_rules;
    std::vector<int> m_timedBeforeRedraw;
};

} // namespace rostrix
