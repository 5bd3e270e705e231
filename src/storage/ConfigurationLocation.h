#pragma once

#include <QString>

namespace rostrix {

// Where the configuration file lives: "rostrixv2.ini" in $XDG_CONFIG_HOME,
// or in ~/.config when that variable is unset or empty.
class ConfigurationLocation {
public:
    static QString fileName() { return QStringLiteral("rostrixv2.ini"); }
    static QString folder();
    static QString filePath();
};

} // namespace rostrix
