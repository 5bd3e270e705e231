#pragma once

#include "display/RoundGridsModel.h"
#include "document/ContestDocument.h"
#include "mainwindow/ContestCommands.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/GenerateCommand.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/ParameterFields.h"
#include "mainwindow/PickerPanel.h"
#include "mainwindow/RosterEditor.h"

#include <functional>
#include <vector>

namespace rostrix {

// The main window without a window: it owns the form state and the concerns
// that change it, wires them together and runs the window's load.
class MainFormModel {
public:
    explicit MainFormModel(FormServices services);

    MainFormModel(const MainFormModel&) = delete;
    MainFormModel& operator=(const MainFormModel&) = delete;

    // Runs the window's load: an empty roster, the commands that need one
    // disabled, the three parameter fields set to 2 (which makes two round
    // tabs), today's date in the date box, the window shown; then every step
    // added with addLoadStep, in the order added.
    void formLoad();

    // The director typed `text` into contest text box `box` (0 name,
    // 1 class, 2 director, 3 date): the contest's texts take it.
    void contestTextEdited(int box, const QString& text);

    // A step to run at the end of the load (configuration, read-me, ...).
    void addLoadStep(std::function<void()> step) { m_loadSteps.push_back(std::move(step)); }

    MainFormState& state() { return m_state; }
    const MainFormState& state() const { return m_state; }
    FormServices& services() { return m_services; }
    RoundGridsModel& roundGrids() { return m_grids; }
    PickerPanel& pickers() { return m_pickers; }
    ParameterFields& fields() { return m_fields; }
    RosterEditor& roster() { return m_roster; }
    GenerateCommand& generate() { return m_generate; }
    ContestCommands& contest() { return m_contest; }
    // The contest in the window, held once; the commands change it.
    ContestDocument& document() { return m_document; }
    const ContestDocument& document() const { return m_document; }

    // The window's caption, marked with a leading "*" while the roster or
    // the contest holds changes not saved.
    QString windowTitle();

private:
    FormServices m_services;
    MainFormState m_state;
    ContestDocument m_document;
    RoundGridsModel m_grids;
    PickerPanel m_pickers;
    ParameterFields m_fields;
    RosterEditor m_roster;
    GenerateCommand m_generate;
    ContestCommands m_contest;
    std::vector<std::function<void()>> m_loadSteps;
};

} // namespace rostrix
