#pragma once

#include "mainwindow/MainFormState.h"

#include <QMap>
#include <QString>

class QAction;
class QMenuBar;

namespace rostrix {

// Builds the main window's menu bar from the menu table: every item an
// action named after it, with its caption, shortcut and initial state.
class MainMenuBuilder {
public:
    // The actions by item name; a top-level menu's entry is its menu action.
    static QMap<QString, QAction*> build(QMenuBar* menuBar);

    // Shows the form state's menu item states; items the state does not
    // hold keep the table's initial state.
    static void show(const QMap<QString, QAction*>& actions, const MainFormState& state);
};

} // namespace rostrix
