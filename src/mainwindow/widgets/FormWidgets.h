#pragma once

#include "display/RoundGrid.h"
#include "mainwindow/MainFormState.h"

#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace rostrix {

class MeetingsPage;
class PanelSplitters;
class PilotListWidget;
class PilotSearchBox;
class RoundGridWidget;
class WideLayoutModel;
class SpinnerButtons;

// The controls of the main window's central area, each named after its
// control (objectName), placed in panels that carry their tag as the
// dynamic property "tag". The panels sit between two splitters, placed by
// the layout model (arrange()), so they follow the window's size; the
// controls' own sizes set the smallest size of the window. show() copies a
// form state into the controls.
class FormWidgets {
public:
    // Row of the Generate panel's grid that holds the command row; the
    // row above it is free at the right for a small extra command.
    static constexpr int GenerateCommandRow = 4;

    explicit FormWidgets(QWidget* central);
    ~FormWidgets();

    // Puts the panels into the cells of the layout in force.
    void arrange(const WideLayoutModel& layout);

    // Adds a further command button to a panel's row of commands: beside
    // Generate! ("GENERATE"), below the file commands ("BUTTON") or beside
    // Add New / Replace / Clear Entry ("ADDEDIT"). The button is found by
    // button() and control() like the built-in ones; its state is its
    // owner's to show. nullptr for a panel without a command row.
    QPushButton* addCommandButton(const QString& panelTag, const QString& name,
                                  const QString& text);

    // Puts the panels' controls into the Tab order a director works in:
    // roster, edit panel, contest details, contest size, Generate! and
    // Balance, the output, then the file commands. Controls added since the
    // last call (round grids, further commands) join it; nothing is done
    // when the controls are those already in order.
    void orderTabChain();
    // The controls in the Tab order orderTabChain() gives them.
    QList<QWidget*> tabChain() const;

    // Copies the state into the widgets without raising their signals;
    // `drawn` while the contest has a draw (its grids' rows want room).
    void show(const MainFormState& state, bool drawn, int twipsPerPixel);

    QWidget* central() const { return m_central; }
    // The splitters between the roster, the edit panels and the output.
    PanelSplitters& splitters() const { return *m_splitters; }
    QGroupBox* panel(const QString& tag) const { return m_panels.value(tag); }
    QPushButton* button(const QString& name) const { return m_buttons.value(name); }
    QWidget* control(const QString& name) const;

    PilotSearchBox* txtPilotSearch = nullptr;
    PilotListWidget* lstPilots = nullptr;
    QLabel* lbllstPilots = nullptr;
    QLabel* lblMatrix = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFreq = nullptr;
    QComboBox* comboFreq = nullptr;
    QComboBox* comboZone = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* txtZone = nullptr;
    QLineEdit* txtRounds = nullptr;
    QLineEdit* txtHeats = nullptr;
    QLineEdit* txtContestants = nullptr;
    SpinnerButtons* UpDown2 = nullptr;
    SpinnerButtons* UpDown3 = nullptr;
    SpinnerButtons* UpDown4 = nullptr;
    std::array<QLineEdit*, 4> txtContestInfo{};
    std::array<QLineEdit*, 3> txtFileIO{};
    // Balance beside Generate!, and the strip under the output that shows
    // long work's progress with its Cancel (hidden while nothing runs).
    QPushButton* cmdBalance = nullptr;
    QWidget* fraProgress = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* prgBalance = nullptr;
    QPushButton* cmdCancelBalance = nullptr;
    QTabBar* tbsMain = nullptr;
    QStackedWidget* frames = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    // Round grids, grids[r - 1] for round r.
    std::vector<RoundGridWidget*> grids;
    // The Meetings tab's page, the frame after the last round's grid.
    MeetingsPage* meetingsPage = nullptr;

private:
    QGroupBox* addPanel(const QString& tag, const QString& caption);
    QPushButton* addButton(const QString& name, QWidget* parent);
    void buildPilotsPanel();
    void buildAddEditPanel();
    void buildZonePanel();
    void buildGeneratePanel();
    void buildContestPanel();
    void buildButtonPanel();
    void buildOutputPanel();
    void buildProgressStrip(QWidget* output, QBoxLayout* box);

    void showButtons(const MainFormState& state);
    void showTabs(const RoundTabsState& tabs, int twipsPerPixel);

    QWidget* m_central;
    std::unique_ptr<PanelSplitters> m_splitters;
    QMap<QString, QGroupBox*> m_panels;
    // Each panel's row of commands, where addCommandButton() puts new ones.
    QMap<QString, QBoxLayout*> m_commandRows;
    QMap<QString, QPushButton*> m_buttons;
    QList<QWidget*> m_tabChain;
    // The grids as last shown, so unchanged grids are not redrawn.
    std::vector<RoundGrid> m_shownGrids;
    // The info log and its caret as last shown.
    QString m_shownInfo;
    int m_shownInfoCaret = -1;
};

} // namespace rostrix
