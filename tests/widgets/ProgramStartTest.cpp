#include "mainwindow/widgets/ProgramStart.h"

#include "WidgetTestApp.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"

#include <QFile>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// "rostrix FILE.rx2", as the desktop runs it for a double-clicked roster.
TEST(ProgramStartTest, RosterNamedOnTheCommandLineIsLoadedAtStart) {
    widgetTestApp();
    QTemporaryDir folder;
    QFile roster(folder.filePath(QStringLiteral("Club Cup.rx2")));
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
    roster.write("\"Club Cup\"\r\n\"F3K\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"3\"\r\n\"1\"\r\n"
                 "\"2\"\r\n\"[A01] - {None} - Ann Lee\"\r\n\"[B02] - {None} - Bob Ray\"\r\n");
    roster.close();
    const QString configuration = folder.filePath(QStringLiteral("rostrixv2.ini"));
    QFile settings(configuration);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[freq_list]\r\nentries=2\r\n1=A01\r\n2=B02\r\n[PROGRAM]\r\nCONFIG=1\r\n");
    settings.close();

    const StartupOptions options = StartupOptions::fromCommandLine(
        {QStringLiteral("rostrix"), QStringLiteral("--no-splash"), QStringLiteral("--no-tip"),
         roster.fileName()},
        QProcessEnvironment());
    ProgramStart start(options, configuration);
    start.run();

    ASSERT_NE(start.window(), nullptr);
    EXPECT_TRUE(start.window()->isVisible());
    auto* list = start.window()->findChild<QListWidget*>(QStringLiteral("lstPilots"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("[A01] - {None} - Ann Lee"));
    EXPECT_EQ(start.window()->windowTitle(), QStringLiteral("Rostrix V2 - Club Cup.rx2"));
    EXPECT_EQ(start.window()->model().state().txtRounds.text, QStringLiteral("3"));
    EXPECT_EQ(start.commands()->commands().recentFiles().list().files().value(0),
              roster.fileName());
    EXPECT_FALSE(start.window()->windowIcon().isNull());
}

} // namespace
} // namespace rostrix::testing
