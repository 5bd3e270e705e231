#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "core/ZoneMode.h"
#include "draw/BalancedDraw.h"
#include "draw/DrawRules.h"
#include "scoring/ContestScores.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// One step of how a contest's matrix came to be, oldest first.
struct DrawStep {
    // Import: the draw was read from a CSV file, made elsewhere; it starts
    // a history that cannot be made again.
    enum class Kind { Generate, Balance, Redraw, Swap, Import };

    Kind kind = Kind::Generate;
    int fromRound = 0;     // Redraw: the first round drawn again
    bool balanced = false; // Redraw: by the balanced draw instead of the greedy search
    quint64 seed = 0;      // Balance, balanced Redraw: the random generator's seed
    int round = 0;         // Swap: the round, and the two places exchanged
    int fromHeat = 0;
    int fromSlot = 0;
    int toHeat = 0;
    int toSlot = 0;
    // Balance and balanced Redraw, as far as they differ from the defaults
    // (kept in the file only then, so files of default draws keep their
    // bytes): the zone mode, the budget (0: the default one) and, for
    // Balance, the rounds kept as flown.
    ZoneMode zoneMode = ZoneMode::None;
    long long budget = 0;
    int fixedRounds = 0;
    // Balance and balanced Redraw: the revision of the balanced draw that
    // made it (this program's for a step made here).
    int revision = BalanceSettings::Revision;

    bool operator==(const DrawStep&) const = default;
};

// Everything needed to carry a contest on another day: its texts and
// parameters, the current roster, the pilot records the matrix refers to
// (those who withdrew stay, marked, in the rounds they flew), the matrix,
// how it was made and how many rounds are flown.
struct Contest {
    ContestInfo info;
    int iterationLimit = 200;
    // The roster as it stands now, as pilot list entries in visible order.
    QStringList roster;
    // The pilot records and the matrix; every index of the matrix is a
    // position in drawn.pilots.
    GeneratedContest drawn;
    // One flag per pilot record: no longer on the roster.
    QList<bool> withdrawn;
    // Rounds 1 .. flownRounds are flown and are kept by a redraw.
    int flownRounds = 0;
    // The roster changed after rounds were flown: the later rounds should
    // be drawn again.
    bool redrawDue = false;
    QList<DrawStep> steps;
    // Frequencies whose pilots may fly together (spread spectrum), as the
    // draw was made with them; empty in files from before the list.
    QStringList sharedFrequencies;
    // The rules of the field the draw keeps, as it was made with them (all
    // off in files from before them), and the frequency list the channel
    // spacing counts places in (kept only with a spacing above 1). The
    // timekeepers are drawn.timekeepers. A contest that uses any of them is
    // written as version 2 of the contest file.
    DrawRules rules;
    QStringList channelList;
    // The list the channel spacing counts places in: the contest's own, else
    // the settings' frequencies.
    QStringList channelListOr(const QStringList& settingsFrequencies) const {
        return channelList.isEmpty() ? settingsFrequencies : channelList;
    }

    // The scoring settings, the results and the fly-off; empty until the
    // director scores the contest. A contest with scores is written as
    // version 2 of the contest file.
    ContestScores scores;

    bool usesRulesOfTheField() const { return rules.anyOn() || drawn.hasTimekeepers(); }

    int rounds() const { return drawn.matrix.rounds(); }
    int heats() const { return drawn.matrix.heats(); }
    int contestants() const { return drawn.matrix.slotsPerHeat(); }
    bool isWithdrawn(int pilot) const {
        return pilot >= 0 && pilot < withdrawn.size() && withdrawn[pilot];
    }

    // A freshly generated contest: nothing flown, nobody withdrawn.
    static Contest generated(const ContestInfo& info, int iterationLimit, const QStringList& roster,
                             const GeneratedContest& drawn) {
        Contest contest;
        contest.info = info;
        contest.iterationLimit = iterationLimit;
        contest.roster = roster;
        contest.drawn = drawn;
        contest.withdrawn = QList<bool>(drawn.pilots.size(), false);
        contest.steps.append(DrawStep{});
        return contest;
    }

    bool operator==(const Contest&) const = default;
};

} // namespace rostrix
