#pragma once

#include "display/RoundGridsModel.h"
#include "mainwindow/MainFormState.h"

#include <functional>

namespace rostrix {

// The three contest parameter fields (rounds, heats, contestants per heat)
// with their spinners, and the contest information boxes. A field's change
// handling runs whenever its text really changes, whoever changes it; each
// change resets the round grids and says so on the status line.
class ParameterFields {
public:
    enum class Field { Rounds, Heats, Contestants };

    // Spinner limits: the fields never reach 0 heats, which the contestants
    // per heat are divided by.
    static constexpr int SpinnerMinimum = 1;
    static constexpr int SpinnerMaximum = 100;

    ParameterFields(MainFormState& state, RoundGridsModel& grids);

    // Runs the roster's pilot count and list rebuild; the heats field calls
    // it because the contestants per heat follow the heats.
    void setRosterRefresh(std::function<void()> refresh) { m_rosterRefresh = std::move(refresh); }

    // Puts a text into a field; its change handling runs when the text differs.
    void setText(Field field, const QString& text);
    void setRoundsText(const QString& text) { setText(Field::Rounds, text); }
    void setHeatsText(const QString& text) { setText(Field::Heats, text); }
    void setContestantsText(const QString& text) { setText(Field::Contestants, text); }

    // One click on a field's spinner: up (+1) or down (-1). A click that
    // would leave the limits does nothing.
    void spin(Field field, int step);

    // The numeric value of a field: its leading number as a 16-bit whole
    // number, 0 when it has none or does not fit.
    qint16 value(Field field) const;

    // A contest information box gains focus: its whole text is selected.
    void contestInfoFocused(int position);

    static QString resetMessage() { return QStringLiteral("Matrix has been reset."); }

private:
    ControlState& control(Field field);
    const ControlState& control(Field field) const;
    int& spinner(Field field);

    // What is wrong with a field's value (not a count from 1 to 32767, or
    // more rounds than get tabs), or nothing.
    QString problemWith(Field field) const;
    // Puts the problem with the field's value, if any, into the status line.
    void reportProblem(Field field);

    void roundsChanged();
    void heatsChanged();
    void contestantsChanged();

    MainFormState& m_state;
    RoundGridsModel& m_grids;
    std::function<void()> m_rosterRefresh;
};

} // namespace rostrix
