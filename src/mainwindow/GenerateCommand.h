#pragma once

#include "core/MessageBoxService.h"
#include "display/RoundGridsModel.h"
#include "generation/GenerationDriver.h"
#include "generation/GenerationHost.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/ParameterFields.h"
#include "mainwindow/RosterEditor.h"

#include <functional>

namespace rostrix {

// The Generate! button: empties the info log, runs the generation driver on
// the visible list and the parameter fields, then fills the round grids and
// enables the export and card commands.
class GenerateCommand : private GenerationHost {
public:
    using IterationLimitSource = std::function<QString()>;

    GenerateCommand(MainFormState& state, ParameterFields& fields, RosterEditor& roster,
                    RoundGridsModel& grids, MessageBoxService& messages);

    // Where the iteration limit text comes from at every run; by default the
    // settings held in the form state.
    void setIterationLimitSource(IterationLimitSource source) {
        m_iterationLimitSource = std::move(source);
    }

    GenerationResult clicked();

private:
    QString roundsText() const override;
    QString heatsText() const override;
    QString contestantsText() const override;
    void setHeatsText(const QString& text) override;
    void clearAddEdit() override;

    MainFormState& m_state;
    ParameterFields& m_fields;
    RosterEditor& m_roster;
    RoundGridsModel& m_grids;
    MessageBoxService& m_messages;
    IterationLimitSource m_iterationLimitSource;
};

} // namespace rostrix
