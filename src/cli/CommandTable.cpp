/*
 * Keeps one static instance of every subcommand, built the first time all() is called, and serves
 * lookup by name and the program overview from that list.
 */
#include "cli/CommandTable.h"

#include "cli/FilesSubcommand.h"
#include "cli/FlyOffSubcommand.h"
#include "cli/GenerateSubcommand.h"
#include "cli/ImportSubcommand.h"
#include "cli/RedrawSubcommand.h"
#include "cli/ScoresSubcommand.h"
#include "cli/VerifySubcommand.h"

namespace rostrix {

const QList<const Command*>& CommandTable::all() {
    static const GenerateSubcommand generate;
    static const RedrawSubcommand redraw;
    static const VerifySubcommand verify;
    static const ImportSubcommand import;
    static const FilesSubcommand files;
    static const ScoresSubcommand scores;
    static const FlyOffSubcommand flyOff;
    // The order of this list, not the order of construction, sets the overview's order, which puts
    // files last.
    static const QList<const Command*> commands = {&generate, &redraw, &verify,
                                                   &import,   &scores, &flyOff, &files};
    return commands;
}

// Exact name match; an unknown name gives null.
const Command* CommandTable::find(const QString& name) {
    for (const Command* command : all())
        if (command->name() == name)
            return command;
    return nullptr;
}

QString CommandTable::overview() {
    QString text = QStringLiteral("Usage: rostrix-cli COMMAND [options]\n\nCommands:\n");
    for (const Command* command : all())
        text += QStringLiteral("  %1 ").arg(command->name(), -10) +
                Command::wrapped(command->summary(), 13, 13) + QLatin1Char('\n');
    text += QStringLiteral("\n\"rostrix-cli COMMAND --help\" lists a command's options; the same "
                           "option\n(--config, --seed, --budget, --zone-mode, "
                           "--shared-frequencies,\n--max-iterations, --json) means the same in "
                           "every command.\n\n");
    return text + ExitCode::helpText();
}

} // namespace rostrix
