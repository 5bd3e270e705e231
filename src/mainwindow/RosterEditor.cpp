/*
 * Handles adding, replacing, removing, selecting and searching in the pilot list, working on the
 * shared form state, the document's roster and the zone and frequency pickers. Each edit first
 * opens a named undo step with beginRosterEdit and then changes rosterToEdit. It then refreshes
 * the pilot count, rebuilds the list, marks the roster changed and calls the edited or replaced
 * callback when one is set. Selecting reads the chosen entry back into the text fields, and
 * Replace and remove find the pilot by its id rather than by entry text.
 */
#include "mainwindow/RosterEditor.h"

#include "core/FrequencyRule.h"
#include "core/PilotEntry.h"
#include "mainwindow/RosterSearch.h"

#include <algorithm>

namespace rostrix {

RosterEditor::RosterEditor(MainFormState& state, ContestDocument& document, PickerPanel& pickers,
                           ParameterFields& fields, MessageBoxService& messages)
    : m_state(state), m_document(document), m_pickers(pickers), m_fields(fields), m_messages(messages) {}

// Adds to the master list only, so the caller must rebuild the shown list. The zone is registered
// with the pickers even when it is empty.
void RosterEditor::addPilot(const QString& frequency, const QString& firstName,
                            const QString& lastName, const QString& zone) {
    m_document.rosterToEdit().addToMaster(PilotEntry::build(frequency, zone, firstName, lastName));
    updatePilotCount();
    m_pickers.registerZone(zone);
}

// Contestants per heat is the pilot count divided by the heats, rounded up: 10 pilots in 3 heats
// gives 3 remainder 1, so 4. Generate is enabled, and made the default button, only from two
// pilots up.
void RosterEditor::updatePilotCount() {
    const int pilots = m_document.roster().size();
    const int heats = m_fields.value(ParameterFields::Field::Heats);
    m_state.lbllstPilots.text = QLatin1Char('"') + QString::number(pilots) + QLatin1Char('"') +
                                QStringLiteral(" pilots loaded.");
    if (pilots >= 2) {
        m_state.cmdGenerate.enabled = true;
        m_state.defaultButton = QStringLiteral("cmdGenerate");
    } else {
        m_state.cmdGenerate.enabled = false;
    }
    // The heats field never reaches 0 through its spinner; a text without a
    // number is taken as one heat rather than divided by.
    const int divisor = std::max(heats, 1);
    const int contestants = pilots / divisor + (pilots % divisor != 0 ? 1 : 0);
    m_fields.setContestantsText(QString::number(contestants));
    // With no pilots the count is 0, so the field is set to 1 before the spinner copies it.
    if (m_fields.value(ParameterFields::Field::Contestants) <= 0)
        m_fields.setContestantsText(QStringLiteral("1"));
    m_state.UpDown4 = m_fields.value(ParameterFields::Field::Contestants);
}

// Rebuilds the roster's visible list first, so the zones and the list shown come from the fresh
// order.
void RosterEditor::rebuildPilotList() {
    m_document.rosterToEdit().rebuild();
    registerRosterZones();
    showPilotList();
}

void RosterEditor::registerRosterZones() {
    // In the master list's order (by frequency). A pilot without a zone
    // offers none; editing him shows his empty zone.
    for (const QString& entry : m_document.roster().master())
        if (const QString zone = PilotEntry::zone(entry); !zone.isEmpty())
            m_pickers.registerZone(zone);
}

// The selection is cleared because old positions no longer match the new items. The conflict label
// is written only when there are conflict labels and otherwise keeps its text.
void RosterEditor::showPilotList() {
    m_state.lstPilots.items = m_document.roster().visible();
    m_state.lstPilots.selected = -1;
    if (m_document.roster().conflictLabelCount())
        m_state.lblMatrix.text = m_document.roster().conflictLabelText();
}

// Refreshes the count, zones and list for a roster put back from outside the editor, without
// opening an undo step of its own.
void RosterEditor::rosterRestored() {
    updatePilotCount();
    registerRosterZones();
    showPilotList();
    // Undo may bring back what the roster file holds, or not: asked at the end.
    m_state.PilotListChanged = true;
}

// Resets the entry to a blank pilot with frequency text "35" and the no-zone entry. Replace is
// disabled because nothing is selected any more.
void RosterEditor::clearAddEdit() {
    m_state.txtFirstName.text.clear();
    m_state.txtLastName.text.clear();
    m_state.txtFreq.text = QStringLiteral("35");
    m_state.lstPilots.selected = -1;
    m_pickers.selectZone(PickerPanel::NoZoneEntry);
    m_state.cmdReplace.enabled = false;
}

// Fills the text fields from the selected entry and points the frequency picker at that frequency
// when it is listed. Otherwise the picker goes to its first item, and the problem is reported on
// the status line and in the info text.
void RosterEditor::moveFromListToEdit() {
    if (!m_state.lstPilots.hasSelection())
        return;
    const QString entry = m_state.lstPilots.selectedText();
    m_state.txtFreq.text = PilotEntry::frequency(entry);
    m_state.txtFirstName.text = PilotEntry::firstName(entry);
    m_state.txtLastName.text = PilotEntry::lastName(entry);
    const QString zone = PilotEntry::zone(entry);

    const int frequencyPosition =
        static_cast<int>(m_state.comboFreq.items.indexOf(m_state.txtFreq.text));
    if (frequencyPosition >= 0) {
        m_pickers.selectFrequency(frequencyPosition);
    } else {
        // With an empty picker there is no first entry to fall back to: the
        // picker stays unselected and txtFreq keeps the pilot's frequency.
        if (!m_state.comboFreq.items.isEmpty())
            m_pickers.selectFrequency(0);
        const QString name =
            m_state.txtFirstName.text + QLatin1Char(' ') + m_state.txtLastName.text;
        const QString problem =
            QStringLiteral("ERROR: Freq for Pilot: ") + name + QStringLiteral(" is invalid.");
        m_state.setStatus(QStringLiteral("MoveFromListToEdit() ") + problem);
        m_state.setInfoText(problem);
    }

    // The pilot keeps his zone through a Replace unless another is picked.
    m_pickers.selectExactZone(zone);
}

// The zone a Replace would store, used to tell whether anything changed. Unlike chosenZone it does
// not move the picker. It falls back to the no-zone item's text, or to an empty string when that
// index is out of range.
QString RosterEditor::zoneToStore() const {
    const ComboState& zones = m_state.comboZone;
    return zones.hasSelection() ? zones.selectedText()
                                : zones.items.value(PickerPanel::NoZoneEntry);
}

// Selects the no-zone entry when nothing is picked, so the returned text matches the picker the
// user sees.
QString RosterEditor::chosenZone() {
    if (!m_state.comboZone.hasSelection())
        m_pickers.selectZone(PickerPanel::NoZoneEntry);
    return m_state.comboZone.selectedText();
}

// True refuses the frequency and leaves the reason on the status line. A well-formed frequency
// passes without a message.
bool RosterEditor::refusesFrequency(const QString& frequency) {
    if (FrequencyRule::isWellFormed(frequency))
        return false;
    m_state.setStatus(frequencyRefusal(frequency));
    return true;
}

QString RosterEditor::frequencyRefusal(const QString& frequency) {
    return QStringLiteral("The frequency \"") + frequency +
           QStringLiteral("\" is not three characters: pick the pilot's frequency from the list "
                          "(frequencies are added in Options, F3).");
}

// The frequency comes from the picker and overwrites the text field. A name matching a listed
// pilot, ignoring case, is added only after Yes. The undo step opens after every check, so a
// refused add leaves no step behind.
void RosterEditor::addNewClicked() {
    m_state.txtFreq.text = m_state.comboFreq.selectedText();
    if (refusesFrequency(m_state.txtFreq.text))
        return;
    const QString zone = chosenZone();
    const QString firstName = PilotEntry::normaliseFirstName(m_state.txtFirstName.text);
    const QString lastName = PilotEntry::normaliseLastName(m_state.txtLastName.text);
    const QString name = firstName + QLatin1Char(' ') + lastName;
    if (const QString listed = listedWithName(name); !listed.isEmpty() &&
        m_messages.show(sameNameQuestion(name, listed)) != MessageAnswer::Yes) {
        m_state.setStatus(name + QStringLiteral(" was not added: the roster has a pilot of "
                                                "this name."));
        return;
    }
    m_document.beginRosterEdit(QStringLiteral("Add Pilot"));
    addPilot(m_state.txtFreq.text, firstName, lastName, zone);
    updatePilotCount();
    rebuildPilotList();
    m_state.PilotListChanged = true;
    if (m_rosterEdited)
        m_rosterEdited();
}

// Returns the first master entry whose name part matches, ignoring case, or an empty string when
// none does.
QString RosterEditor::listedWithName(const QString& name) const {
    for (const QString& entry : m_document.roster().master())
        if (PilotEntry::namePart(entry).compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

// No is the default, so pressing Enter does not add a second pilot of the same name.
MessageRequest RosterEditor::sameNameQuestion(const QString& name, const QString& listedEntry) {
    MessageRequest question;
    question.text = name + QStringLiteral(" is already on the roster:\r\n\r\n") + listedEntry +
                    QStringLiteral("\r\n\r\nAdd another pilot of this name?");
    question.title = QStringLiteral("Pilot already listed");
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = MessageAnswer::No;
    question.systemModal = true;
    return question;
}

// The checks run in order: a selection, a well-formed frequency and an actual change; only then is
// the user asked. The frequency checked is the text field's, not the picker's as in Add New.
void RosterEditor::replaceClicked() {
    // After Add New or a rebuild the selection is gone while Replace stays
    // enabled; replacing "the selected entry" would then hit no pilot or
    // the wrong one.
    if (!m_state.lstPilots.hasSelection()) {
        m_state.setStatus(selectPilotFirstMessage());
        return;
    }
    if (refusesFrequency(m_state.txtFreq.text))
        return;
    const QString oldEntry = m_state.lstPilots.selectedText();
    const QString oldName = PilotEntry::namePart(oldEntry);
    const QString firstName = PilotEntry::normaliseFirstName(m_state.txtFirstName.text);
    const QString lastName = PilotEntry::normaliseLastName(m_state.txtLastName.text);
    // Compared using the zone the picker would store, so changing only the zone counts as a
    // change.
    if (PilotEntry::build(m_state.txtFreq.text, zoneToStore(), firstName, lastName) == oldEntry) {
        m_state.setStatus(nothingToReplaceMessage(oldEntry));
        return;
    }

    MessageRequest question;
    question.text = QStringLiteral("Replace ") + oldName + QStringLiteral(" with ") + firstName +
                    QLatin1Char(' ') + lastName + QLatin1Char('?');
    question.icon = MessageIcon::Information;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = MessageAnswer::No;
    question.systemModal = true;
    if (m_messages.show(question) != MessageAnswer::Yes)
        return;

    // The pilot keeps his identity, so the draw follows him even where
    // another pilot reads alike.
    const RosterPilot::Id pilot = selectedPilot();
    const QString zone = chosenZone();
    const QString newEntry = PilotEntry::build(m_state.txtFreq.text, zone, firstName, lastName);
    m_document.beginRosterEdit(QStringLiteral("Replace Pilot"));
    m_document.rosterToEdit().replacePilot(pilot, newEntry);
    m_pickers.registerZone(zone);
    updatePilotCount();
    rebuildPilotList();
    m_state.cmdReplace.enabled = false;
    // The "EDITING Pilot" line of the click is over; a frequency clash the
    // new entry makes in the draw is put in its place below.
    m_state.setStatus(replacedMessage(oldEntry, newEntry));
    // A replaced pilot is an unsaved change like an added one.
    m_state.PilotListChanged = true;
    if (m_pilotReplaced)
        m_pilotReplaced(pilot, oldEntry);
}

// Maps the list position to a visible pilot. An out-of-range position gives QList::value's
// default-constructed pilot and that pilot's id.
RosterPilot::Id RosterEditor::selectedPilot() const {
    return m_document.roster().visiblePilots().value(m_state.lstPilots.selected).id();
}

void RosterEditor::clearEntryClicked() {
    m_state.txtFirstName.text.clear();
    m_state.txtLastName.text.clear();
}

// A position the list cannot select clears the selection and leaves the fields and Replace as they
// were.
void RosterEditor::listClicked(int position) {
    m_state.lstPilots.selected = position;
    if (!m_state.lstPilots.hasSelection()) {
        m_state.lstPilots.selected = -1;
        return;
    }
    m_state.cmdReplace.enabled = true;
    moveFromListToEdit();
    m_state.setStatus(QStringLiteral("EDITING Pilot ") + m_state.lstPilots.selectedText());
}

// A double-click removes the pilot at once, without a question. Replace is disabled because the
// entry it would edit is gone.
void RosterEditor::listDoubleClicked(int position) {
    m_state.lstPilots.selected = position;
    if (!m_state.lstPilots.hasSelection()) {
        m_state.lstPilots.selected = -1;
        return;
    }
    m_state.cmdReplace.enabled = false;
    moveFromListToEdit();
    const QString entry = m_state.lstPilots.selectedText();
    const RosterPilot::Id pilot = selectedPilot();
    m_document.beginRosterEdit(QStringLiteral("Remove Pilot"));
    m_document.rosterToEdit().removePilot(pilot);
    updatePilotCount();
    rebuildPilotList();
    m_state.setStatus(QStringLiteral("Pilot ") + entry + QStringLiteral(" removed."));
    // A removal is an unsaved change like an addition.
    m_state.PilotListChanged = true;
    if (m_rosterEdited)
        m_rosterEdited();
}

// Follows current-item changes only while a key press in the list is flagged and the position is
// not negative. Returns whether it selected.
bool RosterEditor::listCurrentChanged(int position) {
    if (!m_keyPressInList || position < 0)
        return false;
    listClicked(position);
    return true;
}

// Only stores the text; which entries are shown is worked out when asked, by shownPositions.
void RosterEditor::searchChanged(const QString& text) {
    m_state.txtPilotSearch.text = text;
}

QList<int> RosterEditor::shownPositions() const {
    return RosterSearch::shownPositions(m_state.lstPilots.items, m_state.txtPilotSearch.text);
}

// Selects the first shown entry as a click would and returns its position, or returns -1 when the
// search shows nothing.
int RosterEditor::searchAccepted() {
    const QList<int> shown = shownPositions();
    if (shown.isEmpty())
        return -1;
    listClicked(shown.front());
    return shown.front();
}

} // namespace rostrix
