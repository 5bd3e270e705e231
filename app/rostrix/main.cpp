#include "roster/widgets/MainWindow.h"
#include "roster/widgets/MainWindowCommands.h"
#include "storage/ConfigurationLocation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rostrix V2"));
    rostrix::MainWindow window;
    // Menus, toolbar, file commands and the configuration; owned by the window.
    new rostrix::MainWindowCommands(window, rostrix::ConfigurationLocation::filePath());
    window.load();
    window.show();
    return QApplication::exec();
}
