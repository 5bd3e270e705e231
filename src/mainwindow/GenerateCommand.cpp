#include "mainwindow/GenerateCommand.h"

#include "document/ContestEdits.h"
#include "output/RoundCardBuilder.h"

namespace rostrix {

GenerateCommand::GenerateCommand(MainFormState& state, ContestDocument& document,
                                 ParameterFields& fields, RosterEditor& roster,
                                 RoundGridsModel& grids, MessageBoxService& messages)
    : m_state(state), m_document(document), m_fields(fields), m_roster(roster), m_grids(grids),
      m_messages(messages) {}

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
    input.visibleEntries = m_document.roster().visible();
    input.conflictBoundary = m_document.roster().conflictBoundary();
    input.iterationLimitText = QString::number(m_state.settings.iterationLimit);
    input.sharedFrequencies = m_document.roster().frequencyRule().sharedFrequencies();
    GenerationDriver driver(*this, m_messages, m_state);
    const ContestInfo info = m_state.contestInfo();
    driver.setRoundCardWriter([this, info](const GeneratedContest& contest) {
        RoundCardBuilder::showIn(m_state, contest, info, RoundCardBuilder::ScreenGap);
    });
    GeneratedContest drawn = m_document.drawn();
    const GenerationResult result = driver.run(input, drawn);
    takeDraw(std::move(drawn), result.outcome == GenerationOutcome::Completed ||
                                   result.outcome == GenerationOutcome::OverLimit);

    if (!m_state.infoText().isEmpty())
        m_state.showInfoEnd();
    m_grids.fillRoundGrids(m_document.drawn());
    // The export and the cards read the matrix: without one (nothing was
    // ever generated) there is nothing for them to show.
    if (m_document.hasMatrix()) {
        if (m_state.ExcelAvailable)
            m_state.cmdExportExcel.enabled = true;
        m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = true;
        m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = true;
        m_state.defaultButton = QStringLiteral("cmdExportExcel");
    }
    return result;
}

void GenerateCommand::takeDraw(GeneratedContest drawn, bool complete) {
    // A new draw has no timekeepers until the rules give it some: those of
    // the draw before belong to other heats.
    if (complete)
        drawn.timekeepers = ContestMatrix();
    ContestEdits::generate(m_document, m_state.contestInfo(), m_state.settings.iterationLimit,
                           m_document.roster().visible(), drawn,
                           m_document.roster().frequencyRule().sharedFrequencies());
}

} // namespace rostrix
