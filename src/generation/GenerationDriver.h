#pragma once

#include "core/FrequencyRule.h"
#include "core/GeneratedContest.h"
#include "core/MessageBoxService.h"
#include "core/StatusSink.h"
#include "generation/GenerationCounts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rostrix {

// What one generation run starts from.
struct GenerationRequest {
    QList<PilotRecord> pilots; // the pilots of the visible list, in its order
    int conflictBoundary = 0;  // position of the last pilot of a conflict group
    GenerationCounts counts;   // rounds, heats, contestants per heat, iteration limit
    QStringList sharedFrequencies{}; // frequencies whose pilots may fly together
};

enum class GenerationOutcome {
    Completed, // every round placed; the contest holds the new matrix
    Declined,  // too few heats and the user said No; the contest is untouched
    OverLimit, // a round went over the iteration limit (or found every heat full,
               // which the capacity check rules out); the matrix is partly filled
    Refused    // bad input (parameters, limit, roster); the contest is untouched
};

struct GenerationResult {
    GenerationOutcome outcome = GenerationOutcome::Refused;
    QList<int> roundIterations; // iteration count of every round attempted
    int largestIterations = 0;  // largest of roundIterations (0 when none)
    int minimumHeats = 0;       // fewest heats the roster's conflict groups need
    int rounds = 0;             // matrix shape used (0 when none was made)
    int heats = 0;
    int contestants = 0;
    int iterationLimit = 0;
    QString message; // why the run was refused (empty otherwise)
    // Too few heats: every conflict group larger than the heats, naming its
    // pilots (empty otherwise).
    QStringList clashes;
    // A round over the iteration limit: which setting that is and how to
    // raise it (empty otherwise).
    QString limitHint;
    // Yes to the too-few-heats question: the heats the run went on with;
    // `contestants` are then the pilots spread over them. A window puts
    // both into its parameter fields.
    std::optional<int> raisedHeats;

    // A matrix was made (the pilot edit fields are then emptied).
    bool madeMatrix() const {
        return outcome == GenerationOutcome::Completed || outcome == GenerationOutcome::OverLimit;
    }
};

// How the checks before the matrix ended (GenerationDriver::check).
struct GenerationCheck {
    bool stopped = false;          // refused or declined: `result` is the run's result
    GenerationResult result;       // the minimum heats and clashes found, and why it stopped
    std::optional<int> raisedHeats; // Yes to the too-few-heats question: the heats to go on with
    int contestants = 0;           // with raised heats, the contestants per heat over them
};

// Turns the pilots of the visible list and the contest's counts into the
// contest matrix: asks to raise the heats when a frequency group needs more
// of them, checks the counts and the iteration limit, then places every
// round (conflict pilots first) and reports progress on the status line.
//
// A run has two steps, so a window can put raised heats into its parameter
// fields between them, where their change handling always ran: check()
// (the roster, the heats against the conflict groups, the question) and
// finish() (the counts, the matrix, the rounds). run() makes both.
//
// The contest's pilots and matrix are replaced together, and only when a new
// matrix is made, so a matrix is never read against a roster it was not made
// from.
class GenerationDriver {
public:
    // Writes the round cards of a finished contest into the info log.
    using RoundCardWriter = std::function<void(const GeneratedContest&)>;

    GenerationDriver(MessageBoxService& messages, StatusSink& sink);

    void setRoundCardWriter(RoundCardWriter writer) { m_roundCardWriter = std::move(writer); }

    GenerationResult run(const GenerationRequest& request, GeneratedContest& contest);

    GenerationCheck check(const GenerationRequest& request);
    // After a check that did not stop the run: the counts (with the raised
    // heats, if any) and the rounds. After one that did: its result.
    GenerationResult finish(GenerationRequest request, const GenerationCheck& check,
                            GeneratedContest& contest);

    // What to do about a round over the iteration limit.
    static QString iterationLimitHint(int round, int limit, int pilotCount);
    // The conflict groups (runs of the visible order) larger than the heats,
    // each with its frequency and the names of its pilots.
    static QStringList clashesBelow(const QList<PilotRecord>& pilots, const FrequencyRule& rule,
                                    int heats);

    // A count as the parameter fields and --max-iterations take it
    // (FieldCount): its leading number rounded half to even, from 1 to
    // LargestCount; nothing for anything else. countProblem is the message
    // for such a text ("The iteration limit must be a whole number from 1 to
    // 32767, ...").
    static std::optional<int> countOf(const QString& text);
    static QString countProblem(const QString& what, const QString& text);

    // The too-few-heats question, word for word.
    static MessageRequest tooFewHeatsQuestion(int minimumHeats);

    // Largest number of pilots, rounds, heats or contestants (16-bit counts).
    static constexpr int LargestCount = 32767;
    // Largest number of places a matrix may have, so a mistyped parameter
    // cannot ask for more memory than the machine has.
    static constexpr qint64 LargestMatrixCells = 16 * 1024 * 1024;

private:
    // Puts the refusal into the status line and a message box.
    GenerationResult refused(GenerationResult result, const QString& message);
    // Takes the counts into result and checks that the pilots fit and the
    // matrix is not too large; the refusal otherwise.
    static std::optional<QString> readCounts(const GenerationCounts& counts, int pilotCount,
                                             GenerationResult& result);
    // Places every round of the contest's matrix, conflict pilots first, and
    // sets the outcome: Completed, or OverLimit at the first round that failed.
    void placeRounds(GeneratedContest& contest, int conflictBoundary, const FrequencyRule& rule,
                     GenerationResult& result);

    MessageBoxService& m_messages;
    StatusSink& m_sink;
    RoundCardWriter m_roundCardWriter;
};

} // namespace rostrix
