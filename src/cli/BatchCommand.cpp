#include "cli/BatchCommand.h"

#include "cli/CommandTable.h"

#include <algorithm>

namespace rostrix {

QString BatchCommand::usage() {
    return CommandTable::overview();
}

bool BatchCommand::wantsPdf(const QStringList& arguments) {
    return std::any_of(arguments.cbegin(), arguments.cend(), [](const QString& argument) {
        return argument == QStringLiteral("--pdf") || argument.startsWith(QStringLiteral("--pdf="));
    });
}

int BatchCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err,
                      const QString& programFolder, const PdfRenderer* pdf) {
    CommandContext context{out, err, programFolder, pdf};
    const QString name = arguments.value(0);
    if (name == QStringLiteral("--help") || name == QStringLiteral("-h") ||
        name == QStringLiteral("help")) {
        // "help redraw" is "redraw --help".
        if (const Command* command = CommandTable::find(arguments.value(1)))
            out << command->helpText();
        else
            out << usage();
        return ExitCode::Success;
    }
    const Command* command = CommandTable::find(name);
    if (!command) {
        err << (name.isEmpty() ? QStringLiteral("rostrix-cli: no command given.\n")
                               : QStringLiteral("rostrix-cli: unknown command \"%1\".\n").arg(name))
            << usage();
        return ExitCode::BadInput;
    }
    return command->execute(arguments.mid(1), context);
}

} // namespace rostrix
