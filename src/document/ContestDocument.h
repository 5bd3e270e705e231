#pragma once

#include "contest/Contest.h"
#include "core/PilotLists.h"
#include "core/UndoHistory.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace rostrix {

// The contest the director works on, held once: the roster being edited
// (with the pilots left out of it and the shared frequencies in force), and
// the contest record: its texts, the roster the draw was made for, the pilot
// records and the matrix, the flown rounds, how the draw came to be, the
// rules and shared frequencies it was drawn with and the scores. The window
// shows it (its text boxes included) and its printouts read it here, and
// every change goes through here: a change is recorded for Undo and Redo,
// counted, and announced to whoever shows the contest.
class ContestDocument {
public:
    const Contest& contest() const { return m_state.contest; }
    const GeneratedContest& drawn() const { return m_state.contest.drawn; }
    bool hasMatrix() const { return m_state.contest.drawn.hasMatrix(); }
    const PilotLists& roster() const { return m_state.roster; }
    // The contest's name, class, director and date.
    const ContestInfo& texts() const { return m_state.contest.info; }
    // The frequencies whose pilots may fly together, as the roster is
    // ordered by them now (the settings', or an opened contest's own).
    QStringList sharedFrequencies() const;
    // True when the roster is no longer the one the draw was made for, after
    // some but not all rounds were flown: the later rounds want drawing again.
    bool rosterChangedAfterFlown() const;
    // The contest as its file keeps it: with the roster as it stands, the
    // shared frequencies in force and a redraw due when the roster changed
    // after flown rounds.
    Contest contestToSave() const;

    // A change the director makes, named for the Undo and Redo items
    // ("Swap", "Balance"): the contest before it is kept for Undo. The
    // contest's texts are not part of it (setTexts changes them).
    void change(const QString& what, const Contest& next);
    // Completes the change last made, which Undo then takes back as one
    // (a new draw repaired for the rules of the field; a renamed pilot).
    void amend(const Contest& next);
    // Takes a contest that starts afresh (an opened file), texts and all:
    // nothing to undo.
    void reset(const Contest& contest);
    // The texts as the director types them. They are written to the roster
    // file as well as to the contest file, so they count as no unsaved work
    // of the contest, and typing is not recorded for Undo (the text boxes
    // take back their own typing).
    void setTexts(const ContestInfo& texts);

    enum class TextsEdit { Kept, Set };
    // Begins an edit of the roster named for Undo ("Add Pilot", "Load
    // Pilots"): the roster and the contest as they stand are kept, so Undo
    // brings back both, with the draw the edit put aside. The lists are
    // then changed through rosterToEdit().
    // An edit that also sets the contest's texts (New, a roster file with
    // its header) says so, and its Undo and Redo bring the texts back too;
    // other Undos leave the texts as the director typed them since.
    void beginRosterEdit(const QString& what, TextsEdit texts = TextsEdit::Kept);
    // The roster's lists to change in place: within an edit begun above, or
    // for what is no edit of the director's and is not recorded (the lists
    // ordered for another shared list, an opened contest's roster).
    PilotLists& rosterToEdit() {
        ++m_revision;
        return m_state.roster;
    }
    // True when the last Undo or Redo gave the roster another content.
    bool rosterRestored() const { return m_rosterRestored; }

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    QString undoName() const { return m_history.undoName(); }
    QString redoName() const { return m_history.redoName(); }
    // Takes back the last change (or makes the last one undone again);
    // false, with nothing changed, when there is none.
    bool undo();
    bool redo();

    // Gives the contest's pilot records, read from a file that keeps no
    // identities, those of the roster pilots they are (matched by their
    // texts, once the roster is made from the contest's), and each withdrawn
    // record one of its own; from then on a rename or a removal reaches the
    // very pilot edited. Nothing to undo, nothing to save.
    void identifyPilots();

    // The contest as it stands is the one in its file (opened or saved).
    void markSaved();
    // True while the contest holds work its file does not: a draw, Balance,
    // swap, redraw, flown-rounds mark or score made since it was last
    // opened or saved. The texts and the roster are the roster file's.
    bool hasUnsavedWork() const;

    // Counts every change, so a view can tell cheaply whether it is behind.
    quint64 revision() const { return m_revision; }
    // Called after every change, undo, redo and reset.
    void addChangeListener(std::function<void()> listener) {
        m_listeners.push_back(std::move(listener));
    }

private:
    // What a change may touch and Undo brings back.
    struct State {
        Contest contest;
        PilotLists roster;
        // The edit recorded with this state set the contest's texts.
        bool textsSet = false;
    };
    // The state as it stands, to hand back for `next` (what Undo or Redo
    // takes): marked as setting the texts when `next` is.
    State current(const State* next) const;
    // Takes a state from the history; the roster keeps today's shared list,
    // the texts stay as typed unless the edit set them.
    void restore(State state);
    void changed();

    State m_state;
    UndoHistory<State> m_history;
    bool m_rosterRestored = false;
    // The contest as it was last opened or saved (no matrix before either).
    Contest m_saved;
    quint64 m_revision = 0;
    quint64 m_savedRevision = 0;
    // hasUnsavedWork compares whole draws; the answer holds until the next change.
    mutable std::optional<std::pair<quint64, bool>> m_unsavedAt;
    std::vector<std::function<void()>> m_listeners;
};

} // namespace rostrix
