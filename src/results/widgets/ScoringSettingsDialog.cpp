/*
 * Edits the scoring settings as a ScoringSettingsForm of texts, flags and a landing index, which
 * show() writes into the widgets and typed() reads back. The dialog opens on the model's current
 * form. Choosing a preset passes the typed form and the preset name to
 * ScoringSettingsModel::withPreset and shows the result, so every number stays open to change.
 * enableParts greys out whatever the timed check, the landing mode and the height check make
 * irrelevant. On OK the model's apply checks the whole form. It either takes the form, which
 * closes the dialog, or returns a reason that stays on screen in the problem label.
 */
#include "results/widgets/ScoringSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rostrix {

ScoringSettingsDialog::ScoringSettingsDialog(ScoringSettingsModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setObjectName(QStringLiteral("frmScoringSettings"));
    setWindowTitle(QStringLiteral("Scoring Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("comboScoringPreset"));
    // Entry 0 means no preset; the model's preset names follow from index 1.
    m_preset->addItem(QStringLiteral("(keep the numbers below)"));
    m_preset->addItems(m_model.presetNames());
    form->addRow(QStringLiteral("&Preset:"), m_preset);
    m_name = addField(form, QStringLiteral("Class &name:"), QStringLiteral("txtClassName"));
    m_timed = addCheck(form, QStringLiteral("&Timed (flights make the score)"),
                       QStringLiteral("chkTimed"));
    m_flights = addField(form, QStringLiteral("&Flights per round:"), QStringLiteral("txtFlights"));
    m_bestFlights =
        addField(form, QStringLiteral("Flights &counted:"), QStringLiteral("txtBestFlights"));
    m_workingTime =
        addField(form, QStringLiteral("&Working time (m:ss):"), QStringLiteral("txtWorkingTime"));
    m_flightCap = addField(form, QStringLiteral("Longest flight scored (m:ss):"),
                           QStringLiteral("txtFlightCap"));
    m_pointsPerSecond =
        addField(form, QStringLiteral("Points per &second:"), QStringLiteral("txtPointsPerSecond"));
    m_landing = new QComboBox(this);
    m_landing->setObjectName(QStringLiteral("comboLanding"));
    // The combo indexes are the form's landing values: 0 for none, 1 for the table, 2 for points
    // entered directly.
    m_landing->addItems({QStringLiteral("No landing points"), QStringLiteral("From the table"),
                         QStringLiteral("Entered as points")});
    form->addRow(QStringLiteral("&Landing:"), m_landing);
    m_landingTable = addField(form, QStringLiteral("Landing table (metres=points):"),
                              QStringLiteral("txtLandingTable"));
    m_height =
        addCheck(form, QStringLiteral("Start &height penalty"), QStringLiteral("chkHeightPenalty"));
    m_heightRate =
        addField(form, QStringLiteral("Points per metre:"), QStringLiteral("txtHeightRate"));
    m_heightThreshold =
        addField(form, QStringLiteral("Up to (metres):"), QStringLiteral("txtHeightThreshold"));
    m_heightRateAbove = addField(form, QStringLiteral("Points per metre above:"),
                                 QStringLiteral("txtHeightRateAbove"));
    m_breakTies = addCheck(form, QStringLiteral("Break ties by the best discarded score"),
                           QStringLiteral("chkBreakTies"));
    m_discards = addField(form, QStringLiteral("&Discards:"), QStringLiteral("txtDiscards"));
    m_normalise = addCheck(form, QStringLiteral("N&ormalise per heat (1000 for the best)"),
                           QStringLiteral("chkNormalise"));
    m_teams = addCheck(form, QStringLiteral("T&eams (by zone)"), QStringLiteral("chkTeams"));
    m_teamSize = addField(form, QStringLiteral("Pilots per team:"), QStringLiteral("txtTeamSize"));
    // ProblemLabel starts in its problem state, so whatever apply returns is shown in error red.
    m_problem = new ProblemLabel(this);
    m_problem->setObjectName(QStringLiteral("lblScoringProblem"));
    m_problem->setWordWrap(true);
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ScoringSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // activated fires only on a user's choice, not on setCurrentIndex.
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        // Index 0 leaves the fields as they are.
        if (index > 0)
            show(ScoringSettingsModel::withPreset(typed(), m_preset->itemText(index)));
    });
    // Toggling timed or the height penalty changes which fields can be edited.
    for (QCheckBox* check : {m_timed, m_height})
        connect(check, &QCheckBox::toggled, this, &ScoringSettingsDialog::enableParts);
    connect(m_landing, &QComboBox::currentIndexChanged, this, &ScoringSettingsDialog::enableParts);
    // Fills the fields with the settings already in force.
    show(m_model.current());
}

QLineEdit* ScoringSettingsDialog::addField(QFormLayout* form, const QString& label,
                                           const QString& name) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    form->addRow(label, field);
    return field;
}

QCheckBox* ScoringSettingsDialog::addCheck(QFormLayout* form, const QString& label,
                                           const QString& name) {
    auto* check = new QCheckBox(label, this);
    check->setObjectName(name);
    // The label is empty because the check box carries its own text in the field column.
    form->addRow(QString(), check);
    return check;
}

// Setting the checks and the landing index may already call enableParts through their signals.
void ScoringSettingsDialog::show(const ScoringSettingsForm& form) {
    m_name->setText(form.className);
    m_timed->setChecked(form.timed);
    m_flights->setText(form.flights);
    m_bestFlights->setText(form.bestFlights);
    m_workingTime->setText(form.workingTime);
    m_flightCap->setText(form.flightCap);
    m_pointsPerSecond->setText(form.pointsPerSecond);
    m_landing->setCurrentIndex(form.landing);
    m_landingTable->setText(form.landingTable);
    m_height->setChecked(form.heightPenalty);
    m_heightRate->setText(form.heightRate);
    m_heightThreshold->setText(form.heightThreshold);
    m_heightRateAbove->setText(form.heightRateAbove);
    m_breakTies->setChecked(form.breakTies);
    m_discards->setText(form.discards);
    m_normalise->setChecked(form.normalise);
    m_teams->setChecked(form.teams);
    m_teamSize->setText(form.teamSize);
    // setChecked and setCurrentIndex emit nothing when the value does not change, so the enabled
    // state is set here in every case.
    enableParts();
}

// Copies the fields as typed, without checking them; judging them is left to the model.
ScoringSettingsForm ScoringSettingsDialog::typed() const {
    ScoringSettingsForm form;
    form.className = m_name->text();
    form.timed = m_timed->isChecked();
    form.flights = m_flights->text();
    form.bestFlights = m_bestFlights->text();
    form.workingTime = m_workingTime->text();
    form.flightCap = m_flightCap->text();
    form.pointsPerSecond = m_pointsPerSecond->text();
    form.landing = m_landing->currentIndex();
    form.landingTable = m_landingTable->text();
    form.heightPenalty = m_height->isChecked();
    form.heightRate = m_heightRate->text();
    form.heightThreshold = m_heightThreshold->text();
    form.heightRateAbove = m_heightRateAbove->text();
    form.breakTies = m_breakTies->isChecked();
    form.discards = m_discards->text();
    form.normalise = m_normalise->isChecked();
    form.teams = m_teams->isChecked();
    form.teamSize = m_teamSize->text();
    return form;
}

// The flight, time, points, landing and height controls apply only to timed classes, so unchecking
// timed disables them all, whatever the other settings are.
void ScoringSettingsDialog::enableParts() {
    const bool timed = m_timed->isChecked();
    for (QWidget* field : {static_cast<QWidget*>(m_flights), static_cast<QWidget*>(m_bestFlights),
                           static_cast<QWidget*>(m_workingTime), static_cast<QWidget*>(m_flightCap),
                           static_cast<QWidget*>(m_pointsPerSecond),
                           static_cast<QWidget*>(m_landing), static_cast<QWidget*>(m_height)})
        field->setEnabled(timed);
    // The table is used only when landing points come from it, which is index 1.
    m_landingTable->setEnabled(timed && m_landing->currentIndex() == 1);
    // The height penalty numbers need both the timed check and the height check.
    for (QLineEdit* field : {m_heightRate, m_heightThreshold, m_heightRateAbove})
        field->setEnabled(timed && m_height->isChecked());
}

void ScoringSettingsDialog::accept() {
    // An empty result from apply means the settings were taken.
    if (const std::optional<QString> reason = m_model.apply(typed())) {
        // The dialog stays open with its fields as typed, so the named field can be corrected.
        m_problem->setText(*reason);
        return;
    }
    QDialog::accept();
}

} // namespace rostrix
