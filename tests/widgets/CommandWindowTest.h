#pragma once

#include "WidgetTestApp.h"
#include "mainwindow/FakeFileServices.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace rostrix::testing {

// The main window as the program shows it, with its menu commands, a
// configuration file in a temporary folder and file choosers that answer
// from the test.
class CommandWindowTest : public ::testing::Test {
protected:
    CommandWindowTest() {
        widgetTestApp();
        window = std::make_unique<MainWindow>();
        extras = new MainWindowCommands(*window, folder.filePath(QStringLiteral("rostrixv2.ini")),
                                        &chooser);
        window->load();
        window->show();
    }

    QTemporaryDir folder;
    FakeFileDialogs chooser;
    std::unique_ptr<MainWindow> window;
    MainWindowCommands* extras = nullptr; // owned by the window
};

} // namespace rostrix::testing
