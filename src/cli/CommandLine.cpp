/*
 * Checks a command's arguments against its own option list, then hands them to QCommandLineParser,
 * and reads the shared options' values with their range and format checks. parse() has to run
 * before any reader. The readers record only the first problem through fail() and still return a
 * fallback, so a command can read every option and then report one message from problem(). Every
 * name lookup goes through optionNamed(), so an option the command does not list reads as unset.
 */
#include "cli/CommandLine.h"

#include "cli/CommonOptions.h"
#include "core/FrequencyRule.h"

#include <algorithm>

namespace rostrix {

namespace {

// A whole number from least to most, or nothing.
std::optional<int> countIn(const QString& text, int least, int most) {
    bool ok = false;
    // Surrounding blanks are ignored; countIn(" 3 ", 0, 5) gives 3, while "9" against the same
    // range gives nothing.
    const int count = text.trimmed().toInt(&ok);
    if (!ok || count < least || count > most)
        return std::nullopt;
    return count;
}

// How an option's name is typed: "--name", or "-n" for one letter.
QString typedName(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

CommandLine::CommandLine(QList<QCommandLineOption> options) : m_options(std::move(options)) {
    // In this mode the parser reads "-seed" as one long option rather than as the letters s, e, e
    // and d.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions(m_options);
}

const QCommandLineOption* CommandLine::optionNamed(const QString& typed) const {
    for (const QCommandLineOption& option : m_options)
        for (const QString& name : option.names())
            if (typedName(name) == typed)
                return &option;
    return nullptr;
}

std::optional<QString> CommandLine::parse(const QStringList& arguments) {
    // The parser's own messages name options without their dashes and take
    // "--json" for the value of "--heats --json"; the program's rules are
    // checked first, in the order the arguments come.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" every argument is a positional, so the checks stop and the parser sorts out
        // the rest.
        if (argument == QStringLiteral("--"))
            break;
        // Plain words and a lone "-" are positionals and pass unchecked.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-"))
            continue;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // "--seed=5" is looked up by "--seed"; an argument without "=" is looked up whole.
        const QString typed = equals < 0 ? argument : argument.left(equals);
        const QCommandLineOption* option = optionNamed(typed);
        if (!option)
            return QStringLiteral("Unknown option \"%1\".").arg(argument);
        // An option without a value name is a flag, so "--json=yes" is refused.
        if (option->valueName().isEmpty()) {
            if (equals >= 0)
                return QStringLiteral("Option %1 takes no value.").arg(typed);
            continue;
        }
        // The value was already given after "=".
        if (equals >= 0)
            continue;
        // A following argument starting with "--" counts as a forgotten value: "--heats --json" is
        // refused with "Option --heats needs a value.", while a single-dash "-5" is taken as the
        // value.
        if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QStringLiteral("--")))
            return QStringLiteral("Option %1 needs a value.").arg(typed);
        // Skips the value so it is not checked as an option itself.
        ++i;
    }
    // QCommandLineParser expects the program name as its first argument.
    if (!m_parser.parse(QStringList{QStringLiteral("rostrix-cli")} + arguments))
        return m_parser.errorText();
    return std::nullopt;
}

bool CommandLine::isSet(const QString& name) const {
    // Asking optionNamed() first keeps names the command does not list away from the parser and
    // reports them as unset.
    return optionNamed(typedName(name)) != nullptr && m_parser.isSet(name);
}

std::optional<QString> CommandLine::value(const QString& name) const {
    if (!isSet(name))
        return std::nullopt;
    const QStringList values = m_parser.values(name);
    // A flag that is set has no values, so its value reads as an empty string rather than nothing.
    return values.isEmpty() ? QString() : values.last();
}

QStringList CommandLine::positionals() const {
    return m_parser.positionalArguments();
}

std::optional<QString> CommandLine::lastSet(const QStringList& names) const {
    // The parser lists the options in the order they were given.
    const QStringList given = m_parser.optionNames();
    // Walking from the end makes the latest given name win; given json, seed, rest and the names
    // {seed, rest}, the result is rest.
    for (qsizetype i = given.size() - 1; i >= 0; --i)
        if (names.contains(given[i]))
            return given[i];
    return std::nullopt;
}

bool CommandLine::helpWanted() const {
    return isSet(QStringLiteral("help"));
}

void CommandLine::fail(const QString& problem) {
    // Later problems are dropped, so the message names the first mistake met in reading order.
    if (!m_problem)
        m_problem = problem;
}

QStringList CommandLine::commaList(const QString& text) {
    return FrequencyRule::parseList(text);
}

std::optional<quint64> CommandLine::seed() {
    const std::optional<QString> text = value(QStringLiteral("seed"));
    if (!text)
        return std::nullopt;
    bool ok = false;
    const quint64 seed = text->trimmed().toULongLong(&ok);
    if (!ok) {
        fail(QStringLiteral("--seed: \"%1\" is not a whole number.").arg(*text));
        return std::nullopt;
    }
    return seed;
}

std::optional<long long> CommandLine::budget() {
    const std::optional<QString> text = value(QStringLiteral("budget"));
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qulonglong budget = text->trimmed().toULongLong(&ok);
    // Zero and anything above LargestBudget are refused, as is text that is not an unsigned whole
    // number.
    if (!ok || budget < 1 || budget > static_cast<qulonglong>(CommonOptions::LargestBudget)) {
        fail(QStringLiteral("--budget: \"%1\" is not a number of evaluations from 1 to %2, the "
                            "most a balanced draw may spend (about a minute of work).")
                 .arg(*text)
                 .arg(CommonOptions::LargestBudget));
        return std::nullopt;
    }
    // The value fits a long long because it is at most LargestBudget.
    return static_cast<long long>(budget);
}

std::optional<ZoneMode> CommandLine::zoneMode() {
    const std::optional<QString> text = value(QStringLiteral("zone-mode"));
    if (!text)
        return std::nullopt;
    const std::optional<ZoneMode> mode = ZoneModeText::fromOption(*text);
    // The unreadable mode still returns nothing, so the caller sees no mode as well as the
    // recorded problem.
    if (!mode)
        fail(QStringLiteral("--zone-mode: expected none, loose or strict, not \"%1\".").arg(*text));
    return mode;
}

std::optional<QStringList> CommandLine::sharedFrequencies() {
    const std::optional<QString> text = value(QStringLiteral("shared-frequencies"));
    if (!text)
        return std::nullopt;
    const QStringList frequencies = commaList(*text);
    // The first ill-formed item refuses the whole list.
    for (const QString& frequency : frequencies)
        if (!FrequencyRule::isWellFormed(frequency)) {
            fail(QStringLiteral("--shared-frequencies: \"%1\" is not a frequency of three "
                                "characters.")
                     .arg(frequency));
            return std::nullopt;
        }
    return frequencies;
}

std::optional<DrawRules> CommandLine::rules() {
    const QStringList names{QStringLiteral("rest"), QStringLiteral("timekeepers"),
                            QStringLiteral("team-timekeepers"), QStringLiteral("channel-spacing"),
                            QStringLiteral("fair-places")};
    // Returning nothing when none of the five rule options is given lets a caller tell "no rule
    // given" from rules left at their defaults.
    if (!std::any_of(names.begin(), names.end(), [&](const QString& name) { return isSet(name); }))
        return std::nullopt;
    DrawRules rules;
    if (const std::optional<QString> text = value(QStringLiteral("rest"))) {
        const std::optional<int> rest = countIn(*text, 0, DrawRules::LargestRest);
        if (!rest)
            fail(QStringLiteral("--rest: \"%1\" is not a number of heats from 0 to %2.")
                     .arg(*text)
                     .arg(DrawRules::LargestRest));
        // A bad rest value is still stored as 0 beside the recorded problem, so the caller must
        // check problem() before using these rules.
        rules.rest = rest.value_or(0);
    }
    if (const std::optional<QString> text = value(QStringLiteral("channel-spacing"))) {
        const std::optional<int> spacing = countIn(*text, 1, DrawRules::LargestSpacing);
        if (!spacing)
            fail(QStringLiteral("--channel-spacing: \"%1\" is not a spacing from 1 to %2.")
                     .arg(*text)
                     .arg(DrawRules::LargestSpacing));
        // A bad spacing falls back to 1 the same way, with the problem recorded.
        rules.channelSpacing = spacing.value_or(1);
    }
    rules.teamTimekeepers = isSet(QStringLiteral("team-timekeepers"));
    // --team-timekeepers switches on timekeepers too, even without --timekeepers.
    rules.timekeepers = rules.teamTimekeepers || isSet(QStringLiteral("timekeepers"));
    rules.fairPlaces = isSet(QStringLiteral("fair-places"));
    return rules;
}

} // namespace rostrix
