#pragma once

#include "core/PilotRecord.h"
#include "core/ZoneMode.h"

#include <QList>
#include <QStringList>
#include <vector>

namespace rostrix {

// What the draw needs to know of the pilots, as plain numbers: pilots with
// the same conflict class may never share a heat; pilots with the same team
// (>= 0) are zone mates; NoTeam is nobody's mate.
struct DrawRoster {
    static constexpr int NoTeam = -1;

    // True for zones that make no team: empty, "None!" and the older
    // files' "None". Balance and hand swaps both ask this.
    static bool isNoTeam(const QString& zone);

    std::vector<int> conflictClass;
    std::vector<int> team;
    QStringList names;       // for messages
    QStringList frequencies; // for messages; may be empty
    ZoneMode zoneMode = ZoneMode::None;

    int pilotCount() const { return static_cast<int>(conflictClass.size()); }
    int teamCount() const;
    // Members per team, indexed by team id.
    std::vector<int> teamSizes() const;

    // Two pilots whose meetings the fairness counts: different conflict
    // classes and, in the strict zone mode, not zone mates.
    bool mayMeet(int a, int b) const;
    bool zoneMates(int a, int b) const { return team[a] != NoTeam && team[a] == team[b]; }

    // The roster of the pilot records: conflict classes as the generation
    // has them (FrequencyRule: upper-cased texts compared, every pilot on a
    // frequency of the shared list in a class of his own); one team per zone text, where an empty
    // zone, "None!" and the older files' "None" are no team.
    static DrawRoster fromPilots(const QList<PilotRecord>& pilots,
                                 const QStringList& sharedFrequencies, ZoneMode zoneMode);
};

} // namespace rostrix
