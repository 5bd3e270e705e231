/*
 * Replays a contest's recorded steps with this program's generation, balancing, redraw and
 * hand-swap code, then compares the result with the file's draw. verify() checks the draw against
 * a recorded fingerprint and stops early when a balanced step used a revision outside the
 * supported range. Otherwise it calls remake() and lists the differences place by place.
 * remake(file) chooses the places per heat to generate with. remake(file, places) generates the
 * first roster, then plays each later step in order on one Contest, stopping at the first step
 * that fails. The helpers in the anonymous namespace rebuild roster entries from the file's
 * records and read which pilots fly a round.
 */
#include "contest/DrawReplay.h"

#include "contest/ContestRedraw.h"
#include "contest/CurrentDraw.h"
#include "contest/HandSwap.h"
#include "core/DrawFingerprint.h"
#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "core/PilotLists.h"
#include "draw/ContestBalancer.h"
#include "generation/GenerationDriver.h"

#include <QSet>
#include <algorithm>

namespace rostrix {

namespace {

// The file's heats are the ones the draw was made with: a question to
// raise them is answered No.
class NoQuestions : public MessageBoxService {
public:
    // A message offering only Ok is acknowledged; every other question is answered No.
    MessageAnswer show(const MessageRequest& request) override {
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

QString entryOf(const PilotRecord& pilot) {
    // The name is split at its first space. "Ann Lee Smith" gives "Ann" and "Lee Smith"; a name
    // with no space gives an empty second part.
    return PilotEntry::build(pilot.frequency, pilot.zone, pilot.name.section(QLatin1Char(' '), 0, 0),
                             pilot.name.section(QLatin1Char(' '), 1));
}

// The pilots flying in a round of a matrix.
QSet<int> flyingIn(const ContestMatrix& matrix, int round) {
    // A set counts each pilot once, even if a round lists the same pilot twice.
    QSet<int> pilots;
    for (int heat = 1; heat <= matrix.heats(); ++heat)
        for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
            if (matrix.at(round, heat, slot) != EmptySlot)
                pilots.insert(matrix.at(round, heat, slot));
    return pilots;
}

// Returns one past the highest record number, assuming records are numbered from 0. Example:
// {0,3,5} gives 6, and an empty set gives 0.
int recordsUpTo(const QSet<int>& pilots) {
    int count = 0;
    for (int pilot : pilots)
        count = std::max(count, pilot + 1);
    return count;
}

QString stepText(int index, const DrawStep& step) {
    return QStringLiteral("step %1 (%2)").arg(index + 1).arg(
        step.kind == DrawStep::Kind::Generate  ? QStringLiteral("generate")
        : step.kind == DrawStep::Kind::Balance ? QStringLiteral("balance")
        : step.kind == DrawStep::Kind::Redraw  ? QStringLiteral("redraw")
        : step.kind == DrawStep::Kind::Import  ? QStringLiteral("import")
                                               : QStringLiteral("swap"));
}

QString pilotName(const GeneratedContest& drawn, qint16 index) {
    const PilotRecord* pilot = drawn.pilot(index);
    return pilot != nullptr ? pilot->name : QStringLiteral("nobody");
}

// The first draw: the generation for the first roster and the numbers.
std::optional<Contest> generate(const Contest& file, int records, int places, QStringList& problems) {
    // Only the first `records` records are used, in record order. Pilots with higher records are
    // left for the redraws that brought them in.
    QStringList entries;
    for (int pilot = 0; pilot < records; ++pilot)
        entries.append(entryOf(file.drawn.pilots[pilot]));
    PilotLists lists;
    lists.setFrequencyRule(FrequencyRule(file.sharedFrequencies));
    lists.addToMaster(entries);
    lists.rebuild();
    NoQuestions questions;
    MessageLog log;
    GeneratedContest drawn;
    // The generation uses the file's rounds, heats and iteration limit, but the places per heat
    // the caller chose.
    const GenerationResult result =
        GenerationDriver(questions, log)
            .run({PilotEntry::records(lists.visible()), lists.conflictBoundary(),
                  GenerationCounts::of(file.rounds(), file.heats(), places, file.iterationLimit),
                  file.sharedFrequencies},
                 drawn);
    if (result.outcome != GenerationOutcome::Completed) {
        // Uses the driver's message, or the log's status when that message is empty.
        problems.append(QStringLiteral("The first draw cannot be made again: %1")
                            .arg(result.message.isEmpty() ? log.status() : result.message));
        return std::nullopt;
    }
    // The new contest copies the file's shared frequencies, rules and channel list, so later steps
    // are checked as the file was.
    Contest contest = Contest::generated(file.info, file.iterationLimit, lists.visible(), drawn);
    contest.sharedFrequencies = file.sharedFrequencies;
    contest.rules = file.rules;
    contest.channelList = file.channelList;
    return contest;
}

void balance(Contest& contest, const DrawStep& step, const Contest& file) {
    // The balance is run on the draw without withdrawn pilots, in current numbering, as
    // DrawFairness measures it.
    const CurrentDraw current = CurrentDraw::of(contest.drawn, contest.withdrawn);
    BalanceSettings settings;
    settings.seed = step.seed;
    // A budget of 0 or less keeps the budget BalanceSettings already holds.
    if (step.budget > 0)
        settings.budget = step.budget;
    settings.fixedRounds = step.fixedRounds;
    settings.revision = step.revision;
    const ContestBalancer::Outcome outcome =
        ContestBalancer(current.contest(), contest.sharedFrequencies, step.zoneMode, file.rules,
                        file.channelList)
            .balance(settings);
    // An outcome that is not balanced leaves the contest's draw as it was.
    if (!outcome.balanced())
        return;
    if (!outcome.timekeepers.isEmpty()) {
        const ContestMatrix& matrix = contest.drawn.matrix;
        // When the contest has no timekeepers yet, a fresh table of the draw's shape serves as the
        // original for expanded().
        const ContestMatrix none(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
        // fixedRounds counts kept rounds, so fixedRounds+1 is the first 1-based round taken from
        // the outcome. The rounds before it keep their old entries.
        contest.drawn.timekeepers = current.expanded(
            outcome.timekeepers,
            contest.drawn.hasTimekeepers() ? contest.drawn.timekeepers : none,
            settings.fixedRounds + 1);
    }
    contest.drawn.matrix =
        current.expanded(outcome.matrix, contest.drawn.matrix, settings.fixedRounds + 1);
}

} // namespace

// The last step that sets or clears the seed decides the result. Example: Balance seed 7, then a
// greedy redraw from round 3, keeps 7. A greedy redraw from round 1 clears it. A later Balance
// with seed 9 gives 9.
std::optional<quint64> DrawReplay::seedOf(const Contest& contest) {
    std::optional<quint64> seed;
    for (const DrawStep& step : contest.steps) {
        if (step.kind == DrawStep::Kind::Balance ||
            (step.kind == DrawStep::Kind::Redraw && step.balanced))
            seed = step.seed;
        // A greedy redraw of every round leaves nothing balanced.
        if (step.kind == DrawStep::Kind::Redraw && !step.balanced && step.fromRound <= 1)
            seed.reset();
    }
    return seed;
}

ReplayOutcome DrawReplay::remake(const Contest& file) {
    // Only the first Redraw step decides whether the places per heat may have been raised.
    const auto redrawn = std::find_if(file.steps.cbegin(), file.steps.cend(), [](const DrawStep& step) {
        return step.kind == DrawStep::Kind::Redraw;
    });
    // heats is at least 1, so the division below never divides by zero.
    const int heats = std::max(file.heats(), 1);
    // With no redraw, or a first redraw from round 1, a single replay is made with
    // file.contestants() as the places per heat.
    if (redrawn == file.steps.cend() || redrawn->fromRound <= 1)
        return remake(file, file.contestants());
    // A redraw may have raised the places per heat: the first draw had at
    // most the file's, at least as many as its roster needs.
    const int first = recordsUpTo(flyingIn(file.drawn.matrix, 1));
    // This is a ceiling division: 13 first-round records over 3 heats gives at least 5 places.
    const int fewest = std::max(1, (first + heats - 1) / heats);
    ReplayOutcome closest;
    // Each count from fewest up to file.contestants() is tried, and the first replay whose whole
    // draw equals the file's is returned. Otherwise the attempt at fewest is returned, with its
    // problems or its differing draw.
    for (int places = fewest; places <= file.contestants(); ++places) {
        ReplayOutcome outcome = remake(file, places);
        if (outcome.contest && outcome.contest->drawn == file.drawn)
            return outcome;
        if (places == fewest)
            closest = outcome;
    }
    return closest;
}

ReplayOutcome DrawReplay::remake(const Contest& file, int generatedPlaces) {
    ReplayOutcome outcome;
    QStringList& problems = outcome.problems;
    const auto imported = [](const DrawStep& step) { return step.kind == DrawStep::Kind::Import; };
    // Any Import step anywhere in the history refuses the whole replay.
    if (std::any_of(file.steps.cbegin(), file.steps.cend(), imported)) {
        problems.append(QStringLiteral("The draw was imported from a CSV file: it was made "
                                       "elsewhere, so this program cannot make it again."));
        return outcome;
    }
    if (file.steps.isEmpty() || file.steps.first().kind != DrawStep::Kind::Generate) {
        problems.append(QStringLiteral("The history does not start with a generation."));
        return outcome;
    }
    if (!file.drawn.hasMatrix()) {
        problems.append(QStringLiteral("The contest has no draw."));
        return outcome;
    }
    const ContestMatrix& matrix = file.drawn.matrix;
    // The pilots of the first draw: those flying in round 1, unless a later
    // redraw started at round 1 (then every record).
    const bool roundOneRedrawn = std::any_of(file.steps.cbegin(), file.steps.cend(), [](const DrawStep& step) {
        return step.kind == DrawStep::Kind::Redraw && step.fromRound <= 1;
    });
    // When round 1 was never redrawn, generation takes every record below one past the highest
    // pilot flying round 1. Example: records 0 to 9 and 12 fly, so 13 records are used, including
    // 10 and 11.
    const int firstRecords = roundOneRedrawn ? file.drawn.pilotCount()
                                             : recordsUpTo(flyingIn(matrix, 1));
    std::optional<Contest> contest = generate(file, firstRecords, generatedPlaces, problems);
    if (!contest)
        return outcome;
    // Step 0 is the generation already made. The remaining steps act in order on the same contest.
    for (qsizetype index = 1; index < file.steps.size(); ++index) {
        const DrawStep& step = file.steps[index];
        switch (step.kind) {
        case DrawStep::Kind::Generate:
        case DrawStep::Kind::Import: // refused above
            problems.append(QStringLiteral("%1: a second generation cannot be made again.")
                                .arg(stepText(static_cast<int>(index), step)));
            return outcome;
        case DrawStep::Kind::Balance:
            balance(*contest, step, file);
            break;
        case DrawStep::Kind::Redraw: {
            // The roster of its time: who flies the first redrawn round.
            const QSet<int> flying = flyingIn(matrix, step.fromRound);
            const int records = std::max(contest->drawn.pilotCount(), recordsUpTo(flying));
            RedrawRequest request;
            request.fromRound = step.fromRound;
            // Because records is at least one past the highest flying pilot, this loop takes every
            // flying pilot below the file's pilot count, in record order.
            for (int pilot = 0; pilot < records && pilot < file.drawn.pilotCount(); ++pilot)
                if (flying.contains(pilot))
                    request.roster.append(entryOf(file.drawn.pilots[pilot]));
            request.balanced = step.balanced;
            request.seed = step.seed;
            if (step.budget > 0)
                request.budget = step.budget;
            request.zoneMode = step.zoneMode;
            request.revision = step.revision;
            // The shared frequencies, rules and frequency list come from the file, not from the
            // replayed step.
            request.sharedFrequencies = file.sharedFrequencies;
            request.rules = file.rules;
            request.frequencyList = file.channelList;
            MessageLog log;
            const RedrawResult result = ContestRedraw::redraw(*contest, request, log);
            if (result.outcome != RedrawResult::Outcome::Completed) {
                problems.append(QStringLiteral("%1 cannot be made again: %2")
                                    .arg(stepText(static_cast<int>(index), step), result.message));
                return outcome;
            }
            *contest = result.contest;
            break;
        }
        case DrawStep::Kind::Swap: {
            HandSwap::Rules rules;
            // Only the frequency rule is set, from the replayed contest's shared frequencies. The
            // other swap rules keep their defaults.
            rules.frequencies = FrequencyRule(contest->sharedFrequencies);
            const HandSwap::Result swapped =
                HandSwap::swap(*contest, step.round, {step.fromHeat, step.fromSlot},
                               {step.toHeat, step.toSlot}, rules);
            if (!swapped.accepted) {
                problems.append(QStringLiteral("%1 cannot be made again: %2")
                                    .arg(stepText(static_cast<int>(index), step), swapped.message));
                return outcome;
            }
            break;
        }
        }
    }
    outcome.contest = contest;
    return outcome;
}

QStringList DrawReplay::differences(const GeneratedContest& file, const GeneratedContest& remade,
                                    int most) {
    QStringList found;
    // add stops listing after `most` entries, while the loops keep counting differing places.
    const auto add = [&](const QString& text) {
        if (found.size() < most)
            found.append(text);
    };
    // Pilots are compared up to the larger count. A pilot missing on either side is listed with
    // "nobody" for the missing one.
    const int pilots = std::max(file.pilotCount(), remade.pilotCount());
    for (int pilot = 0; pilot < pilots; ++pilot) {
        const PilotRecord* a = file.pilot(static_cast<qint16>(pilot));
        const PilotRecord* b = remade.pilot(static_cast<qint16>(pilot));
        if (a == nullptr || b == nullptr || *a != *b)
            add(QStringLiteral("Pilot %1: the file has %2, the history makes %3.")
                    .arg(pilot + 1)
                    .arg(a != nullptr ? a->nameWithFrequency() : QStringLiteral("nobody"),
                         b != nullptr ? b->nameWithFrequency() : QStringLiteral("nobody")));
    }
    const ContestMatrix& x = file.matrix;
    const ContestMatrix& y = remade.matrix;
    if (x.rounds() != y.rounds() || x.heats() != y.heats() || x.slotsPerHeat() != y.slotsPerHeat())
        add(QStringLiteral("The file's draw has %1 rounds of %2 heats of %3 places, the history "
                           "makes %4 of %5 of %6.")
                .arg(x.rounds())
                .arg(x.heats())
                .arg(x.slotsPerHeat())
                .arg(y.rounds())
                .arg(y.heats())
                .arg(y.slotsPerHeat()));
    // Places are compared over the larger of each dimension, so a shape mismatch also shows up
    // place by place.
    const int rounds = std::max(x.rounds(), y.rounds());
    const int heats = std::max(x.heats(), y.heats());
    const int slots = std::max(x.slotsPerHeat(), y.slotsPerHeat());
    int placesDiffering = 0;
    for (int round = 1; round <= rounds; ++round)
        for (int heat = 1; heat <= heats; ++heat)
            for (int slot = 1; slot <= slots; ++slot) {
                const qint16 a = x.at(round, heat, slot);
                const qint16 b = y.at(round, heat, slot);
                if (a == b)
                    continue;
                ++placesDiffering;
                add(QStringLiteral("Round %1, heat %2, place %3: the file has %4, the history makes %5.")
                        .arg(round)
                        .arg(heat)
                        .arg(slot)
                        .arg(pilotName(file, a), pilotName(remade, b)));
            }
    // The total is added only when the list is full. Pilot lines also count toward `most`, so the
    // list can hold most+1 lines. Example: with most 12 and 20 differing places, 12 lines come
    // first, then "20 places differ in all."
    if (placesDiffering > 0 && found.size() == most)
        found.append(QStringLiteral("%1 places differ in all.").arg(placesDiffering));
    return found;
}

namespace {

// Whether two fingerprints name the same draw: the program version may
// differ (a file saved again by a later version records that version).
bool sameDraw(const DrawFingerprint& a, const DrawFingerprint& b) {
    // Only seed and checksum are compared; any other field of the fingerprint is ignored.
    return a.seed == b.seed && a.checksum == b.checksum;
}

} // namespace

DrawVerdict DrawReplay::verify(const Contest& file, const std::optional<DrawFingerprint>& recorded) {
    DrawVerdict verdict;
    const std::optional<quint64> seed = seedOf(file);
    // The file's own fingerprint uses the seed the history names, or none when the draw was never
    // balanced.
    const DrawFingerprint own = DrawFingerprint::of(file.drawn, seed);
    verdict.fingerprint = own.text();
    QStringList recordedDifferences;
    if (recorded) {
        verdict.recordedFingerprint = recorded->text();
        // A mismatch with the recorded fingerprint is listed, but checking goes on.
        if (!sameDraw(*recorded, own))
            recordedDifferences.append(
                QStringLiteral("The file records the fingerprint %1, but its draw is %2: the draw "
                               "was changed after the file was saved.")
                    .arg(verdict.recordedFingerprint, verdict.fingerprint));
    }
    // A draw balanced by a revision of the search this program no longer
    // (or not yet) makes cannot be made again here; that is no sign of a
    // change.
    for (const DrawStep& step : file.steps)
        if ((step.kind == DrawStep::Kind::Balance ||
             (step.kind == DrawStep::Kind::Redraw && step.balanced)) &&
            (step.revision < BalanceSettings::EarliestRevision ||
             step.revision > BalanceSettings::Revision)) {
            // The first Balance or balanced redraw outside EarliestRevision..Revision ends the
            // check. matches stays false, and that step's revision is reported.
            verdict.earlierRevision = step.revision;
            verdict.differences =
                recordedDifferences +
                QStringList{QStringLiteral("It was balanced by revision %1 of the balanced draw; "
                                           "this program balances by revisions %2 to %3 and "
                                           "makes other draws from the same seed, so its "
                                           "history cannot be checked here.")
                                .arg(step.revision)
                                .arg(BalanceSettings::EarliestRevision)
                                .arg(BalanceSettings::Revision)};
            return verdict;
        }
    const ReplayOutcome outcome = remake(file);
    if (!outcome.contest) {
        // When the replay fails, its problems follow any fingerprint mismatch, and matches stays
        // false.
        verdict.differences = recordedDifferences + outcome.problems;
        return verdict;
    }
    verdict.remadeFingerprint = DrawFingerprint::of(outcome.contest->drawn, seed).text();
    verdict.differences = recordedDifferences + differences(file.drawn, outcome.contest->drawn);
    // The draw matches only when the fingerprint agreed (or none was recorded) and the replay
    // differs in no pilot or place.
    verdict.matches = verdict.differences.isEmpty();
    return verdict;
}

} // namespace rostrix
