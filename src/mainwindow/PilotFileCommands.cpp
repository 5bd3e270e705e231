#include "mainwindow/PilotFileCommands.h"

#include "core/RosterInUse.h"
#include "core/WriteErrors.h"
#include "mainwindow/FileDialogFilter.h"
#include "mainwindow/ParameterFields.h"
#include "mainwindow/RosterEditor.h"
#include "storage/PilotListFile.h"
#include "storage/ReadMeReader.h"

#include <QDir>
#include <QFileInfo>

namespace rostrix {

namespace {

PilotListDocument documentOf(const MainFormState& state, const ContestDocument& contest) {
    PilotListDocument document;
    document.contest = contest.texts();
    document.rounds = state.txtRounds.text;
    document.heats = state.txtHeats.text;
    document.contestants = state.txtContestants.text;
    document.headerFieldsRead = PilotListDocument::HeaderFieldCount;
    document.entries = contest.roster().entriesToSave();
    return document;
}

const QString importName = QStringLiteral("cmdImport_Click");
// The roster edits that give the roster another file, named for Undo.
const QString loadPilotsEdit = QStringLiteral("Load Pilots");
const QString newRosterEdit = QStringLiteral("New Roster");
// The save command's error text starts with a blank.
const QString saveName = QStringLiteral(" cmdSave_Click");

} // namespace

PilotFileCommands::PilotFileCommands(MainFormState& state, ContestDocument& document,
                                     RosterEditor& roster, ParameterFields& fields,
                                     const FormServices& services)
    : m_state(state), m_document(document), m_roster(roster), m_fields(fields), m_services(services),
      m_unknownFrequencies(state, document, services.messageBoxes) {}

MessageRequest PilotFileCommands::clearPilotsQuestion() {
    MessageRequest request;
    request.text =
        QStringLiteral("This will clear all of the Pilots in the list.\r\n\r\nAre you sure?");
    request.title = QStringLiteral("Loading new pilots ...");
    request.icon = MessageIcon::Exclamation;
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = MessageAnswer::No;
    request.systemModal = true;
    return request;
}

FileDialogRequest PilotFileCommands::openRequest(const MainFormState& state) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Select the Pilot List");
    request.filter =
        QStringLiteral("Rostrix V1 files (*.txt)|*.txt|Rostrix V2 files (*.rx2)|*.rx2");
    request.filterIndex = 2;
    request.defaultExtension = QStringLiteral(".rx2");
    request.proposedName = state.txtFileIO[2].text;
    request.initialFolder = state.rosterStartFolder(state.txtFileIO[1].text);
    return request;
}

FileDialogRequest PilotFileCommands::saveRequest(const MainFormState& state,
                                                 const ContestInfo& texts) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Save the Pilot List");
    request.filter = QStringLiteral("Rostrix V2 files (*.rx2)|*.rx2");
    request.defaultExtension = QStringLiteral("*.rx2");
    // A roster with a file of its own proposes that file's name.
    request.proposedName =
        !state.rosterFile.isEmpty()
            ? QFileInfo(state.rosterFile).completeBaseName() + QStringLiteral(".rx2")
            : texts.name + QLatin1Char('-') + texts.contestClass + QStringLiteral(".rx2");
    request.initialFolder = state.rosterStartFolder(state.txtFileIO[1].text);
    request.overwritePrompt = true;
    return request;
}

bool PilotFileCommands::importClicked() {
    if (!m_document.roster().entriesToSave().isEmpty() &&
        m_services.messageBoxes.show(clearPilotsQuestion()) != MessageAnswer::Yes)
        return false;
    if (!mayReplaceContest(QStringLiteral("loading another roster")))
        return false;

    const std::optional<QString> fileName = m_services.chooseFile(openRequest(m_state));
    if (!fileName) {
        m_state.setStatus(FileError::cancelSelected().textFor(importName));
        return false;
    }
    return loadFile(*fileName);
}

bool PilotFileCommands::loadFile(const QString& fileName) {
    // The file is read whole into a document of its own; the window's roster
    // changes only once the read has succeeded.
    const PilotListLoadResult result =
        PilotListFile::load(fileName, m_services.messageBoxes, m_state);
    if (!result.loaded) {
        m_state.setStatus(FileError::applicationDefined().textFor(importName));
        return false;
    }
    if (!m_unknownFrequencies.askBeforeLoad(result.document.entries,
                                            FileDialogFilter::fileTitle(fileName)))
        return false;
    takeOverLoaded(result.document, fileName);
    rememberFile(fileName, result.stamp);
    return true;
}

void PilotFileCommands::rememberFile(const QString& fileName,
                                     const std::optional<FileStamp>& stamp) {
    m_file.remember(fileName, stamp);
    m_state.rosterFile = fileName;
    m_state.caption =
        applicationTitle() + QStringLiteral(" - ") + FileDialogFilter::fileTitle(fileName);
    // Other saves (a matrix file, a workbook) must not replace the roster.
    RosterInUse::set(fileName);
    if (m_fileUsed)
        m_fileUsed(fileName);
}

void PilotFileCommands::keepSourceForUndo() {
    // An opened contest starts the history afresh: older files go with it.
    if (!m_document.canUndo())
        m_sourcesBefore.clear();
    m_sourcesBefore.push_back(rosterSource());
    m_sourcesUndone.clear();
}

void PilotFileCommands::rosterEditUndone(const QString& what, bool undone) {
    if (what != loadPilotsEdit && what != newRosterEdit)
        return;
    std::vector<RosterSource>& from = undone ? m_sourcesBefore : m_sourcesUndone;
    std::vector<RosterSource>& to = undone ? m_sourcesUndone : m_sourcesBefore;
    if (from.empty())
        return;
    to.push_back(rosterSource());
    useSource(from.back());
    from.pop_back();
}

void PilotFileCommands::useSource(const RosterSource& used) {
    m_file = used.file;
    m_state.rosterFile = m_file.path();
    m_state.caption = used.caption;
    // Each field runs its change handling, as when typed; the pilot count
    // and the draw Undo brought back are shown after this.
    if (m_state.txtRounds.text != used.rounds)
        m_fields.setRoundsText(used.rounds);
    if (m_state.txtHeats.text != used.heats)
        m_fields.setHeatsText(used.heats);
    if (m_state.txtContestants.text != used.contestants)
        m_fields.setContestantsText(used.contestants);
    if (m_file.path().isEmpty())
        RosterInUse::clear();
    else
        RosterInUse::set(m_file.path());
}

void PilotFileCommands::forgetFile() {
    m_file.forget();
    m_state.rosterFile.clear();
    RosterInUse::clear();
}

void PilotFileCommands::takeOverLoaded(const PilotListDocument& document, const QString& fileName) {
    keepSourceForUndo();
    m_document.beginRosterEdit(loadPilotsEdit, ContestDocument::TextsEdit::Set);
    if (m_contestDrop)
        m_contestDrop();
    m_document.rosterToEdit().clearMaster();
    if (document.isV1) {
        for (const ImportedPilot& pilot : document.importedPilots)
            m_roster.addPilot(pilot.frequency, pilot.firstName, pilot.lastName, pilot.zone);
    } else {
        ContestInfo texts = m_document.texts();
        QString* const boxes[] = {&texts.name, &texts.contestClass, &texts.director, &texts.date};
        for (int i = 0; i < 4; ++i)
            if (document.hasHeaderField(i))
                *boxes[i] = document.headerField(i);
        m_document.setTexts(texts);
        const ParameterFields::Field fields[] = {ParameterFields::Field::Rounds,
                                                 ParameterFields::Field::Heats,
                                                 ParameterFields::Field::Contestants};
        for (int i = 0; i < 3; ++i)
            if (document.hasHeaderField(4 + i))
                m_fields.setText(fields[i], document.headerField(4 + i));
        m_document.rosterToEdit().addToMaster(document.entries);
    }
    const QString title = FileDialogFilter::fileTitle(fileName);
    m_state.setStatus(QStringLiteral("File ") + title + QStringLiteral(" sucessfully loaded."));
    reportReadProblems(document, title);
    m_roster.updatePilotCount();
    m_roster.rebuildPilotList();
    m_unknownFrequencies.leaveOutUnusable(m_roster, title);
}

void PilotFileCommands::reportReadProblems(const PilotListDocument& document,
                                           const QString& title) {
    if (document.problems.isEmpty())
        return;
    const QString crLf = QStringLiteral("\r\n");
    m_state.appendInfo(crLf + crLf + title + QStringLiteral(" was read with ") +
                       QString::number(document.problems.size()) +
                       QStringLiteral(" problem(s); correct the file or the pilots:") + crLf +
                       document.problems.join(crLf) + crLf);
    m_state.showInfoEnd();
    m_state.setStatus(QStringLiteral("File ") + title + QStringLiteral(" loaded with ") +
                      QString::number(document.problems.size()) +
                      QStringLiteral(" problem(s): see the Text Window."));
}

bool PilotFileCommands::saveClicked() {
    // A roster read from an older format's file is not written over it in
    // this one: it is saved under a name of its own, as a new roster is.
    const QString ownFile = m_file.path();
    if (ownFile.isEmpty() || !PilotListFile::isSavableFileName(ownFile))
        return saveAsClicked();
    const Written written = writeTo(ownFile, documentOf(m_state, m_document));
    return written == Written::SaveElsewhere ? saveAsClicked() : written == Written::Saved;
}

bool PilotFileCommands::saveAsClicked() {
    const PilotListDocument document = documentOf(m_state, m_document);
    for (;;) {
        const std::optional<QString> fileName = m_services.chooseFile(saveRequest(m_state, m_document.texts()));
        if (!fileName) {
            m_state.setStatus(FileError::cancelSelected().textFor(saveName));
            return false;
        }
        const Written written = writeTo(*fileName, document);
        if (written != Written::SaveElsewhere)
            return written == Written::Saved;
    }
}

PilotFileCommands::Written PilotFileCommands::writeTo(const QString& fileName,
                                                      const PilotListDocument& document) {
    // Saved back over the roster as it was loaded: only unasked while nobody
    // else changed that file.
    std::optional<FileError> failure;
    bool saved = PilotListFile::save(fileName, document, m_services.messageBoxes, m_state,
                                     m_file.stampFor(fileName), &failure);
    if (!saved && failure && WriteErrors::isChangedSinceRead(*failure)) {
        const OpenedFileGuard::Choice choice =
            OpenedFileGuard::ask(m_services.messageBoxes, QStringLiteral("pilot list"), fileName);
        if (choice == OpenedFileGuard::Choice::SaveElsewhere)
            return Written::SaveElsewhere;
        if (choice == OpenedFileGuard::Choice::Cancel) {
            m_state.setStatus(QStringLiteral("The pilot list was not saved; %1 is kept as it is.")
                                  .arg(QDir::toNativeSeparators(fileName)));
            return Written::NotSaved;
        }
        saved = PilotListFile::save(fileName, document, m_services.messageBoxes, m_state);
    }
    // A refused name or a failed write has already said so; the roster then
    // stays marked as changed so leaving the program still offers to save.
    if (!saved)
        return Written::NotSaved;
    rememberFile(fileName, FileStamp::ofFile(fileName));
    m_state.PilotListChanged = false;
    m_state.setStatus(QStringLiteral("Pilots saved to ") + QDir::toNativeSeparators(fileName));
    return Written::Saved;
}

void PilotFileCommands::newClicked() {
    if (m_document.roster().entriesToSave().isEmpty())
        return;
    if (m_services.messageBoxes.show(clearPilotsQuestion()) != MessageAnswer::Yes)
        return;
    if (!mayReplaceContest(QStringLiteral("starting a new roster")))
        return;
    keepSourceForUndo();
    m_document.beginRosterEdit(newRosterEdit, ContestDocument::TextsEdit::Set);
    if (m_contestDrop)
        m_contestDrop();
    m_document.rosterToEdit().clearMaster();
    forgetFile();
    m_state.setInfoText(QString());
    m_fields.setRoundsText(QStringLiteral("2"));
    m_fields.setHeatsText(QStringLiteral("2"));
    m_fields.setContestantsText(QStringLiteral("2"));
    m_document.setTexts({QStringLiteral("Constest Name"), QStringLiteral("Contest Class"),
                         QStringLiteral("CD's Name"), m_services.clock.todayShortDate()});
    m_roster.updatePilotCount();
    m_roster.rebuildPilotList();
    m_state.cmdGenerate.enabled = false;
    m_state.cmdExportExcel.enabled = false;
    m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = false;
    m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = false;
    m_state.focusedControl = QStringLiteral("cmdImport");
    m_state.defaultButton = QStringLiteral("cmdImport");
    showReadMe();
    m_state.setStatus(QStringLiteral("Matrix as been reset."));
    m_state.caption = applicationTitle();
}

MessageRequest PilotFileCommands::rosterChangesQuestion(const QString& before) {
    MessageRequest request;
    request.text = QStringLiteral("You have made changes to your Pilots list. Would you like to "
                                  "save it before %1?")
                       .arg(before);
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNoCancel;
    request.defaultButton = MessageAnswer::Yes;
    return request;
}

bool PilotFileCommands::mayDropRosterChanges(const QString& before) {
    if (!m_state.PilotListChanged)
        return true;
    switch (m_services.messageBoxes.show(rosterChangesQuestion(before))) {
    case MessageAnswer::Yes:
        return saveClicked();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

bool PilotFileCommands::showReadMe() {
    return ReadMeReader::show(m_services.programFolder, m_state);
}

} // namespace rostrix
