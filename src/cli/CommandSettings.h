#pragma once

#include "storage/Settings.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace rostrix {

// The configuration a command reads, the same way for every command: the
// file --config names (which must be readable) or the user's own, never
// written. Values the program cannot use are warned about on err.
class CommandSettings {
public:
    // The file read: --config's, else the user's configuration file.
    static QString pathFor(const std::optional<QString>& configPath);
    // The settings; nothing (after saying why on err) when --config names a
    // file that cannot be read.
    static std::optional<Settings> read(const std::optional<QString>& configPath, QTextStream& err);
};

} // namespace rostrix
