#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// How zones (club or team labels) steer the balanced draw.
enum class ZoneMode {
    None,  // zones are ignored
    Loose, // every meeting of two pilots of one zone costs a penalty
    Strict // a zone of g pilots never has more than ceil(g / heats) in one heat
};

// The zone mode's texts: the configuration file keeps "None", "Loose" and
// "Strick" (files rely on that spelling); the command line says none, loose
// and strict.
class ZoneModeText {
public:
    // The stored setting; anything else reads as None.
    static ZoneMode fromSetting(const QString& text);
    // The command line's word, or nothing when it names no mode.
    static std::optional<ZoneMode> fromOption(const QString& text);
    // "None", "Loose" or "Strick", as the Options dialog shows it.
    static QString settingText(ZoneMode mode);
};

} // namespace rostrix
