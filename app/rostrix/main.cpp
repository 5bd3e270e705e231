#include "mainwindow/widgets/ProgramStart.h"
#include "storage/ConfigurationLocation.h"
#include "ui/StartupOptions.h"
#include "ui/widgets/ProgramIcons.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rostrix V2"));
    // Every window of the program shows its own icon; the desktop entry
    // names the same icon, so the window is matched to it.
    QApplication::setWindowIcon(rostrix::ProgramIcons::applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("rostrix"));
    const rostrix::StartupOptions options = rostrix::StartupOptions::fromCommandLine(
        QApplication::arguments(), QProcessEnvironment::systemEnvironment());
    rostrix::ProgramStart start(options, rostrix::ConfigurationLocation::filePath());
    start.run();
    return QApplication::exec();
}
