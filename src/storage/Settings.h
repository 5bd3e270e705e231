#pragma once

#include "core/ContestInfo.h"
#include "core/ExportChoices.h"
#include "core/ZoneMode.h"
#include "draw/DrawRules.h"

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
    // The generation's iteration limit, 1 .. 32767; 200 until a
    // configuration file says otherwise.
    int iterationLimit = 200;
    // The zone mode; the file's "None", "Loose" and "Strick" (or "Strict", in
    // any case) are read into it once, here.
    ZoneMode zoneMode = ZoneMode::None;
    // The rules of the field Generate! draws by (section RULES); every rule
    // off when the file has no such section, as older files do not.
    DrawRules rules;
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
