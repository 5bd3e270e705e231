#pragma once

#include "ui/IniUserSettingsStore.h"
#include "ui/widgets/ManualWindow.h"
#include "ui/widgets/StartupWindow.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace rostrix {

// The main window's side windows: the tip window and the About box, each
// modal over the main window and gone when closed, and the start-up window,
// shown again without waiting. The tip position is kept in the user's
// settings unless another store is given.
class ProgramWindows {
public:
    ProgramWindows(QWidget& owner, QString programFolder,
                   UserSettingsStore* tipPositionStore = nullptr);

    void showTipOfTheDay();
    void showAbout();
    // Shows the manual, not modal; the one window is reused.
    void showManual();
    // Shows the start-up window, not modal; the one window is reused.
    void showStartupWindow();
    StartupWindow* startupWindow() const { return m_startupWindow; }

private:
    QWidget& m_owner;
    QString m_programFolder;
    IniUserSettingsStore m_userSettings;
    UserSettingsStore& m_tipPositionStore;
    QPointer<StartupWindow> m_startupWindow;
    QPointer<ManualWindow> m_manualWindow;
};

} // namespace rostrix
