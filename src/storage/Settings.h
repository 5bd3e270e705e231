#pragma once

#include "core/ContestInfo.h"
#include "core/ExportChoices.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rostrix {

// The settings as the configuration loader read them, window-free: what the
// main window puts into its picker, boxes, layout and export choices.
struct Settings {
    // The frequency list less the no-fly frequencies, in the picker's
    // ascending order.
    QStringList frequencies;
    // Frequencies whose pilots never conflict (spread-spectrum radios), as
    // stored; empty unless configured.
    QStringList sharedFrequencies;
    // Contest name, class and director's name (date left empty: the window
    // puts today's date there). Only when the contest information was asked for.
    std::optional<ContestInfo> contestDefaults;
    QString matrixFolder;  // M_PATH
    QString pilotFolder;   // P_PATH
    QString pilotFileName; // FILENAME
    bool wideLayout = false;
    ExportChoices exportChoices;
    // The generation's iteration limit, 1 .. 32767 (set by the loader).
    int iterationLimit = 0;
    // The zone mode as stored: "None", "Loose" or "Strick".
    QString zoneMode;
    // The first-run marker was absent or zero: first-run defaults are due.
    bool firstRunDue = false;
    // The first-run defaults were written by this load.
    bool firstRunDefaultsWritten = false;
    // One message per value that did not convert or pointed nowhere, naming
    // the setting, the bad value and what was used instead.
    QStringList problems;

    bool operator==(const Settings&) const = default;
};

} // namespace rostrix
