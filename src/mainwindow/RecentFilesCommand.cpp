/*
 * Keeps the File menu's recent-rosters list in step with the configuration file and with
 * MainFormState's menu items. load reads the list and shows it. fileUsed and the dropping of a
 * missing file each change the list, write it back and redraw the menu, in that order. openClicked
 * asks the roster and contest questions through PilotFileCommands before checking that the file
 * still exists, then leaves the loading to PilotFileCommands.
 */
#include "mainwindow/RecentFilesCommand.h"

#include "mainwindow/PilotFileCommands.h"
#include "storage/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace rostrix {

RecentFilesCommand::RecentFilesCommand(MainFormState& state, PilotFileCommands& files,
                                       MessageBoxService& messages, QString configurationPath)
    : m_state(state), m_files(files), m_messages(messages),
      m_configurationPath(std::move(configurationPath)) {}

// Positions count from 0 and item names from 1, so position 0 is mnuFileMRU1.
QString RecentFilesCommand::menuItemName(int position) {
    return QStringLiteral("mnuFileMRU") + QString::number(position + 1);
}

// Only positions below RecentFileList::MaxFiles are checked, so a numbered name beyond them gives
// -1, like any unknown name.
int RecentFilesCommand::positionOf(const QString& menuItemName) {
    for (int position = 0; position < RecentFileList::MaxFiles; ++position)
        if (menuItemName == RecentFilesCommand::menuItemName(position))
            return position;
    return -1;
}

// Position 1 and "R&D.rx2" give "&2 R&&D.rx2". The leading "&2" makes the digit the access key.
QString RecentFilesCommand::caption(int position, const QString& fileName) {
    // "&&" keeps an ampersand in a file name from becoming an access key.
    QString shown = QDir::toNativeSeparators(fileName);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(position + 1) + QLatin1Char(' ') + shown;
}

// Reuses the roster's save-changes question and names the file without its folder, as in "opening
// club.rx2".
MessageRequest RecentFilesCommand::saveChangesQuestion(const QString& fileName) {
    return PilotFileCommands::rosterChangesQuestion(QStringLiteral("opening ") +
                                                    QFileInfo(fileName).fileName());
}

MessageRequest RecentFilesCommand::missingFileMessage(const QString& fileName) {
    MessageRequest request;
    request.text = QStringLiteral("The file ") + QDir::toNativeSeparators(fileName) +
                   QStringLiteral(" is no longer there. It has been taken off the list of recent "
                                  "files.");
    request.icon = MessageIcon::Exclamation;
    return request;
}

void RecentFilesCommand::load() {
    m_list = RecentFileList::read(IniFile(m_configurationPath));
    show();
}

void RecentFilesCommand::fileUsed(const QString& fileName) {
    m_list.add(QFileInfo(fileName).absoluteFilePath());
    store();
    show();
}

// An out-of-range position returns false without asking anything. The questions come before the
// existence check, so a user who cancels keeps a missing file on the list.
bool RecentFilesCommand::openClicked(int position) {
    if (position < 0 || position >= m_list.files().size())
        return false;
    const QString fileName = m_list.files()[position];
    if (!mayReplaceRoster(fileName))
        return false;
    // Only a regular file counts, so a path that now names a folder is also reported and dropped.
    if (!QFileInfo(fileName).isFile()) {
        m_messages.show(missingFileMessage(fileName));
        m_list.remove(fileName);
        store();
        show();
        return false;
    }
    return m_files.loadFile(fileName);
}

// The contest question is asked only when the roster may be dropped.
bool RecentFilesCommand::mayReplaceRoster(const QString& fileName) {
    return mayDropRoster(fileName) &&
           m_files.mayReplaceContest(QStringLiteral("opening ") + QFileInfo(fileName).fileName());
}

// With unsaved changes, the save question alone decides: Yes returns whether the save succeeded,
// No goes on, and any other answer stops. Without changes, an empty roster goes on silently, and a
// non-empty one needs Yes to the clear-pilots question.
bool RecentFilesCommand::mayDropRoster(const QString& fileName) {
    if (m_state.PilotListChanged) {
        switch (m_messages.show(saveChangesQuestion(fileName))) {
        case MessageAnswer::Yes:
            return m_files.saveClicked();
        case MessageAnswer::No:
            return true;
        default:
            return false;
        }
    }
    return !m_files.hasPilots() ||
           m_messages.show(PilotFileCommands::clearPilotsQuestion()) == MessageAnswer::Yes;
}

void RecentFilesCommand::store() {
    // The list is a convenience: a configuration file that cannot be written
    // leaves it in memory for this run.
    (void)m_list.write(IniFile(m_configurationPath));
}

// Every one of the MaxFiles items is set. Places beyond the list are hidden with an empty caption,
// so a shortened list leaves no stale captions behind.
void RecentFilesCommand::show() {
    const QStringList& files = m_list.files();
    for (int position = 0; position < RecentFileList::MaxFiles; ++position) {
        MenuItemState& item = m_state.menu(menuItemName(position));
        item.visible = position < files.size();
        item.caption = item.visible ? caption(position, files[position]) : QString();
    }
    // The list stands between two separators of its own.
    m_state.menu(QStringLiteral("mnuFileBar4")).visible = !files.isEmpty();
    m_state.menu(QStringLiteral("mnuFileBar5")).visible = !files.isEmpty();
}

} // namespace rostrix
