#include "generation/GenerationDriver.h"

#include "core/NumericText.h"
#include "core/PilotEntry.h"
#include "generation/ContestSizing.h"
#include "generation/RoundPlacer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace rostrix {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QList<PilotRecord> pilotRecordsOf(const QStringList& entries) {
    QList<PilotRecord> pilots;
    pilots.reserve(entries.size());
    for (const QString& entry : entries)
        pilots.append(
            {PilotEntry::firstName(entry) + QLatin1Char(' ') + PilotEntry::lastName(entry),
             PilotEntry::frequency(entry), PilotEntry::zone(entry)});
    return pilots;
}

// A count typed into a field: its leading number rounded half to even, and
// accepted only from 1 to the largest 16-bit count (a text without a number
// reads as 0 and is refused with the rest below 1).
std::optional<int> readCount(const QString& text) {
    static_assert(GenerationDriver::LargestCount == std::numeric_limits<qint16>::max());
    const std::optional<qint16> count = NumericText::toInt16(text);
    if (!count || *count < 1)
        return std::nullopt;
    return *count;
}

QString countProblem(const QString& what, const QString& text) {
    return QStringLiteral("The %1 must be a whole number from 1 to %2, not \"%3\".")
        .arg(what)
        .arg(GenerationDriver::LargestCount)
        .arg(text);
}

} // namespace

std::optional<int> GenerationDriver::countOf(const QString& text) {
    return readCount(text);
}

QString GenerationDriver::countProblem(const QString& what, const QString& text) {
    return rostrix::countProblem(what, text);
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

GenerationDriver::GenerationDriver(GenerationHost& host, MessageBoxService& messages,
                                   StatusSink& sink)
    : m_host(host), m_messages(messages), m_sink(sink) {}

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

GenerationResult GenerationDriver::run(const GenerationInput& input, GeneratedContest& contest) {
    GenerationResult result;
    const auto refuse = [&](const QString& message) {
        result.outcome = GenerationOutcome::Refused;
        result.message = message;
        m_sink.setStatus(message);
        MessageRequest request;
        request.text = message;
        request.icon = MessageIcon::Exclamation;
        m_messages.show(request);
        return result;
    };

    const QList<PilotRecord> pilots = pilotRecordsOf(input.visibleEntries);
    const int pilotCount = static_cast<int>(pilots.size());
    if (pilotCount == 0)
        return refuse(QStringLiteral("There are no pilots in the roster to place."));
    if (pilotCount > LargestCount)
        return refuse(QStringLiteral("A contest holds at most %1 pilots; the roster has %2.")
                          .arg(LargestCount)
                          .arg(pilotCount));

    const QString checking = QStringLiteral("Running Consistency Checks ...");
    m_sink.setStatus(checking);
    m_sink.setInfoText(checking + CrLf);
    m_sink.showInfoEnd();

    const FrequencyRule rule(input.sharedFrequencies);
    result.minimumHeats = ContestSizing::minimumHeats(pilots, rule);
    // A heats field that holds a number below 1 is a typing slip, not too few
    // heats for the conflicts: it gets the range message, not the question.
    if (NumericText::startsWithNumber(m_host.heatsText()) && !readCount(m_host.heatsText()))
        return refuse(countProblem(QStringLiteral("number of heats"), m_host.heatsText()));
    // Without conflict groups there is no minimum to raise the heats to.
    if (result.minimumHeats > 0 &&
        result.minimumHeats > NumericText::leadingNumber(m_host.heatsText())) {
        m_sink.setStatus(QStringLiteral("Consistancy errors detected"));
        result.clashes = clashesBelow(
            pilots, rule, static_cast<int>(NumericText::leadingNumber(m_host.heatsText())));
        m_sink.appendInfo(result.clashes.join(CrLf) + CrLf);
        m_sink.showInfoEnd();
        if (m_messages.show(tooFewHeatsQuestion(result.minimumHeats)) != MessageAnswer::Yes) {
            result.outcome = GenerationOutcome::Declined;
            return result;
        }
        m_host.setHeatsText(QString::number(result.minimumHeats));
    }

    if (const std::optional<QString> problem =
            readParameters(input.iterationLimitText, pilotCount, result))
        return refuse(*problem);

    contest.pilots = pilots;
    contest.matrix = ContestMatrix(result.rounds, result.heats, result.contestants);
    m_host.clearAddEdit();
    placeRounds(contest, std::clamp(input.conflictBoundary, 0, pilotCount - 1), rule, result);
    if (result.outcome == GenerationOutcome::Completed && m_roundCardWriter)
        m_roundCardWriter(contest);
    return result;
}

std::optional<QString> GenerationDriver::readParameters(const QString& iterationLimitText,
                                                        int pilotCount,
                                                        GenerationResult& result) const {
    const std::optional<int> rounds = readCount(m_host.roundsText());
    if (!rounds)
        return countProblem(QStringLiteral("number of rounds"), m_host.roundsText());
    const std::optional<int> heats = readCount(m_host.heatsText());
    if (!heats)
        return countProblem(QStringLiteral("number of heats"), m_host.heatsText());
    const std::optional<int> contestants = readCount(m_host.contestantsText());
    if (!contestants)
        return countProblem(QStringLiteral("number of contestants per heat"),
                            m_host.contestantsText());
    const std::optional<int> limit = readCount(iterationLimitText);
    if (!limit)
        return countProblem(QStringLiteral("iteration limit"), iterationLimitText);

    const qint64 places = static_cast<qint64>(*heats) * *contestants;
    if (places < pilotCount)
        return QStringLiteral("%1 heats of %2 contestants hold %3 pilots, but the roster "
                              "has %4. Raise the heats or the contestants per heat.")
            .arg(*heats)
            .arg(*contestants)
            .arg(places)
            .arg(pilotCount);
    if (places * *rounds > LargestMatrixCells)
        return QStringLiteral("%1 rounds of %2 heats of %3 contestants is too large a "
                              "matrix; at most %4 places are possible.")
            .arg(*rounds)
            .arg(*heats)
            .arg(*contestants)
            .arg(LargestMatrixCells);

    result.rounds = *rounds;
    result.heats = *heats;
    result.contestants = *contestants;
    result.iterationLimit = *limit;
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
