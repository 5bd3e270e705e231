/*
 * Builds each command's help text and refusal message from its name, synopsis, description and
 * options. wrapped() tracks the current column so words can continue after a label and break onto
 * indented lines. helpText() pads each option's names out to a fixed column before its wrapped
 * description, and refuse() points the user at that help.
 */
#include "cli/Command.h"

#include <algorithm>

namespace rostrix {

namespace {

// Option names and values take this many columns before the help line.
constexpr qsizetype NameColumns = 30;
// Help lines are wrapped to fit a terminal of 80 columns.
constexpr qsizetype LineColumns = 79;

QString namesOf(const QCommandLineOption& option) {
    QStringList typed;
    for (const QString& name : option.names())
        typed.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = typed.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

} // namespace

QString Command::wrapped(const QString& text, qsizetype firstColumn, qsizetype indent) {
    QString result;
    qsizetype column = firstColumn;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word moves to a new line only when the line already holds text past the indent, so a
        // word longer than the line stays where it is; with indent 30 at column 75, the word
        // "options" needs 75+1+7=83 > 79 columns and starts a new line at column 30.
        if (column > indent && column + 1 + word.size() > LineColumns) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent || (column == indent && !result.isEmpty())) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += word.size();
    }
    return result;
}

QList<QCommandLineOption> Command::optionsWithHelp() const {
    QList<QCommandLineOption> all = options();
    all.append(CommonOptions::help());
    return all;
}

QString Command::helpText() const {
    QString text =
        QStringLiteral("Usage: rostrix-cli %1 %2").arg(name(), synopsis()).trimmed() + QLatin1Char('\n');
    if (!description().isEmpty())
        text += QLatin1Char('\n') + description() + QLatin1Char('\n');
    text += QStringLiteral("\nOptions:\n");
    for (const QCommandLineOption& option : optionsWithHelp()) {
        const QString names = namesOf(option);
        // The two leading spaces count toward the 30-column name field: "--shared-frequencies
        // 2.4,..." is 28 characters, reaching 30, so its help starts on the next line.
        text += QStringLiteral("  ") + names;
        // A long name gets its help on the next line.
        if (names.size() + 2 >= NameColumns)
            text += QLatin1Char('\n') + QString(NameColumns, QLatin1Char(' '));
        else
            text += QString(NameColumns - names.size() - 2, QLatin1Char(' '));
        text += wrapped(option.description(), NameColumns, NameColumns) + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + ExitCode::helpText();
}

// Writes to err, not out, and returns BadInput so a caller can return the result directly as its
// exit status.
int Command::refuse(CommandContext& context, const QString& problem) const {
    context.err << QStringLiteral("rostrix-cli: ") << problem << QLatin1Char('\n')
                << QStringLiteral("Usage: rostrix-cli %1 %2").arg(name(), synopsis()).trimmed()
                << QStringLiteral(" (see rostrix-cli %1 --help)\n").arg(name());
    return ExitCode::BadInput;
}

} // namespace rostrix
