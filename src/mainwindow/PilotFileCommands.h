#pragma once

#include "document/ContestDocument.h"
#include "core/FileError.h"
#include "core/MessageBoxService.h"
#include "mainwindow/FileDialogService.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/OpenedFileGuard.h"
#include "mainwindow/UnknownFrequencies.h"

#include <functional>
#include <vector>

namespace rostrix {

class ParameterFields;
class RosterEditor;
struct PilotListDocument;

// The three roster file commands of the main window (Load Pilots, Save
// Pilots, New Matrix) and the read-me display. A load reads the whole file
// before anything in the window changes, so a failed load leaves the former
// roster, contest boxes and parameters exactly as they were.
class PilotFileCommands {
public:
    PilotFileCommands(MainFormState& state, ContestDocument& document, RosterEditor& roster, ParameterFields& fields,
                      const FormServices& services);

    // cmdImport_Click. True when a file was loaded into the window.
    bool importClicked();
    // Loads the roster file into the window as Load Pilots does once the
    // file is chosen (no question asked). True when it was loaded.
    bool loadFile(const QString& fileName);
    // Called with the file's name whenever a roster was loaded or saved.
    void setFileUsedHandler(std::function<void(const QString&)> handler) {
        m_fileUsed = std::move(handler);
    }
    // Pilots on frequencies the settings lack: asked about on every load.
    UnknownFrequencies& unknownFrequencies() { return m_unknownFrequencies; }
    // cmdSave_Click: writes the roster to its own file (the one it was
    // loaded from or last saved to) without asking; a roster without a file
    // is saved as Save Pilots As does. True when the roster was written;
    // only then is the roster marked unchanged.
    bool saveClicked();
    // True while the roster holds a pilot (the left-out ones included).
    bool hasPilots() const { return !m_document.roster().entriesToSave().isEmpty(); }
    // Save Pilots As: always asks for the file.
    bool saveAsClicked();
    // The roster in the window no longer comes from its file (a contest
    // brought its own): the next Save asks.
    void forgetFile();
    // cmdNew_Click.
    void newClicked();
    // Undo or Redo took back or made again the roster edit `what`: New and
    // Load Pilots gave the roster another file (or none) and other
    // parameter fields, which come back with the roster, and the window's
    // title with them.
    void rosterEditUndone(const QString& what, bool undone);

    // Asked before the roster and its contest are replaced or cleared:
    // whether the contest's unsaved work may go (`before` completes "Save
    // the contest before ...?").
    void setContestGuard(std::function<bool(const QString& before)> guard) {
        m_contestGuard = std::move(guard);
    }
    bool mayReplaceContest(const QString& before) {
        return !m_contestGuard || m_contestGuard(before);
    }
    // Drops the contest when a new roster replaces it (New, Load Pilots):
    // its draw belongs to the roster that went.
    void setContestDrop(std::function<void()> drop) { m_contestDrop = std::move(drop); }
    // With roster changes not saved, asks whether to save them first
    // (Yes saves, No drops them, Cancel keeps all); true when the roster
    // may be replaced.
    bool mayDropRosterChanges(const QString& before);
    static MessageRequest rosterChangesQuestion(const QString& before);
    // ShowReadMe: the read-me text of the program folder into the info log.
    bool showReadMe();

    static MessageRequest clearPilotsQuestion();
    static FileDialogRequest openRequest(const MainFormState& state);
    static FileDialogRequest saveRequest(const MainFormState& state, const ContestInfo& texts);

private:
    void takeOverLoaded(const PilotListDocument& document, const QString& fileName);
    // What New and Load Pilots replace besides the roster and the contest
    // texts, and Undo and Redo of them bring back: the roster's file, the
    // title naming it and the parameter fields a roster file's header sets.
    struct RosterSource {
        OpenedFileGuard file;
        QString caption;
        QString rounds;
        QString heats;
        QString contestants;
    };
    RosterSource rosterSource() const {
        return {m_file, m_state.caption, m_state.txtRounds.text, m_state.txtHeats.text,
                m_state.txtContestants.text};
    }
    void useSource(const RosterSource& used);
    // Called before New and Load Pilots begin their roster edit.
    void keepSourceForUndo();
    enum class Written { Saved, NotSaved, SaveElsewhere };
    // Writes the roster to fileName, asking first when that file changed on
    // the disk since it was read here.
    Written writeTo(const QString& fileName, const PilotListDocument& document);
    // The roster now belongs to fileName (loaded or saved): the guard, the
    // window's title, the roster in use and the recent files follow it.
    void rememberFile(const QString& fileName, const std::optional<FileStamp>& stamp);
    // Lists what the reader left out in the info log and says so on the
    // status line.
    void reportReadProblems(const PilotListDocument& document, const QString& title);

    MainFormState& m_state;
    ContestDocument& m_document;
    RosterEditor& m_roster;
    ParameterFields& m_fields;
    const FormServices& m_services;
    std::function<void(const QString&)> m_fileUsed;
    std::function<bool(const QString&)> m_contestGuard;
    std::function<void()> m_contestDrop;
    // The roster file as it was loaded or last saved.
    OpenedFileGuard m_file;
    // The source before each New and Load Pilots that Undo can take back,
    // and after each one undone, for Redo.
    std::vector<RosterSource> m_sourcesBefore;
    std::vector<RosterSource> m_sourcesUndone;
    UnknownFrequencies m_unknownFrequencies;
};

} // namespace rostrix
