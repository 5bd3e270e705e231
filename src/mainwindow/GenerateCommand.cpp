#include "mainwindow/GenerateCommand.h"

#include "output/RoundCardBuilder.h"

namespace rostrix {

GenerateCommand::GenerateCommand(MainFormState& state, ParameterFields& fields,
                                 RosterEditor& roster, RoundGridsModel& grids,
                                 MessageBoxService& messages)
    : m_state(state), m_fields(fields), m_roster(roster), m_grids(grids), m_messages(messages) {}

QString GenerateCommand::roundsText() const {
    return m_state.txtRounds.text;
}

QString GenerateCommand::heatsText() const {
    return m_state.txtHeats.text;
}

QString GenerateCommand::contestantsText() const {
    return m_state.txtContestants.text;
}

void GenerateCommand::setHeatsText(const QString& text) {
    m_fields.setHeatsText(text);
}

void GenerateCommand::clearAddEdit() {
    m_roster.clearAddEdit();
}

GenerationResult GenerateCommand::clicked() {
    m_state.setInfoText(QString());

    GenerationInput input;
    input.visibleEntries = m_state.lstPilots.items;
    input.conflictBoundary = m_state.pilots.conflictBoundary();
    input.iterationLimitText = QString::number(m_state.settings.iterationLimit);
    input.sharedFrequencies = m_state.pilots.frequencyRule().sharedFrequencies();
    GenerationDriver driver(*this, m_messages, m_state);
    const ContestInfo info = m_state.contestInfo();
    driver.setRoundCardWriter([this, info](const GeneratedContest& contest) {
        RoundCardBuilder::showIn(m_state, contest, info, RoundCardBuilder::ScreenGap);
    });
    const GenerationResult result = driver.run(input, m_state.contest);

    if (!m_state.infoText().isEmpty())
        m_state.showInfoEnd();
    m_grids.fillRoundGrids(m_state.contest);
    // The export and the cards read the matrix: without one (nothing was
    // ever generated) there is nothing for them to show.
    if (m_state.contest.hasMatrix()) {
        if (m_state.ExcelAvailable)
            m_state.cmdExportExcel.enabled = true;
        m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = true;
        m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = true;
        m_state.defaultButton = QStringLiteral("cmdExportExcel");
    }
    return result;
}

} // namespace rostrix
