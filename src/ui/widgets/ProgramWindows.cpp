#include "ui/widgets/ProgramWindows.h"

#include "ui/ManualText.h"
#include "ui/widgets/AboutWindow.h"
#include "ui/widgets/TipWindow.h"

#include <utility>

namespace rostrix {

ProgramWindows::ProgramWindows(QWidget& owner, QString programFolder,
                               UserSettingsStore* tipPositionStore)
    : m_owner(owner), m_programFolder(std::move(programFolder)),
      m_tipPositionStore(tipPositionStore != nullptr ? *tipPositionStore : m_userSettings) {}

void ProgramWindows::showTipOfTheDay() {
    TipWindow::showModal(m_tipPositionStore, m_programFolder, &m_owner);
}

void ProgramWindows::showAbout() {
    AboutWindow::showModal(&m_owner);
}

void ProgramWindows::showManual() {
    if (m_manualWindow.isNull())
        m_manualWindow = new ManualWindow(ManualText::load(m_programFolder), &m_owner);
    m_manualWindow->show();
    m_manualWindow->raise();
    m_manualWindow->activateWindow();
}

void ProgramWindows::showStartupWindow() {
    // Owned by the main window, it never keeps the program running on its own.
    if (m_startupWindow.isNull())
        m_startupWindow = new StartupWindow(&m_owner);
    m_startupWindow->show();
    m_startupWindow->raise();
}

} // namespace rostrix
