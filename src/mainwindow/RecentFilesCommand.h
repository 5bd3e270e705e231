#pragma once

#include "core/MessageBoxService.h"
#include "mainwindow/MainFormState.h"
#include "storage/RecentFileList.h"

#include <QString>

namespace rostrix {

class PilotFileCommands;

// The File menu's list of the rosters last opened or saved. The list is
// kept in the configuration file and shown as the items mnuFileMRU1 to
// mnuFileMRU4 with their separator; choosing one loads that roster as Load
// Pilots would, after the question about unsaved changes.
class RecentFilesCommand {
public:
    RecentFilesCommand(MainFormState& state, PilotFileCommands& files, MessageBoxService& messages,
                       QString configurationPath);

    // The menu item of a place in the list (0: the most recent), and back
    // (-1 for any other name).
    static QString menuItemName(int position);
    static int positionOf(const QString& menuItemName);

    const RecentFileList& list() const { return m_list; }

    // Reads the list from the configuration file and shows it.
    void load();
    // A roster was loaded or saved: it goes first in the list.
    void fileUsed(const QString& fileName);
    // Loads the roster at the place in the list. With unsaved changes the
    // user is asked first whether to save them (Yes saves, and stops when
    // that fails; Cancel stops); otherwise a non-empty roster is confirmed
    // as Load Pilots does. A file that is gone is reported and taken off
    // the list. True when the roster was loaded.
    bool openClicked(int position);

    static MessageRequest saveChangesQuestion(const QString& fileName);
    static MessageRequest missingFileMessage(const QString& fileName);
    // The menu caption of a place in the list, e.g. "&1 /home/cd/club.rx2".
    static QString caption(int position, const QString& fileName);

private:
    // Asks what Load Pilots or the unsaved changes call for; true to go on.
    // The roster's unsaved changes and its contest's unsaved work may go.
    bool mayReplaceRoster(const QString& fileName);
    bool mayDropRoster(const QString& fileName);
    void store();
    void show();

    MainFormState& m_state;
    PilotFileCommands& m_files;
    MessageBoxService& m_messages;
    QString m_configurationPath;
    RecentFileList m_list;
};

} // namespace rostrix
