#pragma once

#include "contest/CurrentDraw.h"
#include "contest/DrawFairness.h"
#include "core/MessageBoxService.h"
#include "draw/ContestBalancer.h"
#include "draw/MeetingsTable.h"
#include "mainwindow/ContestCommands.h"
#include "mainwindow/IntegerInputService.h"
#include "mainwindow/MainFormState.h"

#include <atomic>
#include <optional>

namespace rostrix {

// The draw fairness commands of the main window: "Draw Fairness" writes the
// report into the info log (and keeps it up to date while it is showing);
// "Balance" balances the generated matrix, as a change Undo takes back. The
// balancing runs off the window's thread: balanceClicked() hands out the
// job, run() does the work anywhere, balanceFinished() takes the outcome
// back on the window's thread. The balanced "Redraw from round..." runs the
// same way through the contest commands. The Meetings tab shows meetings().
class DrawCommands {
public:
    struct Job {
        GeneratedContest contest; // as it stood when Balance was pressed
        QList<bool> withdrawn;    // per pilot record: no longer on the roster
        QStringList sharedFrequencies;
        ZoneMode zoneMode = ZoneMode::None;
        // The contest's rules of the field and the list its spacing counts in.
        DrawRules rules;
        QStringList channelList;
        BalanceSettings settings; // seed, budget, flown rounds kept
        // The roster in the window when Balance was pressed: a draw balanced
        // for another roster is set aside.
        QStringList roster;
    };

    DrawCommands(MainFormState& state, ContestCommands& contest, MessageBoxService& messages);

    // The status text when the contest changed under a running Balance.
    static QString setAsideText();

    // A matrix to work on and no balancing under way.
    bool available() const { return m_contest.drawn().hasMatrix() && !m_running; }
    bool running() const { return m_running; }

    // "Draw Fairness": the report as the whole info log, its tab in front.
    void fairnessClicked();
    // The report written last is what the info log shows.
    bool reportShowing() const;

    // "Pilot Schedule…": asks for the pilot's start number (nothing happens
    // when the user cancels), then shows his day.
    void pilotScheduleClicked(IntegerInputService* input);
    // One pilot's day (record index) as the whole info log, at its top.
    void showPilotSchedule(int pilot);
    // The pilot record flying at a place of a round's grid (row k, column h
    // is place k of heat h), or nothing for a heading or an empty place.
    std::optional<int> pilotAt(int round, int row, int column) const;
    // A double-click (or Enter) on a grid place: that pilot's day, no
    // number asked; a place without a pilot does nothing.
    void placeOpened(int round, int row, int column);
    // The day of the pilot last shown, made from the draw as it stands now
    // (his day's printout), or nothing when none was shown since the draw.
    std::optional<QString> pilotDayText() const;
    // The info log shows that pilot's day, in front.
    bool pilotDayShowing() const;

    // "Balance": the job, or nothing when there is no matrix or a balancing
    // is under way. Puts "Balancing the draw (seed N) ..." into the status line.
    std::optional<Job> balanceClicked();
    static ContestBalancer::Outcome run(const Job& job, const SwapSearch::Progress& progress,
                                        const std::atomic<bool>* cancel);
    // Takes the balanced matrix when the contest is still the one the job
    // started from (grids and round cards follow; Undo takes it back); the
    // status line gives the figures before and after with the seed, the
    // cancellation, or the clashes (also in a message box).
    void balanceFinished(const Job& job, const ContestBalancer::Outcome& outcome);

    // The balanced "Redraw from round...": the job (nothing when there is no
    // matrix, a balancing is under way or the user cancelled), then its end.
    std::optional<ContestCommands::RedrawJob> balancedRedrawClicked();
    void redrawFinished(const ContestCommands::RedrawJob& job, const RedrawResult& result);

    // Share of the budget done, 0 .. 100, while balancing.
    int progressPercent() const { return m_progressPercent; }
    void progressed(long long done, long long budget);

    // Evaluations per balancing and balanced redraw (the default budget
    // unless changed); the contest commands keep it for both.
    void setBudget(long long budget) { m_contest.setBalanceBudget(budget); }

    MeetingsTable meetings() const;
    // The fairness of the draw in the window: the pilots still on the
    // roster, with the shared frequencies, the zone mode and the contest's
    // rules as they stand (what the report and the Meetings tab show).
    static DrawFairness fairnessOf(const MainFormState& state, ContestCommands& contest);
    // The Meetings tab is chosen: the window shows its table. The tab is
    // one of the round tabs' own (there while there is a draw), chosen by a
    // click or a key on it and left like any other.
    bool meetingsShowing() const { return m_state.tbsMain.meetingsSelected(); }

private:
    // The fairness of the pilots still on the roster, with the shared
    // frequencies and the zone mode as they stand.
    DrawFairness fairness() const;
    QString reportText() const;
    // "   SD 0.52, meetings 0-2, never met 3." for the status line.
    QString figuresText() const;

    MainFormState& m_state;
    ContestCommands& m_contest;
    MessageBoxService& m_messages;
    bool m_running = false;
    int m_progressPercent = 0;
    QString m_report; // the report as last written into the info log
    std::optional<int> m_dayShown; // the pilot record whose day was shown last
    QString m_dayText;             // his day as then written into the info log
};

} // namespace rostrix
