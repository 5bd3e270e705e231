#include "mainwindow/MainFormState.h"

#include "core/MessageBoxService.h"

#include <QFileInfo>

namespace rostrix {

namespace {

ControlState button(const QString& caption, bool enabled = true) {
    ControlState state;
    state.text = caption;
    state.enabled = enabled;
    return state;
}

} // namespace

// The controls as the window is designed, before its load runs.
MainFormState::MainFormState() {
    caption = applicationTitle();

    txtFreq.text = QStringLiteral("35");
    txtFreq.visible = false;
    comboFreq.text = QStringLiteral("Frequency");
    comboZone.items = {QStringLiteral("New zone ..."), QStringLiteral("None!")};
    comboZone.text = QStringLiteral("Select a Zone");
    cmdAddPilot = button(QStringLiteral("Add New"));
    cmdReplace = button(QStringLiteral("Replace"), false);
    cmdClearEntry = button(QStringLiteral("Clear Entry"));

    Label12.text = QStringLiteral("Enter a short ZONE Description");
    cmdZoneOk = button(QStringLiteral("Ok"));
    cmdZoneCancel = button(QStringLiteral("Cancel"));

    // The parameter fields start from a value the window load then changes,
    // so that its "2" runs each field's change handling.
    txtRounds.text = QStringLiteral("1");
    txtHeats.text = QStringLiteral("1");
    txtContestants.text = QStringLiteral("1");

    Frame2 = {PanelState{QStringLiteral("ADDEDIT"), QStringLiteral(" Add / Edit Pilot "), true},
              PanelState{QStringLiteral("ZONE"), QStringLiteral(" Add a new ZONE "), false}};

    showContestTexts(initialContestTexts());

    cmdImport = button(QStringLiteral("&Load Pilots"));
    cmdSave = button(QStringLiteral("&Save Pilots"));
    cmdNew = button(QStringLiteral("&New Matrix"));
    cmdExportExcel = button(QStringLiteral("MS Excel"), false);
    cmdGenerate = button(QStringLiteral("Generate!"));
    cmdExit = button(QStringLiteral("&Exit"));
    defaultButton = QStringLiteral("cmdImport");
    cancelButton = QStringLiteral("cmdExit");

    tbsMain.captions = {QStringLiteral("  Text Window  ")};
    tbsMain.selected = 0;
    tbsMain.frameVisible = {true};

    menu(QStringLiteral("mnuViewRoundCard")).enabled = false;
    menu(QStringLiteral("mnuViewHeatCard")).enabled = false;
    menu(QStringLiteral("mnuViewToolbar")).checked = true;
    menu(QStringLiteral("mnuViewStatusBar")).checked = true;
    menu(QStringLiteral("mnuWideLayout")).checked = false;
}

void MainFormState::setStatus(const QString& text) {
    statusLine = text;
    statusHistory.append(text);
}

void MainFormState::setInfoText(const QString& text) {
    txtInfo.text = text;
    if (infoCaret > text.size())
        infoCaret = static_cast<int>(text.size());
}

void MainFormState::showInfoEnd() {
    infoCaret = txtInfo.text.isEmpty() ? 0 : static_cast<int>(txtInfo.text.size() - 1);
}

PanelState* MainFormState::panel(const QString& tag) {
    for (PanelState& frame : Frame2)
        if (frame.tag == tag)
            return &frame;
    return nullptr;
}

const PanelState* MainFormState::panel(const QString& tag) const {
    for (const PanelState& frame : Frame2)
        if (frame.tag == tag)
            return &frame;
    return nullptr;
}

namespace {

QString folderOf(const QString& first, const QString& second, const QString& otherwise) {
    for (const QString* file : {&first, &second})
        if (!file->isEmpty())
            return QFileInfo(*file).absolutePath();
    return otherwise;
}

} // namespace

QString MainFormState::rosterStartFolder(const QString& settingsFolder) const {
    return folderOf(rosterFile, contestFile, settingsFolder);
}

QString MainFormState::contestStartFolder(const QString& settingsFolder) const {
    return folderOf(contestFile, rosterFile, settingsFolder);
}

ContestInfo MainFormState::initialContestTexts() {
    return {QStringLiteral("      Contest Name"), QStringLiteral("  Contest Class"),
            QStringLiteral("  CD's Name"), QStringLiteral("       Date")};
}

void MainFormState::showContestTexts(const ContestInfo& texts) {
    const QString* const shown[] = {&texts.name, &texts.contestClass, &texts.director,
                                    &texts.date};
    for (std::size_t box = 0; box < txtContestInfo.size(); ++box)
        if (txtContestInfo[box].text != *shown[box])
            txtContestInfo[box].text = *shown[box];
}

} // namespace rostrix
