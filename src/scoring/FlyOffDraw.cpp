/*
 * Draws a fly-off. preliminaryStandings works the standings out with the fly-off removed,
 * finalists takes the top places from them, and draw deals those pilots into rounds. The heat
 * count comes from the largest conflict class among the finalists. With several heats,
 * BalancedDraw spreads the meetings within a budget; with one heat, RoundBuilder deals each round
 * from one seeded generator. Layout entries are positions in the finalist list and are turned back
 * into contest pilot indices when the matrix is filled.
 */
#include "scoring/FlyOffDraw.h"

#include "core/FrequencyRule.h"
#include "draw/BalancedDraw.h"
#include "draw/DrawRandom.h"
#include "draw/DrawRoster.h"
#include "draw/RoundBuilder.h"

#include <QHash>
#include <algorithm>

namespace rostrix {

namespace {

// Enough for the meetings of a few dozen pilots over a few rounds.
constexpr long long SpreadBudget = 200'000;

// Pilots of one conflict class must fly in different heats, so the largest class sets the heat
// count: classes {0, 0, 1, 2, 2, 2} need 3 heats. The count never falls below 1, even for an empty
// roster.
int heatsNeeded(const DrawRoster& roster) {
    QHash<int, int> sizes;
    int largest = 1;
    for (const int conflictClass : roster.conflictClass)
        largest = std::max(largest, ++sizes[conflictClass]);
    return largest;
}

std::variant<DrawLayout, QString> layoutFor(const DrawRoster& roster, int rounds, int heats,
                                            quint64 seed) {
    // Every round starts as `heats` empty heats; the chosen path fills them.
    DrawLayout layout;
    layout.rounds.assign(static_cast<std::size_t>(rounds),
                         DrawLayout::Round(static_cast<std::size_t>(heats)));
    // BalancedDraw fills the whole layout at once; when it does not balance, its problems are
    // joined into one reason.
    if (heats > 1) {
        BalanceSettings settings;
        settings.seed = seed;
        settings.budget = SpreadBudget;
        BalanceResult result = BalancedDraw::run(layout, roster, settings);
        if (result.outcome != BalanceResult::Outcome::Balanced)
            return result.problems.join(QLatin1Char(' '));
        return std::move(result.layout);
    }
    // One generator serves all rounds in turn, so the same seed repeats the whole fly-off.
    DrawRandom random(seed);
    for (DrawLayout::Round& round : layout.rounds) {
        RoundBuilder builder(roster, RoundBuilder::evenSizes(roster.pilotCount(), heats));
        const std::optional<DrawLayout::Round> dealt = builder.build(random);
        if (!dealt)
            return QStringLiteral("No valid fly-off round could be dealt.");
        round = *dealt;
    }
    return layout;
}

} // namespace

QList<int> FlyOffDraw::finalists(const Standings& preliminary, int places) {
    QList<int> chosen;
    // `rank <= places` takes everyone tied at the cut: places 5 with two pilots ranked 5 gives 6.
    // A withdrawn pilot inside the cut is dropped, and nobody below moves up.
    for (const PilotStanding& standing : preliminary.pilots)
        if (standing.rank <= places && !standing.withdrawn)
            chosen.append(standing.pilot);
    return chosen;
}

Standings FlyOffDraw::preliminaryStandings(const ScoredContest& contest) {
    ContestScores withoutFlyOff = contest.scores;
    // Clearing the fly-off keeps its results, if any, out of the standings the finalists come
    // from.
    withoutFlyOff.flyOff = FlyOff{};
    const ScoredContest preliminary{contest.drawn, contest.withdrawn, contest.flownRounds,
                                    withoutFlyOff};
    return Standings::of(preliminary);
}

std::variant<FlyOff, QString> FlyOffDraw::draw(const ScoredContest& contest, int places, int rounds,
                                               const QStringList& sharedFrequencies, quint64 seed) {
    if (places < 2)
        return QStringLiteral("A fly-off needs at least the top 2 pilots.");
    if (rounds < 1 || rounds > LargestRoundCount)
        return QStringLiteral("A fly-off has 1 to %1 rounds.").arg(LargestRoundCount);
    const Standings preliminary = preliminaryStandings(contest);
    if (preliminary.flownRounds == 0)
        return QStringLiteral("No preliminary round has results yet.");
    FlyOff flyOff;
    flyOff.requested = places;
    flyOff.seed = seed;
    flyOff.finalists = finalists(preliminary, places);
    // This can happen even with places ≥ 2, once withdrawn pilots are left out.
    if (flyOff.finalists.size() < 2)
        return QStringLiteral("Fewer than 2 pilots are left for the fly-off.");
    QList<PilotRecord> records;
    for (const int pilot : flyOff.finalists)
        records.append(contest.drawn.pilots[pilot]);
    const DrawRoster roster = DrawRoster::fromPilots(records, sharedFrequencies, ZoneMode::None);
    const int heats = heatsNeeded(roster);
    std::variant<DrawLayout, QString> layout = layoutFor(roster, rounds, heats, seed);
    if (const QString* problem = std::get_if<QString>(&layout))
        return *problem;
    const int pilots = static_cast<int>(flyOff.finalists.size());
    // Slots per heat is the count rounded up: 7 pilots in 2 heats gives 4 slots, and the shorter
    // heat leaves its last slot unset.
    const int slots = (pilots + heats - 1) / heats;
    flyOff.matrix = ContestMatrix(rounds, heats, slots);
    const DrawLayout& drawn = std::get<DrawLayout>(layout);
    for (int round = 0; round < rounds; ++round)
        for (int heat = 0; heat < heats; ++heat) {
            const DrawLayout::Heat& heatPilots =
                drawn.rounds[static_cast<std::size_t>(round)][static_cast<std::size_t>(heat)];
            // The matrix counts rounds, heats and slots from 1, while the layout counts from 0.
            for (std::size_t slot = 0; slot < heatPilots.size(); ++slot)
                flyOff.matrix.set(round + 1, heat + 1, static_cast<int>(slot) + 1,
                                  static_cast<qint16>(flyOff.finalists[heatPilots[slot]]));
        }
    return flyOff;
}

} // namespace rostrix
