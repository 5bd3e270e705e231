#pragma once

#include "core/MessageBoxService.h"
#include "options/OptionsDialogModel.h"
#include "options/widgets/QtFolderPicker.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabBar;

namespace rostrix {

// The settings dialog ("Options"): a thin window over OptionsDialogModel.
// Every control carries its control name as object name; every event goes
// to the model and the model's state is shown again afterwards. Escape and
// the window's close button act as Cancel.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Without a folder picker the platform's folder chooser is used.
    OptionsDialog(const QString& configurationPath, MessageBoxService& messageBoxes,
                  FolderPicker* folderPicker = nullptr, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    OptionsDialogModel& model() { return *m_model; }

    // Copies the model's state into the controls.
    void refresh();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFrequencyFrame();
    QWidget* buildMiscFrame();
    QGroupBox* buildRulesGroup(QWidget* parent);
    QWidget* buildContestFrame();
    QWidget* buildFileFrame();
    QWidget* buildExcelFrame();
    QWidget* buildButtons();
    void connectControls();
    void showFrequencies();
    // Shows the frequency list in one of its two list boxes, the entries the
    // predicate picks selected.
    void showFrequencyList(QListWidget* list, const QList<FrequencyEntry>& entries,
                           bool (*selected)(const FrequencyEntry&));
    // Runs a model event, then shows the resulting state (closing the
    // dialog once the model says so).
    void runEvent(const std::function<void()>& action);
    bool iterationKeyDropped(const QKeyEvent& key) const;

    QtFolderPicker m_qtFolderPicker;
    std::unique_ptr<OptionsDialogModel> m_model;

    QTabBar* m_tabs = nullptr;
    std::array<QGroupBox*, OptionsDialogState::TabCount> m_frames{};
    QPlainTextEdit* m_frequencyHelp = nullptr;
    QLineEdit* m_newFrequency = nullptr;
    QPushButton* m_add = nullptr;
    QListWidget* m_frequencies = nullptr;
    QListWidget* m_shared = nullptr;
    QCheckBox* m_wideLayout = nullptr;
    QLineEdit* m_maxIterations = nullptr;
    QSlider* m_zoneSlider = nullptr;
    QLabel* m_zoneLabel = nullptr;
    QSpinBox* m_rest = nullptr;
    QCheckBox* m_timekeepers = nullptr;
    QCheckBox* m_teamTimekeepers = nullptr;
    QSpinBox* m_channelSpacing = nullptr;
    QCheckBox* m_fairPlaces = nullptr;
    QPlainTextEdit* m_contestHelp = nullptr;
    std::array<QLineEdit*, OptionsDialogState::ContestBoxCount> m_contest{};
    std::array<QLineEdit*, OptionsDialogState::FileBoxCount> m_files{};
    std::array<QPushButton*, OptionsDialogState::FolderBoxCount> m_browse{};
    QCheckBox* m_useMatrixFolder = nullptr;
    std::array<QCheckBox*, OptionsDialogState::ExcelCheckCount> m_excel{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};

} // namespace rostrix
