#pragma once

#include "core/MessageBoxService.h"
#include "display/RoundGridsModel.h"
#include "document/ContestDocument.h"
#include "generation/GenerationDriver.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/ParameterFields.h"
#include "mainwindow/RosterEditor.h"

#include <functional>

namespace rostrix {

// The Generate! button: empties the info log, runs the generation driver on
// the pilots of the visible list and the counts of the parameter fields,
// then fills the round grids and enables the export and card commands. A new
// draw becomes the document's contest as a change that Undo takes back.
class GenerateCommand {
public:
    GenerateCommand(MainFormState& state, ContestDocument& document, ParameterFields& fields,
                    RosterEditor& roster, RoundGridsModel& grids, MessageBoxService& messages);

    GenerationResult clicked();

private:
    // What the driver draws from: the visible list's pilots, the parameter
    // fields and the iteration-limit setting.
    GenerationRequest request() const;
    // Runs the driver; raised heats go into the fields between its checks
    // and its rounds, where the fields' change handling has always run.
    GenerationResult draw(GeneratedContest& drawn);
    // Takes the driver's draw as the contest when it differs from the one held.
    void takeDraw(GeneratedContest drawn, bool complete);

    MainFormState& m_state;
    ContestDocument& m_document;
    ParameterFields& m_fields;
    RosterEditor& m_roster;
    RoundGridsModel& m_grids;
    MessageBoxService& m_messages;
};

} // namespace rostrix
