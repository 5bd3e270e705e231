#pragma once

#include "ui/StartupOptions.h"

#include <QString>
#include <memory>

namespace rostrix {

class MainWindow;
class MainWindowCommands;
class StartupWindow;

// How the window program comes up: the start-up window, the main window
// with its commands, configuration and read-me, the roster named on the
// command line, then the tip window.
class ProgramStart {
public:
    ProgramStart(StartupOptions options, QString configurationPath);
    ~ProgramStart();

    void run();

    MainWindow* window() const { return m_window.get(); }
    MainWindowCommands* commands() const { return m_commands; }

private:
    StartupOptions m_options;
    QString m_configurationPath;
    std::unique_ptr<StartupWindow> m_startupWindow;
    std::unique_ptr<MainWindow> m_window;
    // Owned by the window.
    MainWindowCommands* m_commands = nullptr;
};

} // namespace rostrix
