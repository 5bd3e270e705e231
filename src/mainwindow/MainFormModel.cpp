#include "mainwindow/MainFormModel.h"

namespace rostrix {

MainFormModel::MainFormModel(FormServices services)
    : m_services(std::move(services)), m_grids(m_state.tbsMain, m_services.textMeasurer),
      m_pickers(m_state), m_fields(m_state, m_grids),
      m_roster(m_state, m_document, m_pickers, m_fields, m_services.messageBoxes),
      m_generate(m_state, m_document, m_fields, m_roster, m_grids, m_services.messageBoxes),
      m_contest(m_state, m_document, m_fields, m_roster, m_grids, m_generate, m_services) {
    m_fields.setRosterRefresh([this] {
        m_roster.updatePilotCount();
        m_roster.rebuildPilotList();
    });
    m_roster.setPilotReplacedHandler([this](RosterPilot::Id pilot, const QString& before) {
        m_contest.pilotReplaced(pilot, before);
    });
    m_roster.setRosterEditedHandler([this] { m_contest.rosterEdited(); });
    // The contest text boxes show the document's texts, whatever changed
    // them: typing, a roster file's header, New, an opened contest, Undo.
    m_document.setTexts(MainFormState::initialContestTexts());
    m_document.addChangeListener([this] { m_state.showContestTexts(m_document.texts()); });
    // The Meetings tab stands after the round tabs whenever there is a draw:
    // it comes with one, goes with it, and Undo and Redo bring it back.
    m_document.addChangeListener([this] { m_grids.showMeetingsTab(m_document.hasMatrix()); });
}

void MainFormModel::formLoad() {
    m_state.PilotListChanged = false;
    m_state.configurationFileName = QStringLiteral("rostrixv2.ini");

    m_state.lstPilots.items.clear();
    m_state.lstPilots.selected = -1;
    m_roster.updatePilotCount();

    m_state.cmdReplace.enabled = false;
    m_state.cmdGenerate.enabled = false;
    m_state.cmdExportExcel.enabled = false;

    m_fields.setRoundsText(QStringLiteral("2"));
    m_fields.setHeatsText(QStringLiteral("2"));
    m_fields.setContestantsText(QStringLiteral("2"));

    ContestInfo texts = m_document.texts();
    texts.date = m_services.clock.todayShortDate();
    m_document.setTexts(texts);
    m_state.windowShown = true;

    for (const auto& step : m_loadSteps)
        step();
}

void MainFormModel::contestTextEdited(int box, const QString& text) {
    ContestInfo texts = m_document.texts();
    QString* const boxes[] = {&texts.name, &texts.contestClass, &texts.director, &texts.date};
    if (box < 0 || box >= static_cast<int>(std::size(boxes)))
        return;
    *boxes[box] = text;
    m_document.setTexts(texts);
}

QString MainFormModel::windowTitle() {
    const QString caption = m_state.caption.isEmpty() ? applicationTitle() : m_state.caption;
    const bool unsaved = m_state.PilotListChanged || m_contest.hasUnsavedWork();
    return unsaved ? QStringLiteral("*") + caption : caption;
}

} // namespace rostrix
