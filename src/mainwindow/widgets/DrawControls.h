#pragma once

#include "mainwindow/DrawCommands.h"

#include <QObject>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QWidget;

namespace rostrix {

class MainWindow;
class MainWindowCommands;
class MeetingsPage;

// The draw fairness controls of the main window: the Balance button under
// Generate!, the View menu's "Draw Fairness" and "Balance Draw", a progress
// bar with Cancel under the output while balancing (which runs on a thread
// of its own), and the table on the Meetings tab's page.
class DrawControls : public QObject {
    Q_OBJECT
public:
    DrawControls(MainWindow& window, MainWindowCommands& commands);
    ~DrawControls() override;

    DrawCommands& model() { return m_model; }
    bool balancing() const { return m_thread != nullptr; }

    void balanceClicked();
    void balancedRedrawClicked();
    void cancelClicked();

private:
    // Runs work on a thread of its own, its progress shown in the bar, then
    // finished on the window's thread.
    void
    runOffThread(std::function<void(const SwapSearch::Progress&, const std::atomic<bool>*)> work,
                 std::function<void()> finished);
    void connectBalance();
    void connectProgress();
    void connectNewGrids();
    void showState();
    void showMeetings();

    MainWindow& m_window;
    MainWindowCommands& m_commands;
    DrawCommands m_model;
    QPushButton* m_balance = nullptr;
    QWidget* m_progressStrip = nullptr; // what runs, its progress and Cancel
    QLabel* m_progressLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    MeetingsPage* m_meetingsPage = nullptr; // the table with its legend
    GeneratedContest m_shownContest;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelRequested{false};
};

} // namespace rostrix
