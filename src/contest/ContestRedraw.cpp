#include "contest/ContestRedraw.h"

#include "contest/ContestRoster.h"
#include "contest/CurrentDraw.h"
#include "core/FrequencyRule.h"
#include "draw/ContestBalancer.h"
#include "draw/TimekeeperAssignment.h"
#include "generation/GenerationDriver.h"
#include "generation/MeetingHistory.h"
#include "generation/RoundPlacer.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

namespace rostrix {

namespace {

// Pilots (by record position) who share their frequency with another
// current pilot: they are placed first in every round, as Generate does.
std::vector<bool> conflictPilots(const QList<PilotRecord>& pilots, const QList<bool>& withdrawn,
                                 const FrequencyRule& rule) {
    QStringList frequencies;
    for (const PilotRecord& pilot : pilots)
        frequencies.append(pilot.frequency);
    const std::vector<int> classes = rule.conflictClasses(frequencies);
    QHash<int, int> users;
    for (qsizetype i = 0; i < pilots.size(); ++i)
        if (!withdrawn[i])
            ++users[classes[static_cast<std::size_t>(i)]];
    std::vector<bool> conflict(static_cast<std::size_t>(pilots.size()), false);
    for (qsizetype i = 0; i < pilots.size(); ++i)
        conflict[static_cast<std::size_t>(i)] =
            !withdrawn[i] && users.value(classes[static_cast<std::size_t>(i)]) > 1;
    return conflict;
}

// The most current pilots sharing one frequency, and that frequency.
std::pair<int, QString> largestFrequencyGroup(const QList<PilotRecord>& pilots,
                                              const QList<bool>& withdrawn,
                                              const FrequencyRule& rule) {
    QHash<QString, int> users;
    std::pair<int, QString> largest{0, QString()};
    for (qsizetype i = 0; i < pilots.size(); ++i) {
        if (withdrawn[i] || rule.isShared(pilots[i].frequency))
            continue;
        const int count = ++users[FrequencyRule::key(pilots[i].frequency)];
        if (count > largest.first)
            largest = {count, pilots[i].frequency};
    }
    return largest;
}

// Rounds 1 .. fromRound - 1 of `old` into `matrix`, which has its rounds
// and heats and at least as many places per heat.
void copyKeptRounds(const ContestMatrix& old, ContestMatrix& matrix, int fromRound) {
    for (int round = 1; round < fromRound; ++round)
        for (int heat = 1; heat <= old.heats(); ++heat)
            for (int slot = 1; slot <= old.slotsPerHeat(); ++slot)
                matrix.set(round, heat, slot, old.at(round, heat, slot));
}

ContestMatrix keptRounds(const ContestMatrix& old, int fromRound, int slots, bool copy) {
    ContestMatrix matrix(old.rounds(), old.heats(), slots);
    if (copy)
        copyKeptRounds(old, matrix, fromRound);
    return matrix;
}

// Timekeepers for the redrawn rounds (the balanced layout of the current
// pilots); the kept rounds keep theirs, and their duties count.
void giveTimekeepers(Contest& next, const CurrentDraw& current, const DrawLayout& layout,
                     const DrawRoster& roster, const ContestMatrix& balanced,
                     const RedrawRequest& request) {
    const GeneratedContest& before = current.contest();
    const Timekeepers kept = before.hasTimekeepers()
                                 ? Timekeepers::fromMatrix(before.timekeepers, before.matrix)
                                 : Timekeepers{};
    const TimekeeperAssignment::Result given = TimekeeperAssignment::assign(
        layout, roster, request.rules.teamTimekeepers, request.fromRound - 1, kept);
    const ContestMatrix& matrix = next.drawn.matrix;
    ContestMatrix table(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
    copyKeptRounds(next.drawn.timekeepers, table, request.fromRound);
    next.drawn.timekeepers =
        current.expanded(given.timekeepers.toMatrix(balanced), table, request.fromRound);
}

// Moves pilots between the heats of the rounds from fromRound on so that
// meetings, the kept rounds' included, spread evenly. The balanced draw
// works on the current pilots only; the withdrawn ones' places in the kept
// rounds count for nobody now.
std::optional<QString> balance(Contest& next, const RedrawRequest& request, StatusSink& sink) {
    const CurrentDraw current = CurrentDraw::of(next.drawn, next.withdrawn);
    DrawRoster roster = DrawRoster::fromPilots(current.contest().pilots, request.sharedFrequencies,
                                               request.zoneMode);
    roster.spaceChannels(request.frequencyList, request.sharedFrequencies,
                         request.rules.channelSpacing);
    ContestMatrix& matrix = next.drawn.matrix;
    BalanceSettings settings;
    settings.seed = request.seed;
    settings.budget = request.budget;
    settings.rules = request.rules;
    settings.places = matrix.slotsPerHeat();
    settings.fixedRounds = request.fromRound - 1;
    // The timekeepers of the last kept heat time it: they are kept out of
    // the first heat drawn again, right after it.
    // Their duties count when the redrawn rounds' duties are evened out.
    if (request.rules.wantsTimekeepers() && current.contest().hasTimekeepers() &&
        settings.fixedRounds > 0) {
        settings.keptTimekeepers =
            Timekeepers::fromMatrix(current.contest().timekeepers, current.contest().matrix);
        settings.keptOutOfFirstHeat =
            settings.keptTimekeepers.ofHeat(settings.fixedRounds - 1, matrix.heats() - 1);
    }
    settings.revision = request.revision;
    settings.progress = request.progress;
    settings.cancel = request.cancel;
    sink.setStatus(QStringLiteral("Balancing rounds %1 to %2 ...")
                       .arg(request.fromRound)
                       .arg(matrix.rounds()));
    const BalanceResult result =
        BalancedDraw::run(DrawLayout::fromMatrix(current.contest().matrix), roster, settings);
    if (result.outcome == BalanceResult::Outcome::Cancelled)
        return QString();
    if (result.outcome != BalanceResult::Outcome::Balanced)
        return result.problems.isEmpty() ? QStringLiteral("The balanced redraw was stopped.")
                                         : result.problems.join(QLatin1Char(' '));
    const ContestMatrix balanced = result.layout.toMatrix(matrix.slotsPerHeat());
    if (request.rules.wantsTimekeepers())
        giveTimekeepers(next, current, result.layout, roster, balanced, request);
    matrix = current.expanded(balanced, matrix, request.fromRound);
    return std::nullopt;
}

QString limitHint(int round, int limit) {
    return QStringLiteral("Round %1 needed more than %2 placement passes, the iteration limit. "
                          "Raise the limit, up to %3 (on the command line with --max-iterations "
                          "N). The redrawn heats already hold only the places the roster needs: "
                          "more places per heat would leave more of them empty and make the "
                          "placement harder, not easier.")
        .arg(round)
        .arg(limit)
        .arg(GenerationDriver::LargestCount);
}

} // namespace

QString ContestRedraw::problemWith(const Contest& contest, const RedrawRequest& request) {
    if (contest.drawn.matrix.isEmpty())
        return QStringLiteral("There is no contest matrix to redraw.");
    if (request.fromRound < 1 || request.fromRound > contest.rounds())
        return QStringLiteral("The round to redraw from must be between 1 and %1, not %2.")
            .arg(contest.rounds())
            .arg(request.fromRound);
    if (request.roster.isEmpty())
        return QStringLiteral("There are no pilots in the roster to place.");
    return {};
}

QString ContestRedraw::flownRoundProblem(const Contest& contest, int fromRound) {
    if (fromRound > contest.flownRounds)
        return {};
    return QStringLiteral("Round %1 is flown: a redraw starts at round %2 or later, so the "
                          "flown rounds stay as they were flown.")
        .arg(fromRound)
        .arg(contest.flownRounds + 1);
}

RedrawResult ContestRedraw::redraw(const Contest& contest, const RedrawRequest& asked,
                                   StatusSink& sink) {
    // With a rule on, the greedy redraw is repaired by the balanced search
    // from its fixed seed.
    const bool repaired = !asked.balanced && asked.rules.anyOn();
    RedrawRequest request = asked;
    if (repaired) {
        request.balanced = true;
        request.seed = ContestBalancer::RepairSeed;
        request.budget = ContestBalancer::RepairBudget;
    }
    RedrawResult result;
    result.contest = contest;
    const auto refuse = [&](const QString& message) {
        result.message = message;
        sink.setStatus(message);
        return result;
    };
    if (const QString problem = problemWith(contest, request); !problem.isEmpty())
        return refuse(problem);

    const ContestRoster roster = request.rosterPilots.isEmpty()
                                     ? ContestRoster(contest.drawn.pilots, request.roster)
                                     : ContestRoster(contest.drawn.pilots, request.rosterPilots);
    const QList<bool>& withdrawn = roster.withdrawn();
    const int current = static_cast<int>(request.roster.size());
    const int heats = contest.heats();
    if (roster.pilots().size() > GenerationDriver::LargestCount)
        return refuse(QStringLiteral("A contest holds at most %1 pilots.")
                          .arg(GenerationDriver::LargestCount));
    const FrequencyRule rule(request.sharedFrequencies);
    const auto [groupSize, frequency] = largestFrequencyGroup(roster.pilots(), withdrawn, rule);
    if (groupSize > heats)
        return refuse(QStringLiteral("%1 pilots fly on frequency %2, but there are only %3 "
                                     "heats; a redraw keeps the heats.")
                          .arg(groupSize)
                          .arg(frequency)
                          .arg(heats));
    // The places a redrawn heat needs now; the matrix keeps more when the
    // kept rounds were drawn for more pilots.
    const int needed = (current + heats - 1) / heats;
    const int slots = std::max(contest.contestants(), needed);
    if (static_cast<qint64>(slots) * heats * contest.rounds() >
        GenerationDriver::LargestMatrixCells)
        return refuse(QStringLiteral("The redrawn matrix would be too large."));

    Contest& next = result.contest;
    next.drawn.pilots = roster.pilots();
    next.withdrawn = withdrawn;
    next.roster = request.roster;
    next.sharedFrequencies = request.sharedFrequencies;
    next.rules = request.rules;
    next.channelList = request.rules.channelSpacing > 1 ? request.frequencyList : QStringList();
    next.drawn.matrix =
        keptRounds(contest.drawn.matrix, request.fromRound, slots, request.countKeptRounds);
    ContestMatrix& matrix = next.drawn.matrix;
    // A draw without timekeepers now keeps no table of them, not even for
    // the kept rounds: a half-timed contest would read as fully timed.
    if (!request.rules.wantsTimekeepers())
        next.drawn.timekeepers = ContestMatrix();

    const std::vector<bool> conflict = conflictPilots(next.drawn.pilots, withdrawn, rule);
    const int pilotCount = next.drawn.pilotCount();
    const int limit = request.iterationLimit.value_or(contest.iterationLimit);
    next.iterationLimit = limit;
    RoundPlacer placer(next.drawn.pilots, matrix, sink, MeetingHistory::DefaultTableLimit, rule);
    // After withdrawals the redrawn heats shrink to the roster: an empty
    // place in every heat would weigh on every pilot alike and cost the
    // search many passes per round.
    if (needed < slots)
        placer.setPlacesPerHeat(request.fromRound, needed);
    // Kept rounds drawn with fewer places per heat now show an empty place
    // in every heat, which would steer every old pilot away from the short
    // heats and put the late pilots together again and again.
    placer.setEmptyPlacePenalty(slots == contest.contestants());
    result.outcome = RedrawResult::Outcome::Completed;
    for (int round = request.fromRound; round <= contest.rounds(); ++round) {
        sink.setStatus(QStringLiteral("Calculating Round No. :: ") + QString::number(round));
        std::vector<bool> available = conflict;
        int iterations = 0;
        placer.placeRound(available, round, pilotCount - 1, iterations, limit);
        for (int pilot = 0; pilot < pilotCount; ++pilot)
            if (!withdrawn[pilot] && !conflict[static_cast<std::size_t>(pilot)])
                available[static_cast<std::size_t>(pilot)] = true;
        const RoundPlacer::Result placed =
            placer.placeRound(available, round, pilotCount - 1, iterations, limit);
        result.roundIterations.append(iterations);
        result.largestIterations = std::max(result.largestIterations, iterations);
        if (placed != RoundPlacer::Result::RangePlaced || iterations > limit) {
            result.outcome = RedrawResult::Outcome::OverLimit;
            result.message =
                placed == RoundPlacer::Result::HeatsFull
                    ? QStringLiteral("ERROR: Every heat of round %1 is full.").arg(round)
                    : QStringLiteral("ERROR: Max Iterations :: ") + QString::number(iterations);
            if (placed != RoundPlacer::Result::HeatsFull)
                result.limitHint = limitHint(round, limit);
            sink.setStatus(result.message);
            break;
        }
    }
    if (request.balanced && result.outcome == RedrawResult::Outcome::Completed) {
        if (const std::optional<QString> problem = balance(next, request, sink)) {
            result.contest = contest;
            if (problem->isEmpty()) {
                result.outcome = RedrawResult::Outcome::Cancelled;
                return refuse(QStringLiteral("Redraw cancelled; the contest is as it was."));
            }
            result.outcome = RedrawResult::Outcome::Refused;
            return refuse(*problem);
        }
    }
    if (!request.countKeptRounds)
        copyKeptRounds(contest.drawn.matrix, matrix, request.fromRound);

    result.added = roster.added();
    result.withdrawn = roster.withdrawnCount();
    next.flownRounds = request.fromRound - 1;
    next.redrawDue = false;
    DrawStep step;
    step.kind = DrawStep::Kind::Redraw;
    step.fromRound = request.fromRound;
    step.balanced = request.balanced;
    step.seed = request.balanced ? request.seed : 0;
    step.revision = request.revision;
    if (request.balanced) {
        // What the balanced redraw needs to be made again besides its seed.
        step.zoneMode = request.zoneMode;
        if (request.budget != BalanceSettings::DefaultBudget)
            step.budget = request.budget;
    }
    next.steps.append(step);
    if (result.outcome == RedrawResult::Outcome::Completed) {
        result.message =
            repaired
                ? QStringLiteral("Rounds %1 to %2 drawn again and repaired for the rules (%5) by "
                                 "the balanced search, seed %6: %3 pilots added, %4 withdrawn.")
                      .arg(request.fromRound)
                      .arg(contest.rounds())
                      .arg(result.added)
                      .arg(result.withdrawn)
                      .arg(request.rules.summary())
                      .arg(request.seed)
            : request.balanced
                ? QStringLiteral("Rounds %1 to %2 drawn again and balanced (seed %5): %3 pilots "
                                 "added, %4 withdrawn.")
                      .arg(request.fromRound)
                      .arg(contest.rounds())
                      .arg(result.added)
                      .arg(result.withdrawn)
                      .arg(request.seed)
                : QStringLiteral("Rounds %1 to %2 drawn again: %3 pilots added, %4 withdrawn.   "
                                 "Largest No. of Iterations:: %5")
                      .arg(request.fromRound)
                      .arg(contest.rounds())
                      .arg(result.added)
                      .arg(result.withdrawn)
                      .arg(result.largestIterations);
        sink.setStatus(result.message);
    }
    return result;
}

} // namespace rostrix
