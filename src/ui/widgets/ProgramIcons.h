#pragma once

#include <QIcon>
#include <QString>

namespace rostrix {

// The program's own icons, drawn for it and built into it, so they look the
// same whatever icon theme the desktop has (or none).
class ProgramIcons {
public:
    // The toolbar icon of a button key ("New", "Open", "Save", "Print",
    // "Cut", "Copy", "Paste", "Options") or "About"; an empty icon for any
    // other key.
    static QIcon toolbarIcon(const QString& key);
    // The program's icon, which every window of the program shows.
    static QIcon applicationIcon();
    // The resource path of a key's drawing, or an empty text.
    static QString resourcePath(const QString& key);
};

} // namespace rostrix
