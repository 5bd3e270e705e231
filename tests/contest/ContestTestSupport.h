#pragma once

#include "contest/Contest.h"
#include "contest/ContestRedraw.h"
#include "core/MessageLog.h"
#include "core/PilotEntry.h"
#include "support/SampleRoster.h"
#include "support/WindowlessGeneration.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace rostrix::testing {

// Pilot list entries "[Fnn] - {Zone} - Pilot_n Name": pilots i and i + 1
// share a frequency for every i in `sharing`.
inline QStringList entries(int count, int firstNumber = 0, const QList<int>& sharing = {}) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        const int number = firstNumber + i;
        const int frequency = sharing.contains(i - 1) ? number - 1 : number;
        list.append(PilotEntry::build(QStringLiteral("F%1").arg(frequency, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("Club%1").arg(number % 4),
                                      QStringLiteral("Pilot_%1").arg(number),
                                      QStringLiteral("Name")));
    }
    return list;
}

// A contest generated from the roster in visible order, as the window would
// hand it to Generate.
inline Contest generatedContest(const QStringList& roster, int rounds, int heats, int contestants) {
    const PilotLists lists = SampleRoster::listsOf(roster);
    const WindowlessGeneration::Run run =
        WindowlessGeneration::run(WindowlessGeneration::requestOf(lists, rounds, heats, contestants,
                                                                  QStringLiteral("200")),
                                  MessageAnswer::No);
    EXPECT_EQ(run.result.outcome, GenerationOutcome::Completed) << run.status.toStdString();
    ContestInfo info{QStringLiteral("Spring Cup"), QStringLiteral("F3K"),
                     QStringLiteral("Dee Rector"), QStringLiteral("12.05.2026")};
    return Contest::generated(info, 200, lists.visible(), run.contest);
}

// Pilots of one heat, up to its first empty place.
// The contest's rounds from `fromRound` on drawn again for its own roster,
// by the rules given and the given revision of the balanced draw.
inline RedrawResult redrawnByRevision(const Contest& contest, int fromRound,
                                      const DrawRules& rules, int revision) {
    RedrawRequest request;
    request.fromRound = fromRound;
    request.roster = contest.roster;
    request.rules = rules;
    request.revision = revision;
    MessageLog log;
    return ContestRedraw::redraw(contest, request, log);
}

inline QList<int> heatOf(const ContestMatrix& matrix, int round, int heat) {
    QList<int> pilots;
    for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
        if (matrix.at(round, heat, slot) != EmptySlot)
            pilots.append(matrix.at(round, heat, slot));
    return pilots;
}

// Sum over pairs of the meetings beyond their first.
inline int repeatMeetings(const ContestMatrix& matrix, int pilotCount) {
    QList<int> met(pilotCount * pilotCount, 0);
    int repeats = 0;
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat) {
            const QList<int> pilots = heatOf(matrix, round, heat);
            for (qsizetype a = 0; a < pilots.size(); ++a)
                for (qsizetype b = a + 1; b < pilots.size(); ++b)
                    if (++met[std::min(pilots[a], pilots[b]) * pilotCount +
                              std::max(pilots[a], pilots[b])] > 1)
                        ++repeats;
        }
    return repeats;
}

} // namespace rostrix::testing
