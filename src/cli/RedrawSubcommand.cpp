/*
 * Plugs "redraw" into the command framework. It supplies the help texts, reads its options through
 * RedrawOptions, and runs a RedrawCommand on the context's output streams and PDF renderer.
 */
#include "cli/RedrawSubcommand.h"

#include "cli/RedrawCommand.h"

namespace rostrix {

QString RedrawSubcommand::summary() const {
    return QStringLiteral("draws the later rounds of a saved contest again");
}

QString RedrawSubcommand::description() const {
    return QStringLiteral(
        "Draws the rounds from N onward again, keeping the rounds before N as they were\n"
        "flown and counting their meetings, for the current roster. The heats of the\n"
        "redrawn rounds hold as many places as the roster now needs.");
}

QList<QCommandLineOption> RedrawSubcommand::options() const {
    return RedrawOptions::commandLineOptions();
}

std::variant<RedrawOptions, QString> RedrawSubcommand::read(CommandLine& line) const {
    return RedrawOptions::read(line);
}

int RedrawSubcommand::run(const RedrawOptions& options, CommandContext& context) const {
    // No progress sink is passed here, so the command gets nullptr and the redraw's status lines
    // go nowhere.
    RedrawCommand command(context.out, context.err);
    // The renderer may be null; RedrawCommand then refuses --pdf.
    command.setPdfRenderer(context.pdf);
    return command.run(options);
}

} // namespace rostrix
