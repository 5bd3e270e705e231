#pragma once

#include "cli/CommandLine.h"
#include "cli/CommonOptions.h"
#include "cli/ExitCode.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <variant>

namespace rostrix {

class PdfRenderer;

// What every command runs with: where its output and messages go, the
// folder of the program's own files, and the PDF renderer when the program
// has one (only when the arguments ask for a PDF).
struct CommandContext {
    QTextStream& out;
    QTextStream& err;
    QString programFolder;
    const PdfRenderer* pdf = nullptr;
};

// One subcommand of rostrix-cli ("generate", "redraw", ...). It names
// itself, says what it does, lists its options (the shared ones from
// CommonOptions beside its own) and runs. The help text, the refusal of a
// bad command line and the exit statuses are the same for every command.
//
// A new command derives from TypedCommand with an options struct of its
// own and is added to CommandTable; see GenerateSubcommand.
class Command {
public:
    virtual ~Command() = default;

    // The word after "rostrix-cli".
    virtual QString name() const = 0;
    // One line for the overview of every command.
    virtual QString summary() const = 0;
    // What follows "rostrix-cli NAME" in the usage line ("ROSTER [options]").
    virtual QString synopsis() const = 0;
    // A paragraph under the usage line; empty for none.
    virtual QString description() const { return {}; }
    // The command's options, -h/--help left out (every command has it).
    virtual QList<QCommandLineOption> options() const = 0;

    // Runs the command for the arguments after its name; the exit status.
    virtual int execute(const QStringList& arguments, CommandContext& context) const = 0;

    // Usage, description, every option with its help line, exit statuses.
    QString helpText() const;
    // The options with -h/--help.
    QList<QCommandLineOption> optionsWithHelp() const;

    // Words of text after firstColumn, wrapped before column 80 onto lines
    // that start at indent.
    static QString wrapped(const QString& text, qsizetype firstColumn, qsizetype indent);

protected:
    // Prints what is wrong and where the help is; ExitCode::BadInput.
    int refuse(CommandContext& context, const QString& problem) const;
};

// A command whose arguments become a typed options struct first: read()
// turns the parsed command line into Options (or names what is wrong),
// run() does the work. --help and every mistake are handled before run().
template <class Options> class TypedCommand : public Command {
public:
    int execute(const QStringList& arguments, CommandContext& context) const final {
        CommandLine line(optionsWithHelp());
        if (const std::optional<QString> problem = line.parse(arguments))
            return refuse(context, *problem);
        if (line.helpWanted()) {
            context.out << helpText();
            return ExitCode::Success;
        }
        std::variant<Options, QString> options = read(line);
        if (const QString* problem = std::get_if<QString>(&options))
            return refuse(context, *problem);
        return run(std::get<Options>(options), context);
    }

    // The options of a parsed command line, or what is wrong with them.
    virtual std::variant<Options, QString> read(CommandLine& line) const = 0;
    virtual int run(const Options& options, CommandContext& context) const = 0;
};

} // namespace rostrix
