#include "mainwindow/widgets/ProgramStart.h"

#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "ui/StartupSequence.h"
#include "ui/widgets/StartupWindow.h"

namespace rostrix {

ProgramStart::ProgramStart(StartupOptions options, QString configurationPath)
    : m_options(std::move(options)), m_configurationPath(std::move(configurationPath)) {}

ProgramStart::~ProgramStart() = default;

void ProgramStart::run() {
    StartupSequence startup;
    startup.showStartupWindow = [this] {
        m_startupWindow = std::make_unique<StartupWindow>();
        m_startupWindow->show();
    };
    startup.waitProcessingEvents = &StartupWindow::keepShowingFor;
    startup.loadMainWindow = [this] {
        m_window = std::make_unique<MainWindow>();
        // Menus, toolbar, file commands and the configuration; owned by the window.
        m_commands = new MainWindowCommands(*m_window, m_configurationPath);
        m_window->load();
        if (!m_options.rosterFile.isEmpty())
            m_window->runEvent(
                [this] { m_commands->commands().openFileAtStart(m_options.rosterFile); });
        // Loading shows the main window, so a window stays on screen when the
        // start-up window goes.
        m_window->show();
    };
    startup.closeStartupWindow = [this] { m_startupWindow.reset(); };
    startup.showMainWindow = [this] { m_window->show(); };
    startup.showTipWindowModal = [this] { m_commands->programWindows().showTipOfTheDay(); };
    startup.run(m_options);
}

} // namespace rostrix
