#include "contest/HandSwap.h"

#include "draw/ContestBalancer.h"
#include "draw/DrawRoster.h"

#include <algorithm>

#include <QList>
#include <utility>

namespace rostrix {

namespace {

using Heat = QList<qint16>;

Heat heatPilots(const ContestMatrix& matrix, int round, int heat) {
    Heat pilots;
    for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
        if (const qint16 pilot = matrix.at(round, heat, slot); pilot != EmptySlot)
            pilots.append(pilot);
    return pilots;
}

void writeHeat(ContestMatrix& matrix, int round, int heat, const Heat& pilots) {
    for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
        matrix.set(round, heat, slot, slot <= pilots.size() ? pilots[slot - 1] : EmptySlot);
}

// The heat's timekeepers, place by place, as many as it has pilots.
Heat heatKeepers(const GeneratedContest& drawn, int round, int heat, qsizetype pilots) {
    Heat keepers;
    for (int slot = 1; slot <= pilots; ++slot)
        keepers.append(drawn.hasTimekeepers() ? drawn.timekeepers.at(round, heat, slot) : EmptySlot);
    return keepers;
}

// The breaks of the rules of the field in the draw; the frequency rule and
// the zones are looked at by the swap itself.
std::vector<RuleBreak> fieldBreaks(const Contest& contest) {
    std::vector<RuleBreak> breaks =
        ContestBalancer(contest.drawn, contest.sharedFrequencies, ZoneMode::None, contest.rules,
                        contest.channelList)
            .checkRules();
    std::erase_if(breaks, [](const RuleBreak& b) { return b.rule == RuleName::Frequency; });
    return breaks;
}

// A break the swapped draw has and the draw before did not, as the refusal.
QString ruleProblem(const Contest& before, const Contest& after) {
    if (!before.rules.anyOn() && !before.drawn.hasTimekeepers())
        return {};
    const std::vector<RuleBreak> old = fieldBreaks(before);
    for (const RuleBreak& now : fieldBreaks(after))
        if (std::find(old.begin(), old.end(), now) == old.end())
            return QStringLiteral("Swap refused by the rule \"%1\": %2").arg(now.rule, now.text);
    return {};
}

QString nameOf(const GeneratedContest& drawn, qint16 pilot) {
    const PilotRecord* record = drawn.pilot(pilot);
    return record != nullptr ? record->name : QStringLiteral("pilot %1").arg(pilot + 1);
}

QString frequencyOf(const GeneratedContest& drawn, qint16 pilot) {
    const PilotRecord* record = drawn.pilot(pilot);
    return record != nullptr ? record->frequency : QString();
}

QString zoneOf(const GeneratedContest& drawn, qint16 pilot) {
    const PilotRecord* record = drawn.pilot(pilot);
    return record != nullptr ? record->zone : QString();
}

// Why the pilot may not join the heat (given as it would be after the
// swap, the pilot included), or an empty text.
QString frequencyProblem(const GeneratedContest& drawn, const FrequencyRule& rule, qint16 pilot,
                         const Heat& heat, int heatNumber) {
    for (const qint16 other : heat)
        if (other != pilot && rule.conflict(frequencyOf(drawn, other), frequencyOf(drawn, pilot)))
            return QStringLiteral("Swap refused: %1 cannot fly in heat %2, where %3 is on "
                                  "frequency %4.")
                .arg(nameOf(drawn, pilot))
                .arg(heatNumber)
                .arg(nameOf(drawn, other), frequencyOf(drawn, pilot));
    return {};
}

int zoneMembers(const GeneratedContest& drawn, const Heat& heat, const QString& zone) {
    int members = 0;
    for (const qint16 pilot : heat)
        if (zoneOf(drawn, pilot) == zone)
            ++members;
    return members;
}

QString zoneProblem(const GeneratedContest& drawn, int round, qint16 pilot, const Heat& before,
                    const Heat& after, int heatNumber) {
    const QString zone = zoneOf(drawn, pilot);
    if (DrawRoster::isNoTeam(zone))
        return {};
    const ContestMatrix& matrix = drawn.matrix;
    int inRound = 0;
    for (int heat = 1; heat <= matrix.heats(); ++heat)
        inRound += zoneMembers(drawn, heatPilots(matrix, round, heat), zone);
    const int cap = (inRound + matrix.heats() - 1) / matrix.heats();
    const int members = zoneMembers(drawn, after, zone);
    // A heat already over the cap may keep its members, but take no more.
    if (members <= cap || members <= zoneMembers(drawn, before, zone))
        return {};
    return QStringLiteral("Swap refused: heat %1 would hold %2 pilots of zone %3; zone mode "
                          "\"Strick\" allows %4.")
        .arg(heatNumber)
        .arg(members)
        .arg(zone)
        .arg(cap);
}

} // namespace

HandSwap::Result HandSwap::swap(Contest& contest, int round, MatrixPlace from, MatrixPlace to,
                                const Rules& rules) {
    const GeneratedContest& drawn = contest.drawn;
    const ContestMatrix& matrix = drawn.matrix;
    if (!matrix.contains(round, from.heat, from.slot) || !matrix.contains(round, to.heat, to.slot))
        return {false, QStringLiteral("Swap refused: that place is not part of the matrix.")};
    if (matrix.at(round, from.heat, from.slot) == EmptySlot)
        std::swap(from, to);
    const qint16 moving = matrix.at(round, from.heat, from.slot);
    const qint16 other = matrix.at(round, to.heat, to.slot);
    if (moving == EmptySlot || from == to)
        return {false, QString()};

    Heat fromBefore = heatPilots(matrix, round, from.heat);
    Heat toBefore = heatPilots(matrix, round, to.heat);
    Heat fromAfter = fromBefore;
    Heat toAfter = from.heat == to.heat ? fromAfter : toBefore;
    Heat fromKeepers = heatKeepers(drawn, round, from.heat, fromBefore.size());
    Heat toKeepers = from.heat == to.heat ? fromKeepers
                                          : heatKeepers(drawn, round, to.heat, toBefore.size());
    if (from.heat == to.heat) {
        // Reordering a heat changes no meeting.
        const qsizetype a = fromAfter.indexOf(moving);
        if (other == EmptySlot) {
            fromAfter.remove(a);
            fromAfter.append(moving);
            fromKeepers.append(fromKeepers.takeAt(a));
        } else {
            fromAfter.swapItemsAt(a, fromAfter.indexOf(other));
        }
        toAfter = fromAfter;
        toKeepers = fromKeepers;
    } else if (other == EmptySlot) {
        const qsizetype a = fromAfter.indexOf(moving);
        fromAfter.remove(a);
        toAfter.append(moving);
        toKeepers.append(fromKeepers.takeAt(a));
    } else {
        fromAfter[fromAfter.indexOf(moving)] = other;
        toAfter[toAfter.indexOf(other)] = moving;
    }

    if (from.heat != to.heat) {
        QString problem = frequencyProblem(drawn, rules.frequencies, moving, toAfter, to.heat);
        if (problem.isEmpty() && other != EmptySlot)
            problem = frequencyProblem(drawn, rules.frequencies, other, fromAfter, from.heat);
        if (problem.isEmpty() && rules.strictZones) {
            problem = zoneProblem(drawn, round, moving, toBefore, toAfter, to.heat);
            if (problem.isEmpty() && other != EmptySlot)
                problem = zoneProblem(drawn, round, other, fromBefore, fromAfter, from.heat);
        }
        if (!problem.isEmpty())
            return {false, problem};
    }

    Contest swapped = contest;
    writeHeat(swapped.drawn.matrix, round, from.heat, fromAfter);
    writeHeat(swapped.drawn.matrix, round, to.heat, toAfter);
    if (swapped.drawn.hasTimekeepers()) {
        writeHeat(swapped.drawn.timekeepers, round, from.heat, fromKeepers);
        writeHeat(swapped.drawn.timekeepers, round, to.heat, toKeepers);
    }
    if (const QString problem = ruleProblem(contest, swapped); !problem.isEmpty())
        return {false, problem};
    const QString movingName = nameOf(drawn, moving);
    const QString otherName = nameOf(drawn, other);
    contest = std::move(swapped);
    DrawStep step;
    step.kind = DrawStep::Kind::Swap;
    step.round = round;
    step.fromHeat = from.heat;
    step.fromSlot = from.slot;
    step.toHeat = to.heat;
    step.toSlot = to.slot;
    contest.steps.append(step);
    if (other == EmptySlot)
        return {true, QStringLiteral("Round %1: %2 moved to heat %3.")
                          .arg(round)
                          .arg(movingName)
                          .arg(to.heat)};
    return {true, QStringLiteral("Round %1: %2 (heat %3) and %4 (heat %5) swapped.")
                      .arg(round)
                      .arg(movingName)
                      .arg(from.heat)
                      .arg(otherName)
                      .arg(to.heat)};
}

} // namespace rostrix
