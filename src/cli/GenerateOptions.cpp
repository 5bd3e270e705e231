#include "cli/GenerateOptions.h"

#include "core/FrequencyRule.h"
#include "core/ZoneMode.h"

#include <functional>
#include <map>

namespace rostrix {

namespace {

QStringList commaList(const QString& text) {
    QStringList items;
    for (const QString& part : text.split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            items.append(part.trimmed());
    return items;
}

using ValueSetter = std::function<std::optional<QString>(GenerateOptions&, const QString&)>;
using SwitchSetter = std::function<void(GenerateOptions&)>;

std::optional<QString> store(std::optional<QString>& field, const QString& value) {
    field = value;
    return std::nullopt;
}

// A whole number of at least `least`, as --seed and --budget take it.
std::optional<quint64> wholeNumber(const QString& text, quint64 least) {
    bool ok = false;
    const quint64 value = text.trimmed().toULongLong(&ok);
    return ok && value >= least ? std::optional<quint64>(value) : std::nullopt;
}

const std::map<QString, ValueSetter>& valueFlags() {
    static const std::map<QString, ValueSetter> flags = {
        {QStringLiteral("--rounds"), [](auto& o, const auto& v) { return store(o.rounds, v); }},
        {QStringLiteral("--heats"), [](auto& o, const auto& v) { return store(o.heats, v); }},
        {QStringLiteral("--contestants"),
         [](auto& o, const auto& v) { return store(o.contestants, v); }},
        {QStringLiteral("--max-iterations"),
         [](auto& o, const auto& v) { return store(o.maxIterations, v); }},
        {QStringLiteral("--frequencies"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             o.frequencies = commaList(v);
             return std::nullopt;
         }},
        {QStringLiteral("--shared-frequencies"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             o.sharedFrequencies = commaList(v);
             for (const QString& frequency : *o.sharedFrequencies)
                 if (!FrequencyRule::isWellFormed(frequency))
                     return QStringLiteral("--shared-frequencies: \"%1\" is not a frequency of "
                                           "three characters.")
                         .arg(frequency);
             return std::nullopt;
         }},
        {QStringLiteral("--config"), [](auto& o, const auto& v) { return store(o.configPath, v); }},
        {QStringLiteral("--save-matrix"),
         [](auto& o, const auto& v) { return store(o.saveMatrixPath, v); }},
        {QStringLiteral("--save-contest"),
         [](auto& o, const auto& v) { return store(o.saveContestPath, v); }},
        {QStringLiteral("--worksheet"),
         [](auto& o, const auto& v) { return store(o.worksheetPath, v); }},
        {QStringLiteral("--contest"),
         [](auto& o, const auto& v) { return store(o.contestName, v); }},
        {QStringLiteral("--class"),
         [](auto& o, const auto& v) { return store(o.contestClass, v); }},
        {QStringLiteral("--date"), [](auto& o, const auto& v) { return store(o.date, v); }},
        {QStringLiteral("--xlsx"), [](auto& o, const auto& v) { return store(o.xlsxPath, v); }},
        {QStringLiteral("--seed"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             o.seed = wholeNumber(v, 0);
             if (!o.seed)
                 return QStringLiteral("--seed: \"%1\" is not a whole number.").arg(v);
             return std::nullopt;
         }},
        {QStringLiteral("--budget"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             const std::optional<quint64> budget = wholeNumber(v, 1);
             if (!budget || *budget > 1'000'000'000'000ULL)
                 return QStringLiteral("--budget: \"%1\" is not a number of evaluations from 1 "
                                       "to 1000000000000.")
                     .arg(v);
             o.budget = static_cast<long long>(*budget);
             return std::nullopt;
         }},
        {QStringLiteral("--zone-mode"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             if (!ZoneModeText::fromOption(v))
                 return QStringLiteral("--zone-mode: expected none, loose or strict, not \"%1\".")
                     .arg(v);
             o.zoneMode = v.trimmed().toLower();
             return std::nullopt;
         }},
        {QStringLiteral("--sheets"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             const QStringList sheets = commaList(v);
             for (const QString& sheet : sheets)
                 if (!GenerateOptions::sheetNames().contains(sheet))
                     return QStringLiteral("--sheets: unknown sheet \"%1\" (known: %2).")
                         .arg(sheet, GenerateOptions::sheetNames().join(QLatin1Char(',')));
             o.sheets = sheets;
             return std::nullopt;
         }},
        {QStringLiteral("--pdf"), [](auto& o, const auto& v) { return store(o.pdfPath, v); }},
        {QStringLiteral("--print"),
         [](GenerateOptions& o, const QString& v) -> std::optional<QString> {
             const QStringList printouts = commaList(v);
             if (printouts.isEmpty())
                 return QStringLiteral("--print: name at least one of %1.")
                     .arg(GenerateOptions::printoutNames().join(QLatin1Char(',')));
             for (const QString& printout : printouts)
                 if (!GenerateOptions::printoutNames().contains(printout))
                     return QStringLiteral("--print: unknown printout \"%1\" (known: %2).")
                         .arg(printout, GenerateOptions::printoutNames().join(QLatin1Char(',')));
             o.printouts = printouts;
             return std::nullopt;
         }},
    };
    return flags;
}

const std::map<QString, SwitchSetter>& switchFlags() {
    static const std::map<QString, SwitchSetter> flags = {
        {QStringLiteral("--raise-heats"), [](GenerateOptions& o) { o.raiseHeats = true; }},
        {QStringLiteral("--json"), [](GenerateOptions& o) { o.json = true; }},
        {QStringLiteral("--round-cards"), [](GenerateOptions& o) { o.roundCards = true; }},
        {QStringLiteral("--heat-cards"), [](GenerateOptions& o) { o.heatCards = true; }},
        {QStringLiteral("--freq-ch"), [](GenerateOptions& o) { o.frequencyInNames = true; }},
        {QStringLiteral("--no-freq-ch"), [](GenerateOptions& o) { o.frequencyInNames = false; }},
        {QStringLiteral("--fairness"), [](GenerateOptions& o) { o.fairness = true; }},
        {QStringLiteral("--balanced"), [](GenerateOptions& o) { o.balanced = true; }},
        {QStringLiteral("--help"), [](GenerateOptions& o) { o.helpWanted = true; }},
        {QStringLiteral("-h"), [](GenerateOptions& o) { o.helpWanted = true; }},
    };
    return flags;
}

} // namespace

QStringList GenerateOptions::sheetNames() {
    return {QStringLiteral("rounds"), QStringLiteral("all"), QStringLiteral("scores"),
            QStringLiteral("heats")};
}

QStringList GenerateOptions::printoutNames() {
    return {QStringLiteral("rounds"),  QStringLiteral("cards"),   QStringLiteral("heatcards"),
            QStringLiteral("report"),  QStringLiteral("pilots"),  QStringLiteral("numbers"),
            QStringLiteral("callup"),  QStringLiteral("timekeepers")};
}

std::variant<GenerateOptions, QString> GenerateOptions::parse(const QStringList& arguments) {
    GenerateOptions options;
    bool haveRoster = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")) {
            if (haveRoster)
                return QStringLiteral("Only one roster file can be given (\"%1\" and \"%2\").")
                    .arg(options.rosterPath, argument);
            options.rosterPath = argument;
            haveRoster = true;
            continue;
        }
        if (const auto found = switchFlags().find(argument); found != switchFlags().end()) {
            found->second(options);
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString flag = equals < 0 ? argument : argument.left(equals);
        const auto found = valueFlags().find(flag);
        if (found == valueFlags().end())
            return QStringLiteral("Unknown option \"%1\".").arg(argument);
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QStringLiteral("--"))) {
            value = arguments[++i];
        } else {
            return QStringLiteral("Option %1 needs a value.").arg(flag);
        }
        if (const std::optional<QString> problem = found->second(options, value))
            return *problem;
    }
    if (!options.balanced && (options.seed || options.budget))
        return QStringLiteral("--seed and --budget steer the balanced draw: add --balanced.");
    if (!haveRoster && !options.helpWanted)
        return QStringLiteral("No roster file given.");
    if (options.printouts && !options.pdfPath)
        return QStringLiteral("--print needs --pdf FILE to print into.");
    return options;
}

} // namespace rostrix
