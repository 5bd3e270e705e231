#include "mainwindow/GenerateCommand.h"

#include "document/ContestEdits.h"
#include "output/RoundCardBuilder.h"

namespace rostrix {

GenerateCommand::GenerateCommand(MainFormState& state, ContestDocument& document,
                                 ParameterFields& fields, RosterEditor& roster,
                                 RoundGridsModel& grids, MessageBoxService& messages)
    : m_state(state), m_document(document), m_fields(fields), m_roster(roster), m_grids(grids),
      m_messages(messages) {}

GenerationRequest GenerateCommand::request() const {
    GenerationRequest request;
    // The visible list's pilots, each with his identity: pilot index i of
    // the draw is the visible list's pilot i.
    for (const RosterPilot& pilot : m_document.roster().visiblePilots())
        request.pilots.append(pilot.record());
    request.conflictBoundary = m_document.roster().conflictBoundary();
    request.counts = GenerationCounts::read(m_state.txtRounds.text, m_state.txtHeats.text,
                                            m_state.txtContestants.text,
                                            QString::number(m_state.settings.iterationLimit));
    request.sharedFrequencies = m_document.roster().frequencyRule().sharedFrequencies();
    return request;
}

GenerationResult GenerateCommand::draw(GeneratedContest& drawn) {
    GenerationDriver driver(m_messages, m_state);
    const ContestInfo info = m_document.texts();
    driver.setRoundCardWriter([this, info](const GeneratedContest& contest) {
        RoundCardBuilder::showIn(m_state, contest, info, RoundCardBuilder::ScreenGap);
    });
    const GenerationRequest asked = request();
    const GenerationCheck check = driver.check(asked);
    if (check.raisedHeats) {
        // The heats field's change handling recomputes the contestants per
        // heat to the same spread the driver goes on with.
        m_fields.setHeatsText(QString::number(*check.raisedHeats));
        m_fields.setContestantsText(QString::number(check.contestants));
    }
    const GenerationResult result = driver.finish(asked, check, drawn);
    if (result.madeMatrix())
        m_roster.clearAddEdit();
    return result;
}

GenerationResult GenerateCommand::clicked() {
    m_state.setInfoText(QString());

    GeneratedContest drawn = m_document.drawn();
    const GenerationResult result = draw(drawn);
    takeDraw(std::move(drawn), result.madeMatrix());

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
    ContestEdits::generate(m_document, m_document.texts(), m_state.settings.iterationLimit,
                           m_document.roster().visible(), drawn,
                           m_document.sharedFrequencies());
}

} // namespace rostrix
