#include "generation/GenerationDriver.h"

#include "generation/ContestSizing.h"
#include "generation/RoundPlacer.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace rostrix {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

std::optional<int> GenerationDriver::countOf(const QString& text) {
    return FieldCount::read(QString(), text).value;
}

QString GenerationDriver::countProblem(const QString& what, const QString& text) {
    return FieldCount::problemWith(what, text);
}

QString GenerationDriver::iterationLimitHint(int round, int limit, int pilotCount) {
    QString hint = QStringLiteral("Round %1 needed more than %2 placement passes, the iteration "
                                  "limit. Raise the limit, up to %3: on the command line with "
                                  "--max-iterations N, or in the setting MAXI (\"Max Iterations\" "
                                  "on the Misc. tab of Options, F3, which takes up to 32000).")
                       .arg(round)
                       .arg(limit)
                       .arg(LargestCount);
    if (pilotCount > limit)
        hint += QStringLiteral(" Every pilot costs at least one pass: with %1 pilots the limit "
                               "must be at least %1.")
                    .arg(pilotCount);
    else
        hint += QStringLiteral(" More heats or contestants per heat also leave more room.");
    return hint;
}

QStringList GenerationDriver::clashesBelow(const QList<PilotRecord>& pilots,
                                           const FrequencyRule& rule, int heats) {
    QStringList clashes;
    const auto report = [&](qsizetype start, qsizetype size) {
        if (size <= heats)
            return;
        QStringList names;
        for (qsizetype i = start; i < start + size; ++i)
            names.append(pilots[i].name);
        clashes.append(QStringLiteral("Frequency %1 is used by %2 pilots, more than the %3 "
                                      "heats can keep apart: %4.")
                           .arg(pilots[start].frequency)
                           .arg(size)
                           .arg(heats)
                           .arg(names.join(QStringLiteral(", "))));
    };
    qsizetype first = 0;
    for (qsizetype i = 1; i <= pilots.size(); ++i) {
        if (i < pilots.size() && rule.conflict(pilots[i - 1].frequency, pilots[i].frequency))
            continue;
        report(first, i - first);
        first = i;
    }
    return clashes;
}

GenerationDriver::GenerationDriver(MessageBoxService& messages, StatusSink& sink)
    : m_messages(messages), m_sink(sink) {}

MessageRequest GenerationDriver::tooFewHeatsQuestion(int minimumHeats) {
    MessageRequest request;
    request.text =
        QStringLiteral("You haven't entered enough heats for the number of Frequency ") +
        QStringLiteral("Conflicts.") + CrLf + QStringLiteral("Would you like me to adjust ") +
        QStringLiteral("the Number of heats to the minimum number ") + CrLf +
        QStringLiteral("required for you?") + CrLf + CrLf + CrLf + QString(32, QLatin1Char(' ')) +
        QStringLiteral("Minimum Heats = ") + QLatin1Char(' ') + QString::number(minimumHeats);
    request.title = QStringLiteral("CONSISTANCY ERROR");
    request.icon = MessageIcon::Information;
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = MessageAnswer::Yes;
    request.systemModal = true;
    return request;
}

GenerationResult GenerationDriver::run(const GenerationRequest& request,
                                       GeneratedContest& contest) {
    return finish(request, check(request), contest);
}

GenerationResult GenerationDriver::refused(GenerationResult result, const QString& message) {
    result.outcome = GenerationOutcome::Refused;
    result.message = message;
    m_sink.setStatus(message);
    MessageRequest request;
    request.text = message;
    request.icon = MessageIcon::Exclamation;
    m_messages.show(request);
    return result;
}

GenerationCheck GenerationDriver::check(const GenerationRequest& request) {
    GenerationCheck check;
    const auto stop = [&check](GenerationResult result) {
        check.stopped = true;
        check.result = std::move(result);
        return check;
    };
    const QList<PilotRecord>& pilots = request.pilots;
    if (pilots.isEmpty())
        return stop(refused({}, QStringLiteral("There are no pilots in the roster to place.")));
    if (pilots.size() > LargestCount)
        return stop(refused({}, QStringLiteral("A contest holds at most %1 pilots; the roster "
                                               "has %2.")
                                    .arg(LargestCount)
                                    .arg(pilots.size())));
    const int pilotCount = static_cast<int>(pilots.size());

    const QString checking = QStringLiteral("Running Consistency Checks ...");
    m_sink.setStatus(checking);
    m_sink.setInfoText(checking + CrLf);
    m_sink.showInfoEnd();

    const FrequencyRule rule(request.sharedFrequencies);
    GenerationResult& result = check.result;
    result.minimumHeats = ContestSizing::minimumHeats(pilots, rule);
    const FieldCount& heats = request.counts.heats;
    // A heats field that holds a number below 1 is a typing slip, not too few
    // heats for the conflicts: it gets the range message, not the question.
    if (heats.startsWithNumber && !heats.value)
        return stop(refused(result, heats.problem));
    // Without conflict groups there is no minimum to raise the heats to. The
    // heats are compared as typed, before rounding.
    if (result.minimumHeats > 0 && result.minimumHeats > heats.typed) {
        m_sink.setStatus(QStringLiteral("Consistancy errors detected"));
        result.clashes = clashesBelow(pilots, rule, static_cast<int>(heats.typed));
        m_sink.appendInfo(result.clashes.join(CrLf) + CrLf);
        m_sink.showInfoEnd();
        if (m_messages.show(tooFewHeatsQuestion(result.minimumHeats)) != MessageAnswer::Yes) {
            result.outcome = GenerationOutcome::Declined;
            return stop(result);
        }
        check.raisedHeats = result.minimumHeats;
        check.contestants = ContestSizing::contestantsPerHeat(pilotCount, result.minimumHeats);
    }
    return check;
}

GenerationResult GenerationDriver::finish(GenerationRequest request, const GenerationCheck& check,
                                          GeneratedContest& contest) {
    if (check.stopped)
        return check.result;
    GenerationResult result = check.result;
    if (check.raisedHeats) {
        request.counts.raiseHeats(*check.raisedHeats, check.contestants);
        result.raisedHeats = check.raisedHeats;
    }
    const int pilotCount = static_cast<int>(request.pilots.size());
    if (const std::optional<QString> problem = readCounts(request.counts, pilotCount, result))
        return refused(result, *problem);

    contest.pilots = request.pilots;
    contest.matrix = ContestMatrix(result.rounds, result.heats, result.contestants);
    placeRounds(contest, std::clamp(request.conflictBoundary, 0, pilotCount - 1),
                FrequencyRule(request.sharedFrequencies), result);
    if (result.outcome == GenerationOutcome::Completed && m_roundCardWriter)
        m_roundCardWriter(contest);
    return result;
}

std::optional<QString> GenerationDriver::readCounts(const GenerationCounts& counts,
                                                    int pilotCount, GenerationResult& result) {
    for (const FieldCount* count :
         {&counts.rounds, &counts.heats, &counts.contestants, &counts.iterationLimit})
        if (!count->value)
            return count->problem;
    const int rounds = *counts.rounds.value;
    const int heats = *counts.heats.value;
    const int contestants = *counts.contestants.value;

    const qint64 places = static_cast<qint64>(heats) * contestants;
    if (places < pilotCount)
        return QStringLiteral("%1 heats of %2 contestants hold %3 pilots, but the roster "
                              "has %4. Raise the heats or the contestants per heat.")
            .arg(heats)
            .arg(contestants)
            .arg(places)
            .arg(pilotCount);
    if (places * rounds > LargestMatrixCells)
        return QStringLiteral("%1 rounds of %2 heats of %3 contestants is too large a "
                              "matrix; at most %4 places are possible.")
            .arg(rounds)
            .arg(heats)
            .arg(contestants)
            .arg(LargestMatrixCells);

    result.rounds = rounds;
    result.heats = heats;
    result.contestants = contestants;
    result.iterationLimit = *counts.iterationLimit.value;
    return std::nullopt;
}

void GenerationDriver::placeRounds(GeneratedContest& contest, int conflictBoundary,
                                   const FrequencyRule& rule, GenerationResult& result) {
    const int pilotCount = contest.pilotCount();
    const int limit = result.iterationLimit;
    RoundPlacer placer(contest.pilots, contest.matrix, m_sink, MeetingHistory::DefaultTableLimit,
                       rule);
    std::vector<bool> available(static_cast<std::size_t>(pilotCount));
    for (int round = 1; round <= result.rounds; ++round) {
        std::fill(available.begin(), available.end(), true);
        m_sink.setStatus(QStringLiteral("Calculating Round No. :: ") + QString::number(round));
        int iterations = 0;
        RoundPlacer::Result placed = RoundPlacer::Result::RangePlaced;
        if (conflictBoundary > 0)
            placed = placer.placeRound(available, round, conflictBoundary, iterations, limit);
        // The second call runs even after the first went over the limit.
        const RoundPlacer::Result rest =
            placer.placeRound(available, round, pilotCount - 1, iterations, limit);
        if (placed != RoundPlacer::Result::HeatsFull)
            placed = rest;
        result.roundIterations.append(iterations);
        result.largestIterations = std::max(result.largestIterations, iterations);
        if (placed == RoundPlacer::Result::HeatsFull) {
            // Cannot happen after the capacity check; reported rather than looped on.
            m_sink.setStatus(QStringLiteral("ERROR: Every heat of round %1 is full.").arg(round));
            result.outcome = GenerationOutcome::OverLimit;
            return;
        }
        if (iterations > limit) {
            // The placer has already put "ERROR: Max Iterations :: " and the
            // final count in the status line and the info log; the hint says
            // which setting that is and how to raise it.
            result.limitHint = iterationLimitHint(round, limit, pilotCount);
            m_sink.appendInfo(CrLf + CrLf + result.limitHint);
            m_sink.showInfoEnd();
            result.outcome = GenerationOutcome::OverLimit;
            return;
        }
    }

    m_sink.setStatus(
        QStringLiteral("Matrix generated sucessfully.   Largest No. of Iterations:: ") +
        QString::number(result.largestIterations));
    result.outcome = GenerationOutcome::Completed;
}

} // namespace rostrix
