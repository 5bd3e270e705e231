#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "core/ZoneMode.h"
#include "draw/DrawRules.h"
#include "draw/FairnessReport.h"
#include "scoring/Standings.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// What the printouts, the contest page and the draw CSV of a contest are
// made of, in the window as on the command line.
struct ContestOutputSource {
    const GeneratedContest* drawn = nullptr;
    ContestInfo info;
    // The balanced draw's seed, for the fingerprint.
    std::optional<quint64> seed;
    QStringList sharedFrequencies;
    // The zone mode the draw keeps, for the meetings table's pairs that can
    // never meet.
    ZoneMode zoneMode = ZoneMode::None;
    DrawRules rules;
    std::optional<FairnessReport> fairness;
    // The fairness report as text, for the printed report.
    QString fairnessText;
    // The day of the pilot (or pilots of one name) asked for, as text, for
    // his day's printout; empty when none was asked for.
    QString pilotDayText;
    // The standings once the contest has results, else nothing.
    const Standings* standings = nullptr;

    // "Rostrix V2 2.0.0 · seed 42 · draw 1A2B-3C4D-5E6F"; empty without a
    // draw.
    QString fingerprint() const;
};

} // namespace rostrix
