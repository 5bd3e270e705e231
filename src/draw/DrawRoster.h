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

    static constexpr int NoChannel = -1;

    std::vector<int> conflictClass;
    std::vector<int> team;
    QStringList names;       // for messages
    QStringList frequencies; // for messages; may be empty
    QStringList teamNames;   // by team id, for messages; may be empty
    ZoneMode zoneMode = ZoneMode::None;
    // Channel spacing: pilots whose channels (positions in the sorted
    // frequency list) differ by less than the spacing may not share a heat
    // either. NoChannel (a shared frequency or one off the list) conflicts
    // by the conflict class alone. Empty or spacing 1: classes only.
    std::vector<int> channel;
    int channelSpacing = 1;

    int pilotCount() const { return static_cast<int>(conflictClass.size()); }
    int teamCount() const;
    // Members per team, indexed by team id.
    std::vector<int> teamSizes() const;

    // Two pilots who may not share a heat: one conflict class, or channels
    // closer than the spacing.
    bool conflicts(int a, int b) const {
        const auto ua = static_cast<std::size_t>(a);
        const auto ub = static_cast<std::size_t>(b);
        if (conflictClass[ua] == conflictClass[ub])
            return true;
        if (channelSpacing <= 1 || channel.empty())
            return false;
        const int ca = channel[ua];
        const int cb = channel[ub];
        return ca != NoChannel && cb != NoChannel && (ca > cb ? ca - cb : cb - ca) < channelSpacing;
    }
    // True when any two pilots of different classes conflict by their
    // channels.
    bool spacesChannels() const { return channelSpacing > 1 && !channel.empty(); }

    // Two pilots whose meetings the fairness counts: no conflict and, in the
    // strict zone mode, not zone mates. (Here, not in the source file: the
    // fairness asks it for every pair of pilots.)
    bool mayMeet(int a, int b) const {
        if (conflicts(a, b))
            return false;
        return zoneMode != ZoneMode::Strict || !zoneMates(a, b);
    }
    bool zoneMates(int a, int b) const { return team[a] != NoTeam && team[a] == team[b]; }

    // The roster of the pilot records: conflict classes as the generation
    // has them (FrequencyRule: upper-cased texts compared, every pilot on a
    // frequency of the shared list in a class of his own); one team per zone text, where an empty
    // zone, "None!" and the older files' "None" are no team.
    static DrawRoster fromPilots(const QList<PilotRecord>& pilots,
                                 const QStringList& sharedFrequencies, ZoneMode zoneMode);

    // Gives every pilot his channel: the position of his frequency in the
    // sorted list of frequencyList (upper-cased, without repeats); pilots on
    // a shared frequency or one not on the list get NoChannel.
    void spaceChannels(const QStringList& frequencyList, const QStringList& sharedFrequencies,
                       int spacing);
};

} // namespace rostrix
