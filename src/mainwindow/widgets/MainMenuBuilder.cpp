#include "mainwindow/widgets/MainMenuBuilder.h"

#include "mainwindow/MenuModel.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace rostrix {

namespace {

void applyState(QAction* action, const MenuItem& item, const MenuItemState& state) {
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    if (item.checkable)
        action->setChecked(state.checked);
}

MenuItemState initialState(const MenuItem& item) {
    return MenuItemState{item.enabled, item.visible, item.checked};
}

} // namespace

QMap<QString, QAction*> MainMenuBuilder::build(QMenuBar* menuBar) {
    QMap<QString, QAction*> actions;
    for (const QString& menuName : MenuModel::topLevelMenus()) {
        const MenuItem* top = MenuModel::find(menuName);
        QMenu* menu = menuBar->addMenu(top->caption);
        menu->setObjectName(menuName);
        menu->menuAction()->setObjectName(menuName);
        actions.insert(menuName, menu->menuAction());
        for (const MenuItem& item : MenuModel::itemsOf(menuName)) {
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
    for (const MenuItem& item : MenuModel::items()) {
        QAction* action = actions.value(item.name);
        if (action == nullptr)
            continue;
        const auto held = state.menuItems.constFind(item.name);
        applyState(action, item, held != state.menuItems.constEnd() ? *held : initialState(item));
    }
}

} // namespace rostrix
