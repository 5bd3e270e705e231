#pragma once

#include "cli/Command.h"

#include <QList>
#include <QString>

namespace rostrix {

// Every command of rostrix-cli, in the order the overview lists them. A new
// command is one Command class and one line in CommandTable.cpp.
class CommandTable {
public:
    static const QList<const Command*>& all();
    // The command of that name, or nothing.
    static const Command* find(const QString& name);
    // "rostrix-cli --help": every command with its summary, then the exit
    // statuses.
    static QString overview();
};

} // namespace rostrix
