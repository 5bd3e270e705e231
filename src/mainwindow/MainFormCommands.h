#pragma once

#include "mainwindow/ActionRegistry.h"
#include "mainwindow/ConfigurationView.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/ExcelCommand.h"
#include "mainwindow/ExitCommand.h"
#include "mainwindow/MatrixSaveCommand.h"
#include "mainwindow/PaperCommands.h"
#include "mainwindow/PilotFileCommands.h"
#include "mainwindow/PrintCommand.h"
#include "mainwindow/PublishCommands.h"
#include "mainwindow/RecentFilesCommand.h"
#include "mainwindow/ViewCommands.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace rostrix {

class MainFormModel;

// The file, edit, view and exit commands of the main window, wired onto a
// form model: the configuration and read-me steps of the window's load, and
// the routing of menu items and toolbar buttons to their commands.
class MainFormCommands {
public:
    // Without an exporter the built-in workbook export is used.
    MainFormCommands(MainFormModel& model, QString configurationPath,
                     SpreadsheetExport* exporter = nullptr);

    MainFormCommands(const MainFormCommands&) = delete;
    MainFormCommands& operator=(const MainFormCommands&) = delete;

    // The screen the window is centred on by the layout commands.
    void setScreenSize(QSize screen) { m_screen = screen; }
    // The size the window's controls would like, measured once it is up.
    void preferredWindowSizeMeasured(QSize size) { m_view.preferredWindowSizeMeasured(size, m_screen); }
    // The available areas of all screens, where a stored window place may lie.
    void setScreens(const QList<QRect>& screens) { m_screens = screens; }
    // Runs the rest of the window's load: whether the workbook export is
    // available, the configuration (with the window's stored place and the
    // recent files), then the read-me.
    void loadConfigurationAndReadMe();
    // Keeps the window's place, size and maximised state in the
    // configuration file (when the window closes).
    void saveWindowPlacement();
    // Loads a roster named on the command line, as a recent file would be.
    bool openFileAtStart(const QString& fileName);

    // Runs the command of a menu item; false for an unknown name.
    bool runMenuItem(const QString& name);
    // The menu items' commands; the window adds its own.
    ActionRegistry& actions() { return m_actions; }
    // The balanced redraw, run where long work runs: the window runs it off
    // its thread. Without a runner it runs here and now.
    void setBalancedRedrawRunner(std::function<void()> runner) {
        m_balancedRedrawRunner = std::move(runner);
    }
    // True once after Exit allowed the program to close.
    bool takeCloseRequest() { return std::exchange(m_closeRequested, false); }
    // A toolbar button: routed to its menu command. A key that matches no
    // button does nothing. Disabled menu items are run all the same (Print).
    void toolbarButtonPressed(const QString& key);

    // The last print job the Print command produced (the window prints it).
    const std::optional<PrintJob>& lastPrintJob() const { return m_lastPrintJob; }
    // Set when a command decided the window should close.
    bool closeRequested() const { return m_closeRequested; }

    // The progress window the export shows (nullptr: none).
    void setExcelProgressView(ExcelProgressView* view) { m_excelView = view; }
    ExportResult excelClicked() { return m_excel.clicked(m_excelView); }

    ViewCommands& view() { return m_view; }
    PilotFileCommands& files() { return m_files; }
    ExitCommand& exit() { return m_exit; }
    EditCommands& edit() { return m_edit; }
    MatrixSaveCommand& matrixSave() { return m_matrixSave; }
    ConfigurationView& configuration() { return m_configuration; }
    PrintCommand& print() { return m_print; }
    PaperCommands& paper() { return m_paper; }
    PublishCommands& publish() { return m_publish; }
    ExcelCommand& excel() { return m_excel; }
    RecentFilesCommand& recentFiles() { return m_recent; }

private:
    // Save and Open Contest; the window's state keeps the contest's file.
    void saveContest();
    void openContest();
    // Registers the command of every menu item that needs no window.
    void registerActions();

    MainFormModel& m_model;
    ViewCommands m_view;
    PilotFileCommands m_files;
    ExitCommand m_exit;
    EditCommands m_edit;
    MatrixSaveCommand m_matrixSave;
    ConfigurationView m_configuration;
    PrintCommand m_print;
    PaperCommands m_paper;
    PublishCommands m_publish;
    std::unique_ptr<BuiltInSpreadsheetExport> m_builtInExport;
    ExcelCommand m_excel;
    RecentFilesCommand m_recent;
    ExcelProgressView* m_excelView = nullptr;
    std::optional<PrintJob> m_lastPrintJob;
    QSize m_screen{1280, 900};
    QList<QRect> m_screens;
    bool m_closeRequested = false;
    ActionRegistry m_actions;
    std::function<void()> m_balancedRedrawRunner;
};

} // namespace rostrix
