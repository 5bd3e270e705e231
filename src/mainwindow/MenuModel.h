#pragma once

#include <QList>
#include <QString>

namespace rostrix {

// One item of the main window's menu bar as it is at start.
struct MenuItem {
    QString name;     // control name, e.g. "mnuFileSave"
    QString parent;   // name of the top-level menu; empty for a top-level menu
    QString caption;  // with "&" before the access key; empty for separators
    QString shortcut; // portable key text ("Ctrl+S", "F3"), empty when none
    bool separator = false;
    bool enabled = true;
    bool visible = true;
    bool checkable = false;
    bool checked = false;
};

// The complete menu tree of the main window: names, captions, shortcuts and
// initial states, in display order (each top-level menu followed by its items).
class MenuModel {
public:
    static const QList<MenuItem>& items();
    // The item of that name, or nullptr.
    static const MenuItem* find(const QString& name);
    // Names of the top-level menus in order.
    static QList<QString> topLevelMenus();
    // The items of one top-level menu in order.
    static QList<MenuItem> itemsOf(const QString& menuName);
};

} // namespace rostrix
