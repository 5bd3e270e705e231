#pragma once

#include "options/NoFlyFrequencyList.h"
#include "storage/ConfigurationKeys.h"

#include <QString>
#include <array>

namespace rostrix {

// The object name of one element of a control array: "txtOptionsFra3(1)".
inline QString optionsControlName(const QString& arrayName, int position) {
    return arrayName + QLatin1Char('(') + QString::number(position) + QLatin1Char(')');
}

// One frame of the tab strip; only the selected tab's frame is shown.
struct OptionsFrame {
    bool visible = false;
    bool enabled = false;

    bool operator==(const OptionsFrame&) const = default;
};

// A text box of a control array; its tag is the configuration key it shows.
struct OptionsTaggedText {
    ConfigKey tag = ConfigKey::ContestName;
    QString text;
    bool enabled = true;

    bool operator==(const OptionsTaggedText&) const = default;
};

// A check box of a control array; its tag is the configuration key it shows.
struct OptionsTaggedCheck {
    ConfigKey tag = ConfigKey::RoundSheets;
    bool checked = false;

    bool operator==(const OptionsTaggedCheck&) const = default;
};

// The state of every control of the settings dialog as plain data. The
// model changes it; the Qt dialog shows it.
struct OptionsDialogState {
    static constexpr int TabCount = 5;
    static constexpr int ContestBoxCount = 3;
    static constexpr int FileBoxCount = 3;
    static constexpr int FolderBoxCount = 2; // file boxes 0 and 1 hold folders
    static constexpr int ExcelCheckCount = 6;

    // tbsOptions and the frames fraOptions(0..4).
    int selectedTab = 0;
    std::array<OptionsFrame, TabCount> fraOptions{};

    // No-Fly-Freq tab.
    QString txtFra1;
    QString txtNewFreq;
    NoFlyFrequencyList lstOptionNoFlyFreq;
    // Stored shared frequencies that are not in the list: kept as they are.
    QStringList sharedNotListed;
    // The file held a shared list: saving writes it back even when emptied.
    bool sharedListStored = false;

    // Misc. tab.
    bool chkWideLayout = false;
    QString txtMaxItterations;
    int sldOptionsZone = 0;
    QString lblOptionsZone;
    // The "Rules" group of the Misc. tab: the rules of the field Generate!
    // draws by. Team timekeepers imply timekeepers.
    int spnRest = 0;
    bool chkTimekeepers = false;
    bool chkTeamTimekeepers = false;
    int spnChannelSpacing = 1;
    bool chkFairPlaces = false;
    // The file held a rules section: saving writes it back even when every
    // rule is off.
    bool rulesStored = false;

    // Contest tab: director's name, contest name, class.
    QString txtFra2;
    std::array<OptionsTaggedText, ContestBoxCount> txtOptionsFra2{{
        {ConfigKey::DirectorName, {}, true},
        {ConfigKey::ContestName, {}, true},
        {ConfigKey::ContestClass, {}, true},
    }};

    // I/O tab: matrix folder, pilot folder, default pilot file name, the
    // two browse buttons Command1(0..1) and "Use the Matrix Folder".
    std::array<OptionsTaggedText, FileBoxCount> txtOptionsFra3{{
        {ConfigKey::MatrixFolder, {}, true},
        {ConfigKey::PilotFolder, {}, true},
        {ConfigKey::PilotFileName, {}, true},
    }};
    std::array<bool, FolderBoxCount> command1Enabled{true, true};
    bool chkUseForPilotFolder = false;

    // MS Excel Export tab.
    std::array<OptionsTaggedCheck, ExcelCheckCount> chkExcelConfig{{
        {ConfigKey::RoundSheets, false},
        {ConfigKey::AllRoundsSheet, false},
        {ConfigKey::ScoreSheet, false},
        {ConfigKey::HeatSheet, false},
        {ConfigKey::FrequencyInNames, false},
        {ConfigKey::ShowWorkbook, false},
    }};

    // Set by OK and Cancel: the window closes.
    bool closed = false;

    bool operator==(const OptionsDialogState&) const = default;
};

} // namespace rostrix
