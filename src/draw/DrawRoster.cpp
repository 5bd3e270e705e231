#include "draw/DrawRoster.h"

#include "core/FrequencyRule.h"

#include <QHash>
#include <algorithm>

namespace rostrix {

bool DrawRoster::isNoTeam(const QString& zone) {
    const QString text = zone.trimmed();
    return text.isEmpty() || text == QStringLiteral("None!") || text == QStringLiteral("None");
}

int DrawRoster::teamCount() const {
    return team.empty() ? 0 : std::max(0, *std::max_element(team.begin(), team.end()) + 1);
}

std::vector<int> DrawRoster::teamSizes() const {
    std::vector<int> sizes(static_cast<std::size_t>(teamCount()), 0);
    for (const int id : team)
        if (id != NoTeam)
            ++sizes[static_cast<std::size_t>(id)];
    return sizes;
}

DrawRoster DrawRoster::fromPilots(const QList<PilotRecord>& pilots,
                                  const QStringList& sharedFrequencies, ZoneMode zoneMode) {
    DrawRoster roster;
    roster.zoneMode = zoneMode;
    QStringList frequencies;
    frequencies.reserve(pilots.size());
    for (const PilotRecord& pilot : pilots)
        frequencies.append(pilot.frequency);
    // The generation's own rule, so both draws agree on who may meet.
    roster.conflictClass = FrequencyRule(sharedFrequencies).conflictClasses(frequencies);
    QHash<QString, int> teams;
    for (const PilotRecord& pilot : pilots) {
        if (isNoTeam(pilot.zone)) {
            roster.team.push_back(NoTeam);
        } else {
            const QString zone = pilot.zone.trimmed();
            auto found = teams.find(zone);
            if (found == teams.end()) {
                found = teams.insert(zone, static_cast<int>(teams.size()));
                roster.teamNames.append(zone);
            }
            roster.team.push_back(found.value());
        }
        roster.names.append(pilot.name);
        roster.frequencies.append(pilot.frequency);
    }
    return roster;
}

void DrawRoster::spaceChannels(const QStringList& frequencyList,
                               const QStringList& sharedFrequencies, int spacing) {
    channelSpacing = std::max(1, spacing);
    channel.clear();
    if (channelSpacing <= 1)
        return;
    QStringList keys;
    for (const QString& frequency : frequencyList)
        keys.append(FrequencyRule::key(frequency.trimmed()));
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    const FrequencyRule rule(sharedFrequencies);
    for (int pilot = 0; pilot < pilotCount(); ++pilot) {
        const QString frequency = pilot < frequencies.size() ? frequencies[pilot] : QString();
        const auto found = std::lower_bound(keys.cbegin(), keys.cend(), FrequencyRule::key(frequency));
        const bool listed = found != keys.cend() && *found == FrequencyRule::key(frequency);
        channel.push_back(listed && !rule.isShared(frequency)
                              ? static_cast<int>(found - keys.cbegin())
                              : NoChannel);
    }
}

} // namespace rostrix
