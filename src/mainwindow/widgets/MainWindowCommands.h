#pragma once

#include "options/widgets/QtOptionsDialogService.h"
#include "mainwindow/MainFormCommands.h"
#include "mainwindow/widgets/ExcelSaveWindowView.h"
#include "mainwindow/widgets/QtClipboardService.h"
#include "mainwindow/widgets/QtDesktopService.h"
#include "mainwindow/widgets/QtFileDialogService.h"
#include "mainwindow/widgets/QtPaperService.h"
#include "mainwindow/widgets/QtIntegerInputService.h"
#include "ui/widgets/ProgramWindows.h"

#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <memory>

class QAction;
class QLabel;
class QTimer;

namespace rostrix {

class DrawControls;
class MainToolBar;
class MainWindow;
class ResultsControls;

// Attaches the menu bar, the toolbar, the status bar's date and time
// panels, the file, view and exit commands and the workbook export to a
// main window. Create it before the window's load so the configuration and
// the read-me are part of that load.
class MainWindowCommands : public QObject {
    Q_OBJECT
public:
    // A file chooser other than Qt's may be given (the window tests script one).
    MainWindowCommands(MainWindow& window, const QString& configurationPath,
                       FileDialogService* fileDialogs = nullptr);
    ~MainWindowCommands() override;

    MainFormCommands& commands() { return *m_commands; }
    QAction* menuAction(const QString& name) const { return m_actions.value(name); }
    const QMap<QString, QAction*>& menuActions() const { return m_actions; }
    MainToolBar* toolBar() const { return m_toolBar; }
    // The tip window, the About box and the start-up window.
    ProgramWindows& programWindows() { return *m_programWindows; }
    // Balance, Draw Fairness and the Meetings tab.
    DrawControls& drawControls() { return *m_drawControls; }
    // The Scores menu: score entry, standings, scoring settings, fly-off.
    ResultsControls& resultsControls() { return *m_resultsControls; }
    QLabel* datePanel() const { return m_datePanel; }
    QLabel* timePanel() const { return m_timePanel; }

    // Runs a menu item's command as the window's event.
    void runMenuItem(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The commands of the items that open the window's own windows.
    void registerWindowActions();
    void buildMenus();
    void buildToolBar();
    void buildStatusPanels();
    void connectButtons();
    void addStartupButton();
    void takeFocusedText();
    void closeIfAllowed(bool allowed);
    void showState();
    void showGeometry();
    // The width the window's panels would like, as far as the screen has it.
    int widthForLayout() const;
    // Tells the commands the window's real place, size and bar heights.
    void syncPlacement();
    // Once the window is first laid out: the size it would like, with room
    // for a round's grid rows, for a window still at its first size.
    void measurePreferredSize();
    // What the controls would like, with that room for the grid rows.
    QSize preferredSize() const;
    // Keeps the window's place in the configuration file as it closes.
    void rememberPlacement();
    void updateClock();
    void printJob();

    MainWindow& m_window;
    QtFileDialogService m_qtFileDialogs;
    QtClipboardService m_clipboard;
    QtDesktopService m_desktop;
    QtOptionsDialogService m_optionsDialog;
    QtPaperService m_paper;
    QtIntegerInputService m_integerInput;
    std::unique_ptr<MainFormCommands> m_commands;
    std::unique_ptr<ExcelSaveWindowView> m_excelView;
    std::unique_ptr<ProgramWindows> m_programWindows;
    QMap<QString, QAction*> m_actions;
    MainToolBar* m_toolBar = nullptr;
    DrawControls* m_drawControls = nullptr;
    ResultsControls* m_resultsControls = nullptr;
    QLabel* m_datePanel = nullptr;
    QLabel* m_timePanel = nullptr;
    QTimer* m_clockTimer = nullptr;
    // Room for the window's title bar and borders on the screen.
    static constexpr QSize WindowFrameAllowance{8, 40};

    // The place, size, maximised state, layout and splitters as last applied.
    QRect m_shownPlacement;
    SplitterPositions m_shownSplitters;
    bool m_shownMaximized = false;
    bool m_shownWide = false;
    bool m_closeApproved = false;
    bool m_sizeMeasured = false;
    // Height the window's own wish lacks to show a round's grid rows.
    int m_gridRowsHeight = 0;
};

} // namespace rostrix
