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
    GenerateCommand(MainFormState& state, ParameterFields& fields, RosterEditor& roster,
                    RoundGridsModel& grids, MessageBoxService& messages);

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
};

} // namespace rostrix
