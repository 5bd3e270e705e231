#pragma once

#include "storage/IniDocument.h"
#include "storage/IniFile.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace rostrix {

// Every setting of the configuration file.
enum class ConfigKey {
    FrequencyCount, // freq_list / entries
    FrequencyItem,  // freq_list / "1" .. n
    NoFlyCount,     // NOFLY_FREQ / entries
    NoFlyItem,      // NOFLY_FREQ / "1" .. m: 1-based positions in the frequency list
    ContestName,
    ContestClass,
    DirectorName,
    MatrixFolder,
    PilotFolder,
    PilotFileName,
    WideScreen,
    MaxIterations,
    FirstRunDone,
    ZoneMode,
    RoundSheets,
    AllRoundsSheet,
    ScoreSheet,
    HeatSheet,
    FrequencyInNames,
    ShowWorkbook,
    PaperName,       // PAGE_SETUP / PAPER: the paper's name, "A4"
    PaperSize,       // PAGE_SETUP / SIZE: upright width x height in mm, "210x297"
    PageOrientation, // PAGE_SETUP / ORIENTATION: "Portrait" or "Landscape"
    PageMargins,     // PAGE_SETUP / MARGINS: left,top,right,bottom in mm
    WindowLeft,      // WINDOW / LEFT: the main window's place and size, kept on close
    WindowTop,
    WindowWidth,
    WindowHeight,
    WindowMaximized,
    RosterWidth,     // WINDOW / ROSTER_WIDTH: the splitter beside the roster, 0 = its own width
    UpperHeight,     // WINDOW / UPPER_HEIGHT: the splitter over the output, 0 = its own height
    RecentFile,      // RECENT_FILES / "1" .. "4": the rosters last opened or saved
    SharedCount, // SHARED_FREQ / entries
    SharedItem,  // SHARED_FREQ / "1" .. k: frequencies whose pilots never conflict
    RulesRest,            // RULES / REST: heats between two flights of a pilot, 0 = off
    RulesTimekeepers,     // RULES / TIMEKEEPERS
    RulesTeamTimekeepers, // RULES / TEAM_TIMEKEEPERS: timekeepers from the pilot's zone
    RulesChannelSpacing,  // RULES / CHANNEL_SPACING: 1 = only equal frequencies conflict
    RulesFairPlaces,      // RULES / FAIR_PLACES
};

// One row of the key table. readerDefault is what the configuration loader
// (and, for MAXI, the generation) asks for when the key is absent;
// optionsDefault is what the settings dialog asks for.
struct ConfigurationKey {
    ConfigKey id;
    QStringView section;
    QStringView key; // empty for numbered keys: the key is the position "1", "2", ...
    QStringView readerDefault;
    QStringView optionsDefault;

    bool isNumbered() const { return key.isEmpty(); }
};

// One setting to store: the key, its position for numbered keys, the text.
struct ConfigurationWrite {
    ConfigKey id;
    QString value;
    int position = 0;
};

// The one key table: every reader and writer of the configuration goes
// through it, so no section, key or default is spelled anywhere else.
class ConfigurationKeys {
public:
    static constexpr std::array<ConfigurationKey, 39> Table = {{
        {ConfigKey::FrequencyCount, u"freq_list", u"entries", u"0", u"0"},
        {ConfigKey::FrequencyItem, u"freq_list", u"", u"0", u"0"},
        {ConfigKey::NoFlyCount, u"NOFLY_FREQ", u"entries", u"0", u"0"},
        {ConfigKey::NoFlyItem, u"NOFLY_FREQ", u"", u"0", u"0"},
        {ConfigKey::ContestName, u"DEFAULT", u"CONTEST", u"", u"0"},
        {ConfigKey::ContestClass, u"DEFAULT", u"CLASS", u"", u"0"},
        {ConfigKey::DirectorName, u"DEFAULT", u"CD_NAME", u"", u"0"},
        {ConfigKey::MatrixFolder, u"FILE_IO", u"M_PATH", u"C:\\", u"0"},
        {ConfigKey::PilotFolder, u"FILE_IO", u"P_PATH", u"C:\\", u"0"},
        {ConfigKey::PilotFileName, u"FILE_IO", u"FILENAME", u"C:\\", u"0"},
        {ConfigKey::WideScreen, u"PROGRAM", u"WIDESCREEN", u"0", u"0"},
        {ConfigKey::MaxIterations, u"PROGRAM", u"MAXI", u"200", u"200"},
        {ConfigKey::FirstRunDone, u"PROGRAM", u"CONFIG", u"0", u"0"},
        {ConfigKey::ZoneMode, u"ZONE", u"USE", u"None", u"None"},
        {ConfigKey::RoundSheets, u"MS_EXCEL", u"RC_MULTI", u"1", u"1"},
        {ConfigKey::AllRoundsSheet, u"MS_EXCEL", u"RC_ONE", u"1", u"1"},
        {ConfigKey::ScoreSheet, u"MS_EXCEL", u"SORE_SHEET", u"1", u"1"},
        {ConfigKey::HeatSheet, u"MS_EXCEL", u"HEAT_SHEET", u"1", u"1"},
        {ConfigKey::FrequencyInNames, u"MS_EXCEL", u"FREQ_CH", u"1", u"1"},
        {ConfigKey::ShowWorkbook, u"MS_EXCEL", u"SHOW_EXCEL", u"1", u"1"},
        {ConfigKey::PaperName, u"PAGE_SETUP", u"PAPER", u"A4", u"A4"},
        {ConfigKey::PaperSize, u"PAGE_SETUP", u"SIZE", u"210x297", u"210x297"},
        {ConfigKey::PageOrientation, u"PAGE_SETUP", u"ORIENTATION", u"Portrait", u"Portrait"},
        {ConfigKey::PageMargins, u"PAGE_SETUP", u"MARGINS", u"15,15,15,15", u"15,15,15,15"},
        {ConfigKey::WindowLeft, u"WINDOW", u"LEFT", u"", u""},
        {ConfigKey::WindowTop, u"WINDOW", u"TOP", u"", u""},
        {ConfigKey::WindowWidth, u"WINDOW", u"WIDTH", u"", u""},
        {ConfigKey::WindowHeight, u"WINDOW", u"HEIGHT", u"", u""},
        {ConfigKey::WindowMaximized, u"WINDOW", u"MAXIMIZED", u"0", u"0"},
        {ConfigKey::RosterWidth, u"WINDOW", u"ROSTER_WIDTH", u"0", u"0"},
        {ConfigKey::UpperHeight, u"WINDOW", u"UPPER_HEIGHT", u"0", u"0"},
        {ConfigKey::RecentFile, u"RECENT_FILES", u"", u"", u""},
        {ConfigKey::SharedCount, u"SHARED_FREQ", u"entries", u"0", u"0"},
        {ConfigKey::SharedItem, u"SHARED_FREQ", u"", u"", u""},
        {ConfigKey::RulesRest, u"RULES", u"REST", u"0", u"0"},
        {ConfigKey::RulesTimekeepers, u"RULES", u"TIMEKEEPERS", u"0", u"0"},
        {ConfigKey::RulesTeamTimekeepers, u"RULES", u"TEAM_TIMEKEEPERS", u"0", u"0"},
        {ConfigKey::RulesChannelSpacing, u"RULES", u"CHANNEL_SPACING", u"1", u"1"},
        {ConfigKey::RulesFairPlaces, u"RULES", u"FAIR_PLACES", u"0", u"0"},
    }};

    static const ConfigurationKey& row(ConfigKey id);

    static QString section(ConfigKey id) { return row(id).section.toString(); }
    // The key name; for numbered keys the position as decimal text.
    static QString key(ConfigKey id, int position = 0);
    static QString readerDefault(ConfigKey id) { return row(id).readerDefault.toString(); }
    static QString optionsDefault(ConfigKey id) { return row(id).optionsDefault.toString(); }
    // "SECTION/key", the way status messages name a setting.
    static QString displayName(ConfigKey id, int position = 0);

    // Reads with the reader's default (the value cut to 254 characters).
    static QString read(const IniDocument& document, ConfigKey id, int position = 0);
    // The stored value, or nothing when the key is absent.
    static std::optional<QString> stored(const IniDocument& document, ConfigKey id,
                                         int position = 0);
    static std::optional<FileError> write(const IniFile& file, ConfigKey id, const QString& value,
                                          int position = 0);
    // Stores the settings in order with one rewrite of the file.
    static std::optional<FileError> write(const IniFile& file,
                                          const QList<ConfigurationWrite>& writes);
};

} // namespace rostrix
