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

bool DrawRoster::mayMeet(int a, int b) const {
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (conflictClass[ua] == conflictClass[ub])
        return false;
    return zoneMode != ZoneMode::Strict || !zoneMates(a, b);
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
            if (found == teams.end())
                found = teams.insert(zone, static_cast<int>(teams.size()));
            roster.team.push_back(found.value());
        }
        roster.names.append(pilot.name);
        roster.frequencies.append(pilot.frequency);
    }
    return roster;
}

} // namespace rostrix
