#pragma once

#include "core/ContestInfo.h"
#include "core/ExportChoices.h"
#include "core/StatusSink.h"
#include "display/RoundGrid.h"
#include "storage/Settings.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

namespace rostrix {

// A text box, label or button: its text or caption and whether it can be
// used and is shown. selectionStart/selectionLength describe the selected
// part of an editable text.
struct ControlState {
    QString text;
    bool enabled = true;
    bool visible = true;
    int selectionStart = 0;
    int selectionLength = 0;

    bool operator==(const ControlState&) const = default;
};

// A list box: its entries and the selected position (-1 for none).
struct ListState {
    QStringList items;
    int selected = -1;
    bool enabled = true;
    bool visible = true;

    bool hasSelection() const { return selected >= 0 && selected < items.size(); }
    QString selectedText() const { return hasSelection() ? items[selected] : QString(); }
    bool operator==(const ListState&) const = default;
};

// A drop-down picker: its entries, the selected position (-1 for none) and
// the text it shows while nothing is selected.
struct ComboState {
    QStringList items;
    int selected = -1;
    QString text;
    bool enabled = true;
    bool visible = true;

    bool hasSelection() const { return selected >= 0 && selected < items.size(); }
    QString selectedText() const { return hasSelection() ? items[selected] : QString(); }
    // What the picker shows: the selected entry, otherwise its own text.
    QString shownText() const { return hasSelection() ? items[selected] : text; }
    bool operator==(const ComboState&) const = default;
};

// One panel (frame) of the main window, found by its tag.
struct PanelState {
    QString tag;
    QString caption;
    bool visible = true;

    bool operator==(const PanelState&) const = default;
};

// A menu item: the window builds its menus from these states by name.
struct MenuItemState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    // A caption set at run time (the recent files); empty: the item's own.
    QString caption;

    bool operator==(const MenuItemState&) const = default;
};

// The name of element `position` of a control array, e.g. "txtContestInfo(3)";
// the window's widgets carry these as their object names.
inline QString controlArrayName(const QString& arrayName, int position) {
    return arrayName + QLatin1Char('(') + QString::number(position) + QLatin1Char(')');
}

// The state of every control of the main window and the contest state the
// window owns, as plain data. The concern classes change it; the Qt window
// shows it. Control names are those of the window's widgets.
struct MainFormState : public StatusSink {
    MainFormState();

    // StatusSink: the status line and the info log.
    void setStatus(const QString& text) override;
    QString infoText() const override { return txtInfo.text; }
    void setInfoText(const QString& text) override;
    void showInfoEnd() override;
    // The texts the four contest information boxes start with.
    static ContestInfo initialContestTexts();
    // The contest information boxes show these texts (the document's).
    void showContestTexts(const ContestInfo& texts);
    // Long work (the placement search) hands control to the window here.
    void processEvents() override {
        if (eventPump)
            eventPump();
    }

    // Set by the window: shows the status line and handles pending events.
    std::function<void()> eventPump;

    QString caption;
    // The files of the roster and of the contest in the window (as loaded,
    // opened or last saved); empty while there is none.
    QString rosterFile;
    QString contestFile;
    // Where a file chooser starts: the folder of the roster's file, else of
    // the contest's, else settingsFolder. contestStartFolder looks at the
    // contest first.
    QString rosterStartFolder(const QString& settingsFolder) const;
    QString contestStartFolder(const QString& settingsFolder) const;
    // True once the window's load has shown it.
    bool windowShown = false;

    // Status line (first panel of sbStatusBar) and every text it was given.
    QString statusLine;
    QStringList statusHistory;
    // Caret position of the info log (length - 1 after showInfoEnd).
    int infoCaret = 0;

    // Roster: the list control's entries (the roster itself is the
    // contest document's).
    ListState lstPilots;
    // The search box above the list (RosterSearch): what it holds.
    ControlState txtPilotSearch;
    ControlState lbllstPilots;
    ControlState lblMatrix;

    // Add/edit panel.
    ControlState txtFirstName;
    ControlState txtLastName;
    ControlState txtFreq;
    ComboState comboFreq;
    ComboState comboZone;
    ControlState cmdAddPilot;
    ControlState cmdReplace;
    ControlState cmdClearEntry;

    // Zone panel.
    ControlState Label12;
    ControlState txtZone;
    ControlState cmdZoneOk;
    ControlState cmdZoneCancel;

    // The two panels sharing one place: tags "ADDEDIT" and "ZONE".
    QList<PanelState> Frame2;

    // Contest parameter fields and their spinners' values.
    ControlState txtRounds;
    ControlState txtHeats;
    ControlState txtContestants;
    int UpDown2 = 2;
    int UpDown3 = 2;
    int UpDown4 = 2;

    // Contest information (name, class, director, date) and file boxes
    // (matrix folder, pilot folder, default pilot file name).
    std::array<ControlState, 4> txtContestInfo;
    std::array<ControlState, 3> txtFileIO;

    // Command buttons.
    ControlState cmdImport;
    ControlState cmdSave;
    ControlState cmdNew;
    ControlState cmdExportExcel;
    ControlState cmdGenerate;
    ControlState cmdExit;

    // Info log and round tabs with their grids.
    ControlState txtInfo;
    RoundTabsState tbsMain;

    // Menu items by name (mnuViewHeatCard, mnuWideLayout, ...).
    QMap<QString, MenuItemState> menuItems;

    // The button Enter presses, the button Esc presses, the focused control.
    QString defaultButton;
    QString cancelButton;
    QString focusedControl;

    // Contest state.
    bool PilotListChanged = false;
    bool ExcelAvailable = true;
    qint16 HeatCount = 0;
    qint16 SlotsPerHeat = 0;

    // The settings in force: read from the configuration file at start-up
    // and again when Options closes (ConfigurationView does both), never by
    // a command on its own, so every command sees the same values.
    Settings settings;
    QString configurationFileName = QStringLiteral("rostrixv2.ini");

    // The panel with the given tag, or nullptr.
    PanelState* panel(const QString& tag);
    const PanelState* panel(const QString& tag) const;
    // The menu item with the given name; created enabled and visible when new.
    MenuItemState& menu(const QString& name) { return menuItems[name]; }
    MenuItemState menuState(const QString& name) const { return menuItems.value(name); }
};

} // namespace rostrix
