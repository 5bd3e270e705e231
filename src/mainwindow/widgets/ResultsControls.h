#pragma once

#include "mainwindow/ContestScoreDocument.h"
#include "results/FlyOffModel.h"
#include "results/ScoreEntryModel.h"
#include "results/ScoringSettingsModel.h"
#include "results/StandingsViewModel.h"

#include <QObject>
#include <optional>

class QTabWidget;

namespace rostrix {

class MainWindow;
class MainWindowCommands;
class ScoresView;
class StandingsView;

// The Scores menu of the main window: the results window with its "Scores"
// tab (a round's results typed heat by heat) and its "Standings" tab, and
// the scoring settings and fly-off dialogs. Every score is a change of the
// window's contest: Undo takes it back, Save Contest keeps it. The results
// window follows the contest whenever it changes elsewhere (Undo, Open
// Contest, Generate!).
class ResultsControls : public QObject {
    Q_OBJECT
public:
    ResultsControls(MainWindow& window, MainWindowCommands& commands);

    // Shows the results window on its Scores or Standings tab.
    void showScores();
    void showStandings();
    void scoringSettingsClicked();
    void flyOffClicked();

    QWidget* resultsWindow() const { return m_results; }
    ScoresView* scoresView() const { return m_scoresView; }
    StandingsView* standingsView() const { return m_standingsView; }
    ScoreEntryModel& entry() { return m_entry; }

private:
    // What the results window shows, to see whether the contest changed.
    struct Shown {
        GeneratedContest drawn;
        QList<bool> withdrawn;
        int flownRounds = 0;
        ContestScores scores;

        bool operator==(const Shown&) const = default;
    };

    void buildWindow();
    void connectMenu();
    Shown shownNow() const;
    void scoresEntered();
    // Fills both tabs again from the contest.
    void refreshViews();
    void showState();
    void showTab(int index);

    MainWindow& m_window;
    MainWindowCommands& m_commands;
    ContestScoreDocument m_document;
    ScoreEntryModel m_entry;
    StandingsViewModel m_standings;
    ScoringSettingsModel m_settings;
    FlyOffModel m_flyOff;
    QWidget* m_results = nullptr;
    QTabWidget* m_tabs = nullptr;
    ScoresView* m_scoresView = nullptr;
    StandingsView* m_standingsView = nullptr;
    std::optional<Shown> m_shown;
    bool m_standingsStale = false;
};

} // namespace rostrix
