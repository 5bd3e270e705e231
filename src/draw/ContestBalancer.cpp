/*
 * Links a generated contest to the balanced draw. The constructor builds the roster from the
 * contest's pilots and applies the channel spacing; measure, checkRules and balance each read the
 * contest's matrix as a layout. balance runs BalancedDraw with the balancer's rules, the matrix's
 * places per heat and the kept rounds' timekeepers. It then turns the result back into a matrix,
 * assigns timekeepers and checks the rules again, and the Outcome's texts put the result into
 * words for the director.
 */
#include "draw/ContestBalancer.h"

#include "draw/TimekeeperAssignment.h"

namespace rostrix {

ContestBalancer::ContestBalancer(const GeneratedContest& contest,
                                 const QStringList& sharedFrequencies, ZoneMode zoneMode,
                                 const DrawRules& rules, const QStringList& frequencyList)
    : m_contest(contest),
      m_roster(DrawRoster::fromPilots(contest.pilots, sharedFrequencies, zoneMode)),
      m_rules(rules) {
    // Needs m_roster already built, so it runs in the body after the initialiser list.
    m_roster.spaceChannels(frequencyList, sharedFrequencies, rules.channelSpacing);
}

FairnessReport ContestBalancer::measure() const {
    return FairnessReport::measure(DrawLayout::fromMatrix(m_contest.matrix), m_roster);
}

std::vector<RuleBreak> ContestBalancer::checkRules() const {
    // Timekeepers are read from the contest only when it has them; otherwise the rules are checked
    // against an empty set.
    const Timekeepers timekeepers =
        m_contest.hasTimekeepers()
            ? Timekeepers::fromMatrix(m_contest.timekeepers, m_contest.matrix)
            : Timekeepers{};
    return RuleCheck::check(DrawLayout::fromMatrix(m_contest.matrix), m_roster, m_rules,
                            timekeepers, m_contest.matrix.slotsPerHeat(), m_timedBeforeRedraw);
}

BalanceSettings ContestBalancer::repairSettings() {
    BalanceSettings settings;
    // A fixed seed and budget, so a repair can be made again from the same draw.
    settings.seed = RepairSeed;
    settings.budget = RepairBudget;
    return settings;
}

ContestBalancer::Outcome ContestBalancer::balance(const BalanceSettings& settings) const {
    Outcome outcome;
    const DrawLayout start = DrawLayout::fromMatrix(m_contest.matrix);
    outcome.before = FairnessReport::measure(start, m_roster);
    // The caller's settings are copied and then given the balancer's rules and the matrix's places
    // per heat, whatever they held before.
    BalanceSettings withRules = settings;
    withRules.rules = m_rules;
    withRules.places = m_contest.matrix.slotsPerHeat();
    // Rounds kept as flown keep their timekeepers; their duties count, and
    // those of the last kept heat stay out of the heat after it.
    const Timekeepers kept = m_rules.wantsTimekeepers() && m_contest.hasTimekeepers()
                                 ? Timekeepers::fromMatrix(m_contest.timekeepers, m_contest.matrix)
                                 : Timekeepers{};
    // With kept rounds, the timekeepers of the last heat of the last kept round stay out of the
    // first free heat, and all kept duties count when duties are evened. kept is empty when
    // timekeepers are not wanted or the contest has none.
    if (settings.fixedRounds > 0) {
        withRules.keptOutOfFirstHeat = kept.ofHeat(settings.fixedRounds - 1, start.heatCount() - 1);
        withRules.keptTimekeepers = kept;
    }
    const BalanceResult result = BalancedDraw::run(start, m_roster, withRules);
    outcome.outcome = result.outcome;
    outcome.problems = result.problems;
    outcome.roundsDealtAnew = result.roundsDealtAnew;
    outcome.bestPossible = result.bestPossible;
    // Only a balanced result produces a new matrix; otherwise after repeats before, so the texts
    // show no change.
    if (outcome.balanced()) {
        outcome.matrix = result.layout.toMatrix(m_contest.matrix.slotsPerHeat());
        outcome.after = FairnessReport::measure(result.layout, m_roster);
        Timekeepers timekeepers;
        if (m_rules.wantsTimekeepers()) {
            const TimekeeperAssignment::Result given = TimekeeperAssignment::assign(
                result.layout, m_roster, m_rules.teamTimekeepers, settings.fixedRounds, kept);
            timekeepers = given.timekeepers;
            outcome.timekeepers = timekeepers.toMatrix(outcome.matrix);
            outcome.withoutTimekeeper = given.withoutTimekeeper;
            outcome.timekeeperReasons = given.reasons;
        }
        // timekeepers stays empty when none are wanted. Unlike checkRules, this check is not given
        // m_timedBeforeRedraw.
        outcome.ruleBreaks = RuleCheck::check(result.layout, m_roster, m_rules, timekeepers,
                                              m_contest.matrix.slotsPerHeat());
    } else {
        outcome.after = outcome.before;
    }
    return outcome;
}

QString ContestBalancer::Outcome::repairText(const DrawRules& rules) const {
    // An outcome that is not balanced gets the same words as statusText.
    if (!balanced())
        return statusText();
    QString text = QStringLiteral("Draw repaired for the rules (%1) by the balanced search, seed "
                                  "%2: SD %3 -> %4.")
                       .arg(rules.summary())
                       .arg(RepairSeed)
                       .arg(QString::number(before.sd, 'f', 2), QString::number(after.sd, 'f', 2));
    if (withoutTimekeeper > 0)
        text += QStringLiteral(" %1 places have no timekeeper (%2).")
                    .arg(withoutTimekeeper)
                    .arg(timekeeperReasons.join(QStringLiteral("; ")));
    return text;
}

QString ContestBalancer::Outcome::statusText() const {
    // Cancelled and infeasible outcomes return their own short text; only Balanced falls through
    // to the figures.
    switch (outcome) {
    case BalanceResult::Outcome::Cancelled:
        return QStringLiteral("Balancing cancelled; the matrix is as it was.");
    case BalanceResult::Outcome::Infeasible:
        return QStringLiteral("The draw cannot be balanced: ") + problems.join(QLatin1Char(' '));
    case BalanceResult::Outcome::Balanced:
        break;
    }
    QString text = QStringLiteral("Draw balanced: SD %1 -> %2 (best %3), meetings %4-%5 -> %6-%7, "
                          "never met %8 -> %9.")
        .arg(QString::number(before.sd, 'f', 2), QString::number(after.sd, 'f', 2),
             QString::number(after.bestSd(), 'f', 2))
        .arg(before.min)
        .arg(before.max)
        .arg(after.min)
        .arg(after.max)
        .arg(before.neverMet)
        .arg(after.neverMet);
    if (bestPossible)
        text += QStringLiteral(" The best possible draw.");
    // A better spread can still leave one pair meeting more often than
    // before: the director hears it in words, not only in figures.
    if (after.max > before.max && after.sd < before.sd)
        text += QStringLiteral(" The meetings are spread more evenly, but the pair met most "
                               "often now meets %1 times where it was at most %2 before.")
                    .arg(after.max)
                    .arg(before.max);
    // Places left without a timekeeper are counted and given with their reasons.
    if (withoutTimekeeper > 0)
        text += QStringLiteral(" %1 places have no timekeeper (%2).")
                    .arg(withoutTimekeeper)
                    .arg(timekeeperReasons.join(QStringLiteral("; ")));
    return text;
}

} // namespace rostrix
