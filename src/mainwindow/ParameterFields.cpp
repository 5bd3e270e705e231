#include "mainwindow/ParameterFields.h"

#include "core/NumericText.h"

#include <algorithm>
#include <optional>

namespace rostrix {

ParameterFields::ParameterFields(MainFormState& state, RoundGridsModel& grids)
    : m_state(state), m_grids(grids) {}

ControlState& ParameterFields::control(Field field) {
    switch (field) {
    case Field::Rounds:
        return m_state.txtRounds;
    case Field::Heats:
        return m_state.txtHeats;
    case Field::Contestants:
        break;
    }
    return m_state.txtContestants;
}

const ControlState& ParameterFields::control(Field field) const {
    return const_cast<ParameterFields*>(this)->control(field);
}

int& ParameterFields::spinner(Field field) {
    switch (field) {
    case Field::Rounds:
        return m_state.UpDown2;
    case Field::Heats:
        return m_state.UpDown3;
    case Field::Contestants:
        break;
    }
    return m_state.UpDown4;
}

qint16 ParameterFields::value(Field field) const {
    return NumericText::toInt16(control(field).text).value_or(0);
}

void ParameterFields::setText(Field field, const QString& text) {
    ControlState& target = control(field);
    if (target.text == text)
        return;
    target.text = text;
    switch (field) {
    case Field::Rounds:
        roundsChanged();
        break;
    case Field::Heats:
        heatsChanged();
        break;
    case Field::Contestants:
        contestantsChanged();
        break;
    }
}

void ParameterFields::spin(Field field, int step) {
    int& position = spinner(field);
    const int next = position + step;
    // A value set from outside the limits (many pilots per heat) may be
    // stepped back towards them, never further out.
    if ((step > 0 && next > SpinnerMaximum) || (step < 0 && next < SpinnerMinimum))
        return;
    position = next;
    setText(field, QString::number(position));
}

void ParameterFields::roundsChanged() {
    m_grids.clearGrids();
    m_grids.removeRoundTabs();
    m_grids.addRoundTabs(value(Field::Rounds), value(Field::Contestants) + 1,
                         value(Field::Heats) + 1);
    m_state.UpDown2 = std::clamp<int>(value(Field::Rounds), SpinnerMinimum, SpinnerMaximum);
    m_state.cmdExportExcel.enabled = false;
    m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = false;
    m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = false;
    m_state.setInfoText(QString());
    m_state.setStatus(resetMessage());
    reportProblem(Field::Rounds);
}

void ParameterFields::heatsChanged() {
    m_state.HeatCount = value(Field::Heats);
    m_state.UpDown3 = std::clamp<int>(m_state.HeatCount, SpinnerMinimum, SpinnerMaximum);
    if (m_rosterRefresh)
        m_rosterRefresh();
    m_grids.resetColumns(m_state.HeatCount + 1);
    m_state.cmdExportExcel.enabled = false;
    m_state.setInfoText(QString());
    m_state.setStatus(resetMessage());
    reportProblem(Field::Heats);
}

void ParameterFields::contestantsChanged() {
    m_state.SlotsPerHeat = value(Field::Contestants);
    m_state.UpDown4 = std::clamp<int>(m_state.SlotsPerHeat, SpinnerMinimum, SpinnerMaximum);
    m_grids.resetRows(m_state.SlotsPerHeat + 1);
    m_state.setStatus(resetMessage());
    reportProblem(Field::Contestants);
}

QString ParameterFields::problemWith(Field field) const {
    const QString& text = control(field).text;
    const std::optional<qint16> number = NumericText::toInt16(text);
    const QString what = field == Field::Rounds  ? QStringLiteral("number of rounds")
                         : field == Field::Heats ? QStringLiteral("number of heats")
                                                 : QStringLiteral("number of contestants per heat");
    if (!NumericText::startsWithNumber(text) || !number || *number < 1)
        return QStringLiteral("The %1 must be a whole number from 1 to 32767, not \"%2\".")
            .arg(what, text);
    if (field == Field::Rounds && *number > RoundGridsModel::LargestRoundCount)
        return QStringLiteral("Only the first %1 rounds get a tab of their own.")
            .arg(RoundGridsModel::LargestRoundCount);
    return {};
}

void ParameterFields::reportProblem(Field field) {
    const QString problem = problemWith(field);
    if (!problem.isEmpty())
        m_state.setStatus(problem);
}

void ParameterFields::contestInfoFocused(int position) {
    if (position < 0 || position >= static_cast<int>(m_state.txtContestInfo.size()))
        return;
    ControlState& box = m_state.txtContestInfo[static_cast<std::size_t>(position)];
    box.selectionStart = 0;
    box.selectionLength = static_cast<int>(box.text.size());
    m_state.focusedControl = controlArrayName(QStringLiteral("txtContestInfo"), position);
}

} // namespace rostrix
