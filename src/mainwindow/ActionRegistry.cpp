#include "mainwindow/ActionRegistry.h"

namespace rostrix {

bool ActionRegistry::add(const QString& name, Command command) {
    if (name.isEmpty() || !command || m_commands.contains(name))
        return false;
    m_commands.insert(name, std::move(command));
    return true;
}

bool ActionRegistry::run(const QString& name) const {
    const auto command = m_commands.constFind(name);
    if (command == m_commands.constEnd())
        return false;
    // A copy: a command may register others while it runs.
    const Command run = *command;
    run();
    return true;
}

} // namespace rostrix
