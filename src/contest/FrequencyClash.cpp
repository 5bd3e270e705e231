/*
 * Finds the first heat not yet flown in which a given pilot meets someone the roster says he
 * conflicts with, and words the status message. find() builds a ContestBalancer on the contest's
 * full draw only to use its roster's conflict test. It scans rounds after flownRounds in order,
 * and heats in order within each round. text() chooses the same-frequency wording or the
 * channel-spacing wording.
 */
#include "contest/FrequencyClash.h"

#include "draw/ContestBalancer.h"

namespace rostrix {

QString FrequencyClash::find(const Contest& contest, int pilot,
                             const QStringList& sharedFrequencies, ZoneMode zoneMode,
                             const QStringList& channelList) {
    const ContestMatrix& matrix = contest.drawn.matrix;
    // Who may not share a heat as the contest was drawn.
    const ContestBalancer balancer(contest.drawn, sharedFrequencies, zoneMode, contest.rules,
                                   channelList);
    const DrawRoster& roster = balancer.roster();
    // Scanning starts after the flown rounds, because only heats not yet flown can be redrawn.
    for (int round = contest.flownRounds + 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            const PilotRecord* other = nullptr;
            bool flies = false;
            // other keeps the last conflicting pilot found in the heat, since a later slot
            // overwrites an earlier one.
            for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot) {
                const qint16 placed = matrix.at(round, heat, slot);
                // A place is tested only when it holds a pilot record, so empty places never reach
                // conflicts().
                if (placed == pilot)
                    flies = true;
                else if (contest.drawn.pilot(placed) != nullptr && roster.conflicts(pilot, placed))
                    other = contest.drawn.pilot(placed);
            }
            if (flies && other != nullptr)
                return text(contest.drawn.pilots[pilot], *other, round, heat,
                            contest.rules.channelSpacing);
        }
    // Returns an empty string when no unflown heat holds a clash.
    return {};
}

QString FrequencyClash::text(const PilotRecord& pilot, const PilotRecord& other, int round,
                             int heat, int channelSpacing) {
    const QString mend =
        QStringLiteral(": redraw from round %1 (Edit, Redraw) to mend it.").arg(round);
    // Equal frequency strings give the shared-frequency wording. Any other pair is worded as
    // closer than the contest's channel spacing.
    if (pilot.frequency == other.frequency)
        return QStringLiteral("%1 now shares frequency %2 with %3 in round %4, heat %5")
                   .arg(pilot.name, pilot.frequency, other.name)
                   .arg(round)
                   .arg(heat) +
               mend;
    return QStringLiteral("%1 now flies on %2, closer than the channel spacing of %3 to %4 (%5), "
                          "in round %6, heat %7")
               .arg(pilot.name, pilot.frequency)
               .arg(channelSpacing)
               .arg(other.name, other.frequency)
               .arg(round)
               .arg(heat) +
           mend;
}

} // namespace rostrix
