#include "draw/DrawFeasibility.h"

#include "draw/DrawRandom.h"
#include "draw/RoundBuilder.h"

#include <algorithm>
#include <functional>
#include <map>

namespace rostrix {

namespace {

QString nameOf(const DrawRoster& roster, int pilot) {
    return pilot < roster.names.size() ? roster.names[pilot]
                                       : QStringLiteral("Pilot %1").arg(pilot + 1);
}

QString namesOf(const DrawRoster& roster, const std::vector<int>& pilots) {
    QStringList names;
    for (const int pilot : pilots)
        names.append(nameOf(roster, pilot));
    return names.join(QStringLiteral(", "));
}

QString frequencyOf(const DrawRoster& roster, int pilot) {
    const QString frequency = pilot < roster.frequencies.size() ? roster.frequencies[pilot] : QString();
    return frequency.isEmpty() ? QStringLiteral("(one)") : frequency;
}

QString teamName(const DrawRoster& roster, int team) {
    return team < roster.teamNames.size() ? roster.teamNames[team]
                                          : QStringLiteral("Zone %1").arg(team + 1);
}

// "The largest heat holds 3 places" or "The 2 largest heats hold 7 places".
QString largestHeats(int k, long long places) {
    return k == 1 ? QStringLiteral("The largest heat holds %1 places").arg(places)
                  : QStringLiteral("The %1 largest heats hold %2 places").arg(k).arg(places);
}

} // namespace

int DrawFeasibility::shortfall(const std::vector<int>& groupSizes, const std::vector<int>& caps,
                               const std::vector<int>& heatSizes, long long* places,
                               long long* fillable) {
    std::vector<int> sizes = heatSizes;
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    long long largest = 0;
    for (std::size_t k = 1; k <= sizes.size(); ++k) {
        largest += sizes[k - 1];
        long long fill = 0;
        for (std::size_t group = 0; group < groupSizes.size(); ++group)
            fill += std::min<long long>(groupSizes[group],
                                        static_cast<long long>(k) * caps[group]);
        if (largest > fill) {
            if (places)
                *places = largest;
            if (fillable)
                *fillable = fill;
            return static_cast<int>(k);
        }
    }
    return 0;
}

QStringList DrawFeasibility::crowdedFrequencies(const DrawRoster& roster, int heats) {
    std::map<int, std::vector<int>> members;
    for (int pilot = 0; pilot < roster.pilotCount(); ++pilot)
        members[roster.conflictClass[static_cast<std::size_t>(pilot)]].push_back(pilot);
    QStringList problems;
    for (const auto& [id, pilots] : members) {
        if (static_cast<int>(pilots.size()) <= heats)
            continue;
        problems.append(
            QStringLiteral("%1 pilots share the frequency %2 but a round has only %3 heats: %4.")
                .arg(pilots.size())
                .arg(frequencyOf(roster, pilots.front()))
                .arg(heats)
                .arg(namesOf(roster, pilots)));
    }
    return problems;
}

// Pilots whose channels lie within spacing - 1 of each other all conflict:
// each such run needs a heat per pilot.
QStringList DrawFeasibility::crowdedChannels(const DrawRoster& roster, int heats) {
    if (!roster.spacesChannels())
        return {};
    std::vector<std::pair<int, int>> byChannel; // (channel, pilot)
    for (int pilot = 0; pilot < roster.pilotCount(); ++pilot)
        if (const int channel = roster.channel[static_cast<std::size_t>(pilot)];
            channel != DrawRoster::NoChannel)
            byChannel.emplace_back(channel, pilot);
    std::sort(byChannel.begin(), byChannel.end());
    std::size_t worstFrom = 0;
    std::size_t worstTo = 0;
    std::size_t from = 0;
    for (std::size_t to = 0; to < byChannel.size(); ++to) {
        while (byChannel[to].first - byChannel[from].first >= roster.channelSpacing)
            ++from;
        if (to + 1 - from > worstTo - worstFrom) {
            worstFrom = from;
            worstTo = to + 1;
        }
    }
    if (static_cast<int>(worstTo - worstFrom) <= heats)
        return {};
    std::vector<int> pilots;
    for (std::size_t i = worstFrom; i < worstTo; ++i)
        pilots.push_back(byChannel[i].second);
    return {QStringLiteral("%1 pilots fly on frequencies %2 to %3, closer than the channel "
                           "spacing of %4, but a round has only %5 heats: %6.")
                .arg(pilots.size())
                .arg(frequencyOf(roster, pilots.front()), frequencyOf(roster, pilots.back()))
                .arg(roster.channelSpacing)
                .arg(heats)
                .arg(namesOf(roster, pilots))};
}

QStringList DrawFeasibility::frequencyShortfall(const DrawRoster& roster,
                                                const std::vector<int>& heatSizes) {
    std::map<int, int> members;
    for (const int id : roster.conflictClass)
        ++members[id];
    std::vector<int> groups;
    for (const auto& [id, count] : members)
        groups.push_back(count);
    const std::vector<int> caps(groups.size(), 1);
    long long places = 0;
    long long fillable = 0;
    const int k = shortfall(groups, caps, heatSizes, &places, &fillable);
    if (k == 0)
        return {};
    return {QStringLiteral("%1, but with no frequency twice in a heat the roster's %2 "
                           "frequencies fill only %3 of them.")
                .arg(largestHeats(k, places))
                .arg(groups.size())
                .arg(fillable)};
}

QStringList DrawFeasibility::zoneShortfall(const DrawRoster& roster,
                                           const std::vector<int>& heatSizes) {
    if (roster.zoneMode != ZoneMode::Strict)
        return {};
    const int heats = static_cast<int>(heatSizes.size());
    std::vector<int> groups = roster.teamSizes();
    std::vector<int> caps;
    for (const int size : groups)
        caps.push_back(RoundBuilder::zoneCap(size, heats));
    // Pilots of no zone go anywhere: a group without a cap.
    const int loose = static_cast<int>(
        std::count(roster.team.begin(), roster.team.end(), DrawRoster::NoTeam));
    groups.push_back(loose);
    caps.push_back(std::max(1, loose));
    long long places = 0;
    long long fillable = 0;
    const int k = shortfall(groups, caps, heatSizes, &places, &fillable);
    if (k == 0)
        return {};
    QStringList limited;
    for (std::size_t team = 0; team + 1 < groups.size(); ++team)
        if (static_cast<long long>(k) * caps[team] < groups[team])
            limited.append(QStringLiteral("%1 (%2 pilots, at most %3 a heat)")
                               .arg(teamName(roster, static_cast<int>(team)))
                               .arg(groups[team])
                               .arg(caps[team]));
    return {QStringLiteral("%1, but with the strict zone caps only %2 pilots can fill them; "
                           "too large for the heats: %3.")
                .arg(largestHeats(k, places))
                .arg(fillable)
                .arg(limited.join(QStringLiteral(", ")))};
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
    problems += crowdedChannels(roster, heats);
    if (problems.isEmpty())
        problems += frequencyShortfall(roster, heatSizes);
    problems += zoneShortfall(roster, heatSizes);
    if (!problems.isEmpty())
        return problems;
    RoundBuilder builder(roster, heatSizes);
    DrawRandom random(1);
    if (!builder.build(random))
        problems.append(QStringLiteral("No round was found that keeps the frequency%1 rules "
                                       "together; the search ended with a break among: %2.")
                            .arg(roster.zoneMode == ZoneMode::Strict ? QStringLiteral(" and zone")
                                                                     : QString())
                            .arg(namesOf(roster, builder.unplaced())));
    return problems;
}

} // namespace rostrix
