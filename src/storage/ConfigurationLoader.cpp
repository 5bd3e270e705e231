#include "storage/ConfigurationLoader.h"

#include "core/FrequencyRule.h"
#include "storage/ConfigurationKeys.h"
#include "storage/ConfigurationValue.h"

#include <QDir>
#include <algorithm>
#include <set>

namespace rostrix {

namespace {

constexpr int MaxIterationLimit = 32767;

QString problem(ConfigKey id, int position, const QString& value, const QString& reason,
                const QString& consequence) {
    return QStringLiteral("Configuration file: ") + ConfigurationKeys::displayName(id, position) +
           QStringLiteral(" = \"") + value + QStringLiteral("\" ") + reason + QStringLiteral("; ") +
           consequence;
}

QString defaultUsed(ConfigKey id) {
    return QStringLiteral("\"") + ConfigurationKeys::readerDefault(id) + QStringLiteral("\" used.");
}

// A list count: a whole number from 0 to 32767, else the default with a problem.
int readCount(const IniDocument& document, ConfigKey id, QStringList& problems) {
    const QString text = ConfigurationKeys::read(document, id);
    const std::optional<qint16> count = ConfigurationValue::toInt16(text);
    if (count && *count >= 0)
        return *count;
    problems.append(problem(id, 0, text, QStringLiteral("is not a whole number from 0 to 32767"),
                            defaultUsed(id)));
    return ConfigurationValue::toInt16(ConfigurationKeys::readerDefault(id)).value_or(0);
}

// A number whose whole part decides a Boolean ("0" is false), as the layout
// and first-run settings are read.
std::optional<bool> readWholePartFlag(const IniDocument& document, ConfigKey id,
                                      const QString& consequence, QStringList& problems) {
    const QString text = ConfigurationKeys::read(document, id);
    if (const std::optional<QString> whole = ConfigurationValue::wholePartText(text))
        return *whole != QStringLiteral("0");
    problems.append(problem(id, 0, text, QStringLiteral("is not a number"), consequence));
    return std::nullopt;
}

bool readBoolean(const IniDocument& document, ConfigKey id, QStringList& problems) {
    const QString text = ConfigurationKeys::read(document, id);
    if (const std::optional<bool> value = ConfigurationValue::toBoolean(text))
        return *value;
    problems.append(
        problem(id, 0, text, QStringLiteral("is not a number, True or False"), defaultUsed(id)));
    return ConfigurationValue::toBoolean(ConfigurationKeys::readerDefault(id)).value_or(false);
}

QString unmatchable() {
    return QStringLiteral("no pilot can fly on it, so pilots on the frequency meant are "
                          "removed at Generate; correct it under Options (F3).");
}

QStringList readFrequencyList(const IniDocument& document, QStringList& problems) {
    const int count = readCount(document, ConfigKey::FrequencyCount, problems);
    QStringList list;
    list.reserve(count);
    for (int i = 1; i <= count; ++i) {
        // A value that is not three characters stays in the list, where the
        // no-fly positions count it and Options shows it to be corrected,
        // but it is named: no pilot's frequency can ever match it.
        const std::optional<QString> stored =
            ConfigurationKeys::stored(document, ConfigKey::FrequencyItem, i);
        const QString text = ConfigurationKeys::read(document, ConfigKey::FrequencyItem, i);
        if (!stored)
            problems.append(QStringLiteral("Configuration file: ") +
                            ConfigurationKeys::displayName(ConfigKey::FrequencyItem, i) +
                            QStringLiteral(" is missing; \"") + text +
                            QStringLiteral("\" is listed in its place; ") + unmatchable());
        else if (!FrequencyRule::isWellFormed(text))
            problems.append(problem(ConfigKey::FrequencyItem, i, text,
                                    QStringLiteral("is not a frequency of three characters"),
                                    unmatchable()));
        list.append(text);
    }
    ConfigurationLoader::sortFrequencies(list);
    return list;
}

// Removes the no-fly positions from the sorted list. Every stored position
// refers to the list as it stands before any removal, so the valid ones are
// collected first and removed from the highest down; a position outside the
// list (or not a number) removes nothing and is reported.
void removeNoFly(const IniDocument& document, QStringList& list, QStringList& problems) {
    const int count = readCount(document, ConfigKey::NoFlyCount, problems);
    const qsizetype listSize = list.size();
    std::set<int, std::greater<>> positions;
    const QString range = QStringLiteral("is not a position in the frequency list (1 to ") +
                          QString::number(listSize) + QStringLiteral(")");
    const QString nothingRemoved = QStringLiteral("no frequency removed.");
    for (int i = count; i >= 1; --i) {
        const std::optional<QString> text =
            ConfigurationKeys::stored(document, ConfigKey::NoFlyItem, i);
        if (!text) {
            problems.append(QStringLiteral("Configuration file: ") +
                            ConfigurationKeys::displayName(ConfigKey::NoFlyItem, i) +
                            QStringLiteral(" is missing; ") + nothingRemoved);
            continue;
        }
        const std::optional<qint16> position = ConfigurationValue::toInt16(*text);
        if (!position || *position < 1 || *position > listSize) {
            problems.append(problem(ConfigKey::NoFlyItem, i, *text, range, nothingRemoved));
            continue;
        }
        positions.insert(*position);
    }
    for (const int position : positions)
        list.removeAt(position - 1);
}

// The shared list: every stored text of three characters; others are named
// and left out.
QStringList readSharedList(const IniDocument& document, QStringList& problems) {
    const int count = readCount(document, ConfigKey::SharedCount, problems);
    QStringList list;
    for (int i = 1; i <= count; ++i) {
        const QString text = ConfigurationKeys::read(document, ConfigKey::SharedItem, i);
        if (!FrequencyRule::isWellFormed(text)) {
            problems.append(problem(ConfigKey::SharedItem, i, text,
                                    QStringLiteral("is not a frequency of three characters"),
                                    QStringLiteral("it is not shared.")));
            continue;
        }
        list.append(text);
    }
    return list;
}

ExportChoices readExportChoices(const IniDocument& document, QStringList& problems) {
    ExportChoices choices;
    choices.roundSheets = readBoolean(document, ConfigKey::RoundSheets, problems);
    choices.allRoundsSheet = readBoolean(document, ConfigKey::AllRoundsSheet, problems);
    choices.scoreSheet = readBoolean(document, ConfigKey::ScoreSheet, problems);
    choices.heatSheet = readBoolean(document, ConfigKey::HeatSheet, problems);
    choices.frequencyInNames = readBoolean(document, ConfigKey::FrequencyInNames, problems);
    choices.showWorkbook = readBoolean(document, ConfigKey::ShowWorkbook, problems);
    return choices;
}

// A whole number from lowest to highest, else the key's default with a
// problem that names the range.
int readWholeNumberIn(const IniDocument& document, ConfigKey id, int lowest, int highest,
                      QStringList& problems) {
    const QString text = ConfigurationKeys::read(document, id);
    const std::optional<qint16> value = ConfigurationValue::toInt16(text);
    if (value && *value >= lowest && *value <= highest)
        return *value;
    problems.append(problem(id, 0, text,
                            QStringLiteral("is not a whole number from %1 to %2")
                                .arg(lowest)
                                .arg(highest),
                            defaultUsed(id)));
    return ConfigurationValue::toInt16(ConfigurationKeys::readerDefault(id)).value_or(0);
}

DrawRules readRules(const IniDocument& document, QStringList& problems) {
    DrawRules rules;
    rules.rest = readWholeNumberIn(document, ConfigKey::RulesRest, 0, DrawRules::LargestRest,
                                   problems);
    rules.timekeepers = readBoolean(document, ConfigKey::RulesTimekeepers, problems);
    rules.teamTimekeepers = readBoolean(document, ConfigKey::RulesTeamTimekeepers, problems);
    rules.channelSpacing = readWholeNumberIn(document, ConfigKey::RulesChannelSpacing, 1,
                                             DrawRules::LargestSpacing, problems);
    rules.fairPlaces = readBoolean(document, ConfigKey::RulesFairPlaces, problems);
    return rules;
}

} // namespace

bool ConfigurationLoader::frequencyLess(const QString& a, const QString& b) {
    const int caseless = a.compare(b, Qt::CaseInsensitive);
    return caseless != 0 ? caseless < 0 : a < b;
}

void ConfigurationLoader::sortFrequencies(QStringList& frequencies) {
    std::stable_sort(frequencies.begin(), frequencies.end(), frequencyLess);
}

QString ConfigurationLoader::folderWithSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

int ConfigurationLoader::iterationLimit(const IniDocument& document, QStringList* problems) {
    const ConfigKey id = ConfigKey::MaxIterations;
    const QString text = ConfigurationKeys::read(document, id);
    const std::optional<qint16> limit = ConfigurationValue::toInt16(text);
    if (limit && *limit >= 1)
        return *limit;
    if (problems)
        problems->append(problem(id, 0, text,
                                 QStringLiteral("is not a whole number from 1 to ") +
                                     QString::number(MaxIterationLimit),
                                 defaultUsed(id)));
    return ConfigurationValue::toInt16(ConfigurationKeys::readerDefault(id)).value_or(1);
}

namespace {

// A folder setting, the user's home folder when the file holds none.
QString readFolder(const IniDocument& document, ConfigKey id) {
    return ConfigurationKeys::stored(document, id)
        .value_or(ConfigurationLoader::folderWithSeparator(QDir::homePath()));
}

} // namespace

Settings ConfigurationLoader::read(const IniDocument& document, bool loadContestInfo) {
    Settings settings;
    settings.frequencies = readFrequencyList(document, settings.problems);
    removeNoFly(document, settings.frequencies, settings.problems);
    settings.sharedFrequencies = readSharedList(document, settings.problems);
    if (loadContestInfo) {
        ContestInfo contest;
        contest.name = ConfigurationKeys::read(document, ConfigKey::ContestName);
        contest.contestClass = ConfigurationKeys::read(document, ConfigKey::ContestClass);
        contest.director = ConfigurationKeys::read(document, ConfigKey::DirectorName);
        settings.contestDefaults = contest;
    }
    settings.matrixFolder = readFolder(document, ConfigKey::MatrixFolder);
    settings.pilotFolder = readFolder(document, ConfigKey::PilotFolder);
    settings.pilotFileName = readFolder(document, ConfigKey::PilotFileName);
    settings.wideLayout = readWholePartFlag(document, ConfigKey::WideScreen,
                                            defaultUsed(ConfigKey::WideScreen), settings.problems)
                              .value_or(false);
    settings.exportChoices = readExportChoices(document, settings.problems);
    settings.iterationLimit = iterationLimit(document, &settings.problems);
    settings.zoneMode =
        ZoneModeText::fromSetting(ConfigurationKeys::read(document, ConfigKey::ZoneMode));
    settings.rules = readRules(document, settings.problems);
    // A marker that does not convert still shows the program ran here
    // before: the folders already set are not overwritten by the first-run
    // defaults.
    const std::optional<bool> firstRunDone = readWholePartFlag(
        document, ConfigKey::FirstRunDone,
        QStringLiteral("the folder settings are kept as they are."), settings.problems);
    settings.firstRunDue = firstRunDone.has_value() && !*firstRunDone;
    return settings;
}

Settings ConfigurationLoader::read(const IniFile& file, bool loadContestInfo) {
    return read(file.snapshot(), loadContestInfo);
}

void ConfigurationLoader::writeFirstRunDefaults(const IniFile& file, const QString& programFolder,
                                                Settings& settings) {
    const QString folder = folderWithSeparator(programFolder);
    settings.matrixFolder = folder;
    settings.pilotFolder = folder;
    settings.pilotFileName = firstRunPilotFileName();
    const QList<ConfigurationWrite> writes = {
        {ConfigKey::MatrixFolder, folder},
        {ConfigKey::PilotFolder, folder},
        {ConfigKey::PilotFileName, firstRunPilotFileName()},
        {ConfigKey::FirstRunDone, QStringLiteral("1")},
    };
    if (const std::optional<FileError> error = ConfigurationKeys::write(file, writes)) {
        settings.problems.append(error->textFor(QStringLiteral("WriteFirstRunDefaults")));
        return;
    }
    settings.firstRunDefaultsWritten = true;
}

Settings ConfigurationLoader::load(const IniFile& file, bool loadContestInfo,
                                   const QString& programFolder, StatusSink* status) {
    Settings settings = read(file, loadContestInfo);
    if (settings.firstRunDue)
        writeFirstRunDefaults(file, programFolder, settings);
    if (status && !settings.problems.isEmpty())
        status->setStatus(problemsText(settings));
    return settings;
}

QString ConfigurationLoader::problemsText(const Settings& settings) {
    return settings.problems.join(QStringLiteral(" | "));
}

} // namespace rostrix
