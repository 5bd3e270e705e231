#include "mainwindow/ConfigurationView.h"

#include "options/FolderPicker.h"
#include "options/OptionsDialogModel.h"
#include "storage/ConfigurationLoader.h"
#include "storage/IniFile.h"
#include "storage/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace rostrix {

ConfigurationView::ConfigurationView(MainFormState& state, ContestDocument& document,
                                     ViewCommands& view, const FormServices& services,
                                     QString configurationPath)
    : m_state(state), m_document(document), m_view(view), m_services(services), m_path(std::move(configurationPath)) {}

namespace {

// The first run proposes the program's folder for matrices and rosters; an
// installed program's folder is not the user's to write, so the home folder
// is proposed then.
QString firstRunFolder(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    return folder.isDir() && folder.isWritable() ? programFolder : QDir::homePath();
}

// The settings written without the dialog browse for no folder.
class NoFolderPicker : public FolderPicker {
public:
    QString browseForFolder() override { return {}; }
};

} // namespace

ConfigurationView::FrequencyAddition
ConfigurationView::addFrequencies(const QStringList& frequencies, QSize screen) {
    NoFolderPicker noFolders;
    OptionsDialogModel options(m_path, m_services.messageBoxes, noFolders);
    options.loadOptions();
    FrequencyAddition result;
    result.added = options.addMissingFrequencies(frequencies);
    if (result.added.isEmpty())
        return result;
    if (const std::optional<FileError> error = options.saveFrequencies()) {
        result.failure = QStringLiteral("The settings could not be saved in ") +
                         QDir::toNativeSeparators(m_path) + QStringLiteral(": ") +
                         error->description;
        result.added.clear();
        return result;
    }
    loadConfiguration(false, screen);
    return result;
}

void ConfigurationView::loadConfiguration(bool loadContestInfo, QSize screen) {
    const Settings settings = ConfigurationLoader::load(IniFile(m_path), loadContestInfo,
                                                        firstRunFolder(m_services.programFolder), nullptr);
    m_problems = settings.problems;
    if (m_problems.size() == 1)
        m_state.setStatus(m_problems.front());
    else if (m_problems.size() > 1)
        m_state.setStatus(QStringLiteral("Configuration file: ") +
                          QString::number(m_problems.size()) +
                          QStringLiteral(" problems, listed in the Text Window."));
    appendProblemsToInfo();
    apply(settings, loadContestInfo, screen);
}

void ConfigurationView::apply(const Settings& settings, bool loadContestInfo, QSize screen) {
    m_state.comboFreq.items = settings.frequencies;
    m_state.comboFreq.selected = -1;
    m_state.comboFreq.text = QStringLiteral("Frequency");

    if (loadContestInfo) {
        const ContestInfo defaults = settings.contestDefaults.value_or(ContestInfo{});
        m_document.setTexts({defaults.name, defaults.contestClass, defaults.director,
                             m_services.clock.todayShortDate()});
    }
    m_state.txtFileIO[0].text = settings.matrixFolder;
    m_state.txtFileIO[1].text = settings.pilotFolder;
    m_state.txtFileIO[2].text = settings.pilotFileName;

    m_view.applyStartLayout(settings.wideLayout, screen);

    applySharedFrequencies(settings.sharedFrequencies);
    const Settings before = m_state.settings;
    m_state.settings = settings;
    // A loader that found no usable limit leaves the one in force.
    if (settings.iterationLimit < 1)
        m_state.settings.iterationLimit = before.iterationLimit;
    // Read only at start-up; Options leaves the start-up's defaults.
    if (!settings.contestDefaults)
        m_state.settings.contestDefaults = before.contestDefaults;
    // The problems and the first-run marks belong to the read that found
    // them, not to the settings in force.
    m_state.settings.problems.clear();
    m_state.settings.firstRunDue = false;
    m_state.settings.firstRunDefaultsWritten = false;
    if (m_state.settings == before)
        return;
    for (const SettingsListener& listener : m_listeners)
        listener(before, m_state.settings);
}

void ConfigurationView::applySharedFrequencies(const QStringList& shared) {
    if (m_document.roster().frequencyRule().sharedFrequencies() == shared)
        return;
    m_document.rosterToEdit().setFrequencyRule(FrequencyRule(shared));
    // The conflict groups follow the new list at once.
    if (m_document.roster().size() < 2)
        return;
    m_document.rosterToEdit().rebuild();
    m_state.lstPilots.items = m_document.roster().visible();
    m_state.lstPilots.selected = -1;
    if (m_document.roster().conflictLabelCount())
        m_state.lblMatrix.text = m_document.roster().conflictLabelText();
}

void ConfigurationView::appendProblemsToInfo() {
    if (m_problems.isEmpty())
        return;
    const QString crLf = QStringLiteral("\r\n");
    m_state.appendInfo(crLf + QStringLiteral("Problems in the configuration file ") + m_path +
                       QStringLiteral(" (correct them in Options, F3):") + crLf +
                       m_problems.join(crLf) + crLf);
    m_state.showInfoEnd();
}

void ConfigurationView::optionsClicked(QSize screen) {
    if (m_services.optionsDialog != nullptr)
        m_services.optionsDialog->showOptions(m_path);
    loadConfiguration(false, screen);
}

} // namespace rostrix
