#pragma once

#include "document/ContestDocument.h"
#include "core/MessageBoxService.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/ParameterFields.h"
#include "mainwindow/PickerPanel.h"

#include <functional>

namespace rostrix {

// Adding, replacing and removing pilots through the add/edit panel and the
// visible pilot list, and the pilot count every roster change runs.
class RosterEditor {
public:
    RosterEditor(MainFormState& state, ContestDocument& document, PickerPanel& pickers,
                 ParameterFields& fields,
                 MessageBoxService& messages);

    // Adds "[freq] - {zone} - first last" to the master list unchecked,
    // updates the pilot count and registers the zone in the zone picker.
    // The visible list is not rebuilt.
    void addPilot(const QString& frequency, const QString& firstName, const QString& lastName,
                  const QString& zone);

    // Roster-size label, Generate enabled from two pilots on, contestants
    // per heat = pilots / heats rounded up (at least 1).
    void updatePilotCount();

    // Refills the visible list from the master list (conflict groups first),
    // shows the conflict count and registers every pilot's zone in the zone
    // picker, so a roster loaded from a file or a contest offers its zones.
    void rebuildPilotList();
    // Shows the visible list as it stands (nothing selected) and the
    // conflict count, without rebuilding it.
    void showPilotList();

    // Empties the edit fields and leaves the edit state.
    void clearAddEdit();
    // Shows the roster as Undo or Redo brought it back.
    void rosterRestored();

    // Copies the selected visible-list entry into the edit fields and
    // pickers; the zone picker shows the pilot's own zone.
    void moveFromListToEdit();

    // Add New. A pilot whose name is already on the roster (case ignored)
    // is added only once the question is answered Yes.
    void addNewClicked();
    void replaceClicked();
    // Told after Replace: the pilot replaced (who keeps his identity) and
    // his entry before, so a drawn contest can follow his new name,
    // frequency or zone.
    void setPilotReplacedHandler(std::function<void(RosterPilot::Id, const QString&)> handler) {
        m_pilotReplaced = std::move(handler);
    }
    // Told after Add New or a removal from the list, so a contest with
    // flown rounds can keep showing its draw.
    void setRosterEditedHandler(std::function<void()> handler) {
        m_rosterEdited = std::move(handler);
    }
    void clearEntryClicked();
    // A click or double-click on the visible list at the position (-1: none).
    void listClicked(int position);
    void listDoubleClicked(int position);
    // Moving through the visible list with the keys picks the entry as a
    // click does. The list says when it starts and ends handling a key; a
    // change of its current entry in between is such a move. Any other
    // change (the list taking the focus, a rebuild) enters no editing.
    void listKeyPressStarted() { m_keyPressInList = true; }
    void listKeyPressFinished() { m_keyPressInList = false; }
    // True when the change acted as a click.
    bool listCurrentChanged(int position);

    // The search box above the list: the list shows only the entries that
    // match it (RosterSearch); positions stay those of the whole list.
    void searchChanged(const QString& text);
    // The visible-list positions the search leaves shown.
    QList<int> shownPositions() const;
    // Down or Enter in the search box: the first shown entry is picked as a
    // click picks it. Returns its position, -1 when nothing is shown.
    int searchAccepted();

    static MessageRequest sameNameQuestion(const QString& name, const QString& listedEntry);

    static QString selectPilotFirstMessage() {
        return QStringLiteral("Select a pilot in the list before pressing Replace.");
    }
    // The status text of a Replace that would change nothing.
    static QString nothingToReplaceMessage(const QString& entry) {
        return QStringLiteral("Nothing to replace: ") + entry +
               QStringLiteral(" is unchanged in the edit fields.");
    }

    // The status text of a Replace done: the edit is over, and the line
    // names who was replaced by whom as a removal names who was removed.
    static QString replacedMessage(const QString& oldEntry, const QString& newEntry) {
        return QStringLiteral("Pilot ") + oldEntry + QStringLiteral(" replaced by ") + newEntry +
               QLatin1Char('.');
    }

    // The status text that refuses a frequency of other than three characters.
    static QString frequencyRefusal(const QString& frequency);

private:
    // Puts the refusal on the status line when the frequency is not three
    // characters; true then.
    bool refusesFrequency(const QString& frequency);
    // Selects zone "None!" when no zone is chosen and returns the chosen text.
    QString chosenZone();
    // The zone Add New and Replace would store, without selecting anything.
    QString zoneToStore() const;
    void registerRosterZones();
    // The pilot selected in the visible list (0 when none is).
    RosterPilot::Id selectedPilot() const;
    // The first roster entry whose name is the given one, case ignored;
    // empty when there is none.
    QString listedWithName(const QString& name) const;

    MainFormState& m_state;
    ContestDocument& m_document;
    PickerPanel& m_pickers;
    ParameterFields& m_fields;
    MessageBoxService& m_messages;
    bool m_keyPressInList = false;
    std::function<void(RosterPilot::Id, const QString&)> m_pilotReplaced;
    std::function<void()> m_rosterEdited;
};

} // namespace rostrix
