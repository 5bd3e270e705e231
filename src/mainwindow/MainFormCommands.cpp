#include "mainwindow/MainFormCommands.h"

#include "mainwindow/DrawCommands.h"
#include "mainwindow/MainFormModel.h"
#include "mainwindow/ToolbarModel.h"
#include "storage/IniFile.h"
#include "storage/Settings.h"
#include "storage/WindowPlacementSettings.h"

#include <QMap>

namespace rostrix {

namespace {

std::unique_ptr<BuiltInSpreadsheetExport> builtInUnless(SpreadsheetExport* exporter,
                                                        MainFormModel& model) {
    if (exporter != nullptr)
        return nullptr;
    return std::make_unique<BuiltInSpreadsheetExport>(model.services().messageBoxes, model.state());
}

} // namespace

MainFormCommands::MainFormCommands(MainFormModel& model, QString configurationPath,
                                   SpreadsheetExport* exporter)
    : m_model(model), m_view(model.state(), model.document(), model.services().messageBoxes),
      m_files(model.state(), model.document(), model.roster(), model.fields(), model.services()),
      m_exit(
          model.state(), model.services().messageBoxes, [this] { return m_files.saveClicked(); },
          [this] { return m_model.contest().mayDiscard(QStringLiteral("closing the program")); }),
      m_edit(model.state(), model.services().clipboard,
             [this](const QString& name, const QString& text) {
                 // A contest text is the document's; a parameter field runs
                 // its change handling on the new text.
                 for (int box = 0; box < static_cast<int>(m_model.state().txtContestInfo.size()); ++box)
                     if (name == controlArrayName(QStringLiteral("txtContestInfo"), box)) {
                         m_model.contestTextEdited(box, text);
                         return true;
                     }
                 const QMap<QString, ParameterFields::Field> fields = {
                     {QStringLiteral("txtRounds"), ParameterFields::Field::Rounds},
                     {QStringLiteral("txtHeats"), ParameterFields::Field::Heats},
                     {QStringLiteral("txtContestants"), ParameterFields::Field::Contestants}};
                 if (!fields.contains(name))
                     return false;
                 m_model.fields().setText(fields.value(name), text);
                 return true;
             }),
      m_matrixSave(model.state(), model.document(), model.services()),
      m_configuration(model.state(), model.document(), m_view, model.services(), std::move(configurationPath)),
      m_print(model.state(), model.document(), model.services().messageBoxes),
      m_paper(model.state(), model.document(), model.services(),
              m_configuration.configurationPath()),
      m_publish(model.state(), model.document(), model.services()),
      m_builtInExport(builtInUnless(exporter, model)),
      m_excel(model.state(), model.document(), model.services(),
              exporter != nullptr ? *exporter : *m_builtInExport),
      m_recent(model.state(), m_files, model.services().messageBoxes,
               m_configuration.configurationPath()) {
    registerActions();
    m_files.setFileUsedHandler([this](const QString& fileName) { m_recent.fileUsed(fileName); });
    m_files.unknownFrequencies().setAdder([this](const QStringList& frequencies) {
        const ConfigurationView::FrequencyAddition done =
            m_configuration.addFrequencies(frequencies, m_screen);
        return UnknownFrequencies::Addition{done.added, done.failure};
    });
    // Frequencies added in Options bring the pilots left out on them back.
    m_configuration.addSettingsListener([this](const Settings& before, const Settings& now) {
        if (before.frequencies != now.frequencies)
            m_files.unknownFrequencies().takeBackUsable(m_model.roster());
    });
    m_files.setContestGuard(
        [this](const QString& before) { return m_model.contest().mayDiscard(before); });
    m_files.setContestDrop([this] { m_model.contest().dropContest(); });
    m_model.contest().setUndoneHandler([this](const QString& what, bool undone) {
        m_files.rosterEditUndone(what, undone);
    });
    m_model.contest().setRosterGuard(
        [this] { return m_files.mayDropRosterChanges(QStringLiteral("opening a contest")); });
    model.addLoadStep([this] { loadConfigurationAndReadMe(); });
    m_paper.setWithdrawnSource([this] { return m_model.contest().withdrawn(); });
    m_paper.setFingerprintSource([this] { return m_publish.fingerprint(); });
    m_publish.setMeetingsSource([this] {
        return m_model.document().hasMatrix()
                   ? DrawCommands::fairnessOf(m_model.state(), m_model.contest()).meetings()
                   : MeetingsTable();
    });
    m_paper.setStandingsSource([this] { return m_model.contest().standings(); });
    if (m_builtInExport)
        m_builtInExport->setStandingsSource([this] { return m_model.contest().standings(); });
}

void MainFormCommands::loadConfigurationAndReadMe() {
    m_excel.detectAvailability();
    m_configuration.loadConfiguration(true, m_screen);
    const WindowPlacementSettings stored =
        WindowPlacementSettings::read(IniFile(m_configuration.configurationPath()));
    if (stored.normalGeometry)
        m_view.placement().restore(*stored.normalGeometry, stored.maximized, m_screens);
    m_view.placement().setSplitters(stored.splitters);
    m_recent.load();
    m_files.showReadMe();
    // The read-me replaced the Text Window: the settings problems follow it.
    m_configuration.appendProblemsToInfo();
}

void MainFormCommands::saveWindowPlacement() {
    WindowPlacementSettings placement;
    placement.normalGeometry = m_view.placement().geometry();
    placement.maximized = m_view.placement().isMaximized();
    placement.splitters = m_view.placement().splitters();
    // Losing the window's place is no reason to keep the program from closing.
    (void)placement.write(IniFile(m_configuration.configurationPath()));
}

bool MainFormCommands::openFileAtStart(const QString& fileName) {
    return m_files.loadFile(fileName);
}

void MainFormCommands::saveContest() {
    if (m_model.contest().saveContestClicked())
        m_model.state().contestFile = m_model.contest().fileName();
}

void MainFormCommands::openContest() {
    if (!m_model.contest().openContestClicked())
        return;
    m_model.state().contestFile = m_model.contest().fileName();
    // The roster in the window is now the contest's: Save Pilots must not
    // write it over the roster file loaded before.
    m_files.forgetFile();
}

bool MainFormCommands::runMenuItem(const QString& name) {
    if (const int recent = RecentFilesCommand::positionOf(name); recent >= 0) {
        m_recent.openClicked(recent);
        return true;
    }
    return m_actions.run(name);
}

void MainFormCommands::registerActions() {
    const QList<std::pair<QString, ActionRegistry::Command>> commands = {
        {QStringLiteral("mnuFileNew"), [this] { m_files.newClicked(); }},
        {QStringLiteral("mnuEditClearPilots"), [this] { m_files.newClicked(); }},
        {QStringLiteral("mnuFileOpen"), [this] { m_files.importClicked(); }},
        {QStringLiteral("mnuFileSave"), [this] { m_files.saveClicked(); }},
        {QStringLiteral("mnuFileSaveAs"), [this] { m_files.saveAsClicked(); }},
        {QStringLiteral("mnuMatrixSave"), [this] { m_matrixSave.saveClicked(); }},
        {QStringLiteral("mnuFilePrintPreview"), [this] { m_paper.printPreviewClicked(); }},
        {QStringLiteral("mnuFileExportPdf"), [this] { m_paper.exportPdfClicked(); }},
        {QStringLiteral("mnuFileExportPage"), [this] { m_publish.exportPageClicked(); }},
        {QStringLiteral("mnuFileExportCsv"), [this] { m_publish.exportCsvClicked(); }},
        {QStringLiteral("mnuFileExportMeetingsCsv"),
         [this] { m_publish.exportMeetingsCsvClicked(); }},
        {QStringLiteral("mnuFilePrint"), [this] { m_lastPrintJob = m_print.printClicked(); }},
        {QStringLiteral("mnuFilePageSetup"), [this] { m_paper.pageSetupClicked(); }},
        {QStringLiteral("mnuFileExit"), [this] { m_closeRequested = m_exit.fileExitClicked(); }},
        {QStringLiteral("mnuFileSaveContest"), [this] { saveContest(); }},
        {QStringLiteral("mnuFileOpenContest"), [this] { openContest(); }},
        {QStringLiteral("mnuEditUndo"), [this] { m_model.contest().undoClicked(); }},
        {QStringLiteral("mnuEditRedo"), [this] { m_model.contest().redoClicked(); }},
        {QStringLiteral("mnuEditRedraw"), [this] { m_model.contest().redrawClicked(); }},
        {QStringLiteral("mnuEditRedrawBalanced"),
         [this] {
             if (m_balancedRedrawRunner)
                 m_balancedRedrawRunner();
             else
                 m_model.contest().redrawClicked(true);
         }},
        {QStringLiteral("mnuEditRoundsFlown"), [this] { m_model.contest().roundsFlownClicked(); }},
        {QStringLiteral("mnuEditCut"), [this] { m_edit.cutClicked(); }},
        {QStringLiteral("mnuEditCopy"), [this] { m_edit.copyClicked(); }},
        {QStringLiteral("mnuEditPaste"), [this] { m_edit.pasteClicked(); }},
        {QStringLiteral("mnuViewToolbar"), [this] { m_view.toolbarToggled(); }},
        {QStringLiteral("mnuViewStatusBar"), [this] { m_view.statusBarToggled(); }},
        {QStringLiteral("mnuViewRoundCard"), [this] { m_view.roundCardClicked(); }},
        {QStringLiteral("mnuViewHeatCard"), [this] { m_view.heatCardClicked(); }},
        {QStringLiteral("mnuWideLayout"), [this] { m_view.wideLayoutClicked(m_screen); }},
        {QStringLiteral("mnuViewOptions"), [this] { m_configuration.optionsClicked(m_screen); }},
    };
    for (const auto& command : commands)
        m_actions.add(command.first, command.second);
}

void MainFormCommands::toolbarButtonPressed(const QString& key) {
    const QString menuItem = ToolbarModel::menuItemFor(key);
    if (!menuItem.isEmpty())
        runMenuItem(menuItem);
}

} // namespace rostrix
