#include "draw/DrawFeasibility.h"

#include "draw/DrawRandom.h"
#include "draw/RoundBuilder.h"

#include <map>

namespace rostrix {

namespace {

QString namesOf(const DrawRoster& roster, const std::vector<int>& pilots) {
    QStringList names;
    for (const int pilot : pilots)
        names.append(pilot < roster.names.size() ? roster.names[pilot]
                                                 : QStringLiteral("Pilot %1").arg(pilot + 1));
    return names.join(QStringLiteral(", "));
}

} // namespace

QStringList DrawFeasibility::crowdedFrequencies(const DrawRoster& roster, int heats) {
    std::map<int, std::vector<int>> members;
    for (int pilot = 0; pilot < roster.pilotCount(); ++pilot)
        members[roster.conflictClass[static_cast<std::size_t>(pilot)]].push_back(pilot);
    QStringList problems;
    for (const auto& [id, pilots] : members) {
        if (static_cast<int>(pilots.size()) <= heats)
            continue;
        const int first = pilots.front();
        const QString frequency =
            first < roster.frequencies.size() ? roster.frequencies[first] : QString();
        problems.append(
            QStringLiteral("%1 pilots share the frequency %2 but a round has only %3 heats: %4.")
                .arg(pilots.size())
                .arg(frequency.isEmpty() ? QStringLiteral("(one)") : frequency)
                .arg(heats)
                .arg(namesOf(roster, pilots)));
    }
    return problems;
}

QStringList DrawFeasibility::problems(const DrawRoster& roster,
                                      const std::vector<int>& heatSizes) {
    int heats = 0;
    int places = 0;
    for (const int size : heatSizes) {
        heats += size > 0 ? 1 : 0;
        places += size;
    }
    if (places != roster.pilotCount())
        return {QStringLiteral("The heats hold %1 places for %2 pilots.")
                    .arg(places)
                    .arg(roster.pilotCount())};
    QStringList problems = crowdedFrequencies(roster, heats);
    if (!problems.isEmpty())
        return problems;
    RoundBuilder builder(roster, heatSizes);
    DrawRandom random(1);
    if (!builder.build(random))
        problems.append(QStringLiteral("The frequency and zone rules cannot both hold in one round; "
                                       "no heat was found for: %1.")
                            .arg(namesOf(roster, builder.unplaced())));
    return problems;
}

} // namespace rostrix
