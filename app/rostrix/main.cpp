#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "storage/ConfigurationLocation.h"
#include "ui/StartupOptions.h"
#include "ui/StartupSequence.h"
#include "ui/widgets/StartupWindow.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rostrix V2"));
    const rostrix::StartupOptions options = rostrix::StartupOptions::fromCommandLine(
        QApplication::arguments(), QProcessEnvironment::systemEnvironment());

    std::unique_ptr<rostrix::StartupWindow> startupWindow;
    std::unique_ptr<rostrix::MainWindow> window;
    rostrix::MainWindowCommands* commands = nullptr;
    rostrix::StartupSequence startup;
    startup.showStartupWindow = [&] {
        startupWindow = std::make_unique<rostrix::StartupWindow>();
        startupWindow->show();
    };
    startup.waitProcessingEvents = &rostrix::StartupWindow::keepShowingFor;
    startup.loadMainWindow = [&] {
        window = std::make_unique<rostrix::MainWindow>();
        // Menus, toolbar, file commands and the configuration; owned by the window.
        commands =
            new rostrix::MainWindowCommands(*window, rostrix::ConfigurationLocation::filePath());
        window->load();
        // Loading shows the main window, so a window stays on screen when the
        // start-up window goes.
        window->show();
    };
    startup.closeStartupWindow = [&] { startupWindow.reset(); };
    startup.showMainWindow = [&] { window->show(); };
    startup.showTipWindowModal = [&] { commands->programWindows().showTipOfTheDay(); };
    startup.run(options);
    return QApplication::exec();
}
