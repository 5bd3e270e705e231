#include "mainwindow/widgets/MainMenuBuilder.h"

#include "mainwindow/MenuModel.h"
#include "ui/widgets/ProgramIcons.h"

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace rostrix {

namespace {

void applyState(QAction* action, const MenuItem& item, const MenuItemState& state) {
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    if (item.checkable)
        action->setChecked(state.checked);
    const QString caption = state.caption.isEmpty() ? item.caption : state.caption;
    if (!item.separator && action->text() != caption)
        action->setText(caption);
}

// Menu items that share a toolbar button's icon, and the About item.
QString iconKeyFor(const QString& name) {
    static const QMap<QString, QString> keys = {
        {QStringLiteral("mnuFileNew"), QStringLiteral("New")},
        {QStringLiteral("mnuFileOpen"), QStringLiteral("Open")},
        {QStringLiteral("mnuFileSave"), QStringLiteral("Save")},
        {QStringLiteral("mnuFilePrint"), QStringLiteral("Print")},
        {QStringLiteral("mnuEditCut"), QStringLiteral("Cut")},
        {QStringLiteral("mnuEditCopy"), QStringLiteral("Copy")},
        {QStringLiteral("mnuEditPaste"), QStringLiteral("Paste")},
        {QStringLiteral("mnuViewOptions"), QStringLiteral("Options")},
        {QStringLiteral("mnuHelpAbout"), QStringLiteral("About")},
    };
    return keys.value(name);
}

MenuItemState initialState(const MenuItem& item) {
    return MenuItemState{item.enabled, item.visible, item.checked, QString()};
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
            if (const QString key = iconKeyFor(item.name); !key.isEmpty())
                action->setIcon(ProgramIcons::toolbarIcon(key));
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
