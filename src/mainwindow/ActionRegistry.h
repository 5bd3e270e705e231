#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace rostrix {

// The commands of the menu items, by item name ("mnuFileSave"): every menu
// item, toolbar button and shortcut runs its command from here. The form
// model registers what needs no window; the window adds what does (its
// help windows, Balance, the score windows). Each item has one command.
class ActionRegistry {
public:
    using Command = std::function<void()>;

    // Registers an item's command; false, with nothing changed, for an item
    // that has one already.
    bool add(const QString& name, Command command);
    // Runs the item's command; false when it has none.
    bool run(const QString& name) const;
    bool contains(const QString& name) const { return m_commands.contains(name); }
    QStringList names() const { return m_commands.keys(); }

private:
    QHash<QString, Command> m_commands;
};

} // namespace rostrix
