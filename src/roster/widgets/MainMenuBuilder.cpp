/*
 * Builds the menu bar from MenuModel's specs and later brings every action in line with a form
 * state. build makes one menu per top-level name, adds that menu's items, separators included, and
 * returns a map from each name to its action, with a top-level menu's action keyed by the menu's
 * own name. show needs that map, so build must run first.
 */
#include "roster/widgets/MainMenuBuilder.h"

#include "roster/MenuModel.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace rostrix {

namespace {

// Checked is set only for checkable items, so a checked flag on any other spec has no effect.
void applyState(QAction* action, const MenuItemSpec& item, const MenuItemState& state) {
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    if (item.checkable)
        action->setChecked(state.checked);
}

MenuItemState initialState(const MenuItemSpec& item) {
    return MenuItemState{item.enabled, item.visible, item.checked};
}

} // namespace

QMap<QString, QAction*> MainMenuBuilder::build(QMenuBar* menuBar) {
    QMap<QString, QAction*> actions;
    for (const QString& menuName : MenuModel::topLevelMenus()) {
        const MenuItemSpec* top = MenuModel::find(menuName);
        QMenu* menu = menuBar->addMenu(top->caption);
        menu->setObjectName(menuName);
        menu->menuAction()->setObjectName(menuName);
        actions.insert(menuName, menu->menuAction());
        for (const MenuItemSpec& item : MenuModel::itemsOf(menuName)) {
            // A separator still gets its object name, shortcut and state, and goes into the map
            // like any other item.
            QAction* action = item.separator ? menu->addSeparator() : menu->addAction(item.caption);
            action->setObjectName(item.name);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
            action->setCheckable(item.checkable);
            applyState(action, item, initialState(item));
            actions.insert(item.name, action);
        }
    }
    return actions;
}

void MainMenuBuilder::show(const QMap<QString, QAction*>& actions, const MainFormState& state) {
    for (const MenuItemSpec& item : MenuModel::items()) {
        // A name with no action in the map (QMap::value gives nullptr) is skipped rather than
        // created.
        QAction* action = actions.value(item.name);
        if (action == nullptr)
            continue;
        // A name the state does not hold goes back to the spec's defaults instead of keeping the
        // action's last state.
        const auto held = state.menuItems.constFind(item.name);
        applyState(action, item, held != state.menuItems.constEnd() ? *held : initialState(item));
    }
}

} // namespace rostrix
