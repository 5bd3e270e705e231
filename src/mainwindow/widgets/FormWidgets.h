#pragma once

#include "display/RoundGrid.h"
#include "mainwindow/MainFormState.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace rostrix {

class RoundGridWidget;
class SpinnerButtons;

// The controls of the main window's central area, each named after its
// control (objectName), placed in panels that carry their tag as the
// dynamic property "tag". show() copies a form state into them.
class FormWidgets {
public:
    // Pixels the designed panel places lie lower than the central area,
    // whose top is already below the menu and the toolbar.
    static constexpr int DesignTopOffset = 24;

    explicit FormWidgets(QWidget* central);

    // Copies the state into the widgets without raising their signals.
    void show(const MainFormState& state, int twipsPerPixel);

    QWidget* central() const { return m_central; }
    QGroupBox* panel(const QString& tag) const { return m_panels.value(tag); }
    QPushButton* button(const QString& name) const { return m_buttons.value(name); }
    QWidget* control(const QString& name) const;

    QListWidget* lstPilots = nullptr;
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
    QTabBar* tbsMain = nullptr;
    QStackedWidget* frames = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    // Round grids, grids[r - 1] for round r.
    std::vector<RoundGridWidget*> grids;

private:
    QGroupBox* addPanel(const QString& tag, const QString& caption, const QRect& place);
    QPushButton* addButton(const QString& name, QWidget* parent);
    void buildPilotsPanel();
    void buildAddEditPanel();
    void buildZonePanel();
    void buildGeneratePanel();
    void buildContestPanel();
    void buildButtonPanel();
    void buildOutputPanel();

    void showButtons(const MainFormState& state);
    void showTabs(const RoundTabsState& tabs, int twipsPerPixel);

    QWidget* m_central;
    QMap<QString, QGroupBox*> m_panels;
    QMap<QString, QPushButton*> m_buttons;
    // The grids as last shown, so unchanged grids are not redrawn.
    std::vector<RoundGrid> m_shownGrids;
    // The info log and its caret as last shown.
    QString m_shownInfo;
    int m_shownInfoCaret = -1;
};

} // namespace rostrix
