#pragma once

#include "results/ScoringSettingsModel.h"
#include "results/widgets/ProblemLabel.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QComboBox;
class QLabel;
class QLineEdit;

namespace rostrix {

// "Scoring Settings…": the class (a preset fills every number, each of
// which may be changed), the discards, normalisation and teams. OK takes
// them as one change; a wrong field is named and the dialog stays open.
class ScoringSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ScoringSettingsDialog(ScoringSettingsModel& model, QWidget* parent = nullptr);

    void accept() override;

private:
    QLineEdit* addField(QFormLayout* form, const QString& label, const QString& name);
    QCheckBox* addCheck(QFormLayout* form, const QString& label, const QString& name);
    void show(const ScoringSettingsForm& form);
    ScoringSettingsForm typed() const;
    void enableParts();

    ScoringSettingsModel& m_model;
    QComboBox* m_preset = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_timed = nullptr;
    QLineEdit* m_flights = nullptr;
    QLineEdit* m_bestFlights = nullptr;
    QLineEdit* m_workingTime = nullptr;
    QLineEdit* m_flightCap = nullptr;
    QLineEdit* m_pointsPerSecond = nullptr;
    QComboBox* m_landing = nullptr;
    QLineEdit* m_landingTable = nullptr;
    QCheckBox* m_height = nullptr;
    QLineEdit* m_heightRate = nullptr;
    QLineEdit* m_heightThreshold = nullptr;
    QLineEdit* m_heightRateAbove = nullptr;
    QCheckBox* m_breakTies = nullptr;
    QLineEdit* m_discards = nullptr;
    QCheckBox* m_normalise = nullptr;
    QCheckBox* m_teams = nullptr;
    QLineEdit* m_teamSize = nullptr;
    ProblemLabel* m_problem = nullptr;
};

} // namespace rostrix
