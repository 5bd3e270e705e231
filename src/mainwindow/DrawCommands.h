#pragma once

#include "core/MessageBoxService.h"
#include "display/RoundGridsModel.h"
#include "draw/ContestBalancer.h"
#include "draw/MeetingsTable.h"
#include "mainwindow/MainFormState.h"

#include <atomic>
#include <optional>

namespace rostrix {

// The draw fairness commands of the main window: "Draw Fairness" writes the
// report into the info log; "Balance" balances the generated matrix. The
// balancing itself runs off the window's thread: balanceClicked() hands out
// the job, run() does the work anywhere, balanceFinished() takes the outcome
// back on the window's thread. The Meetings tab shows meetings().
class DrawCommands {
public:
    struct Job {
        GeneratedContest contest; // as it stood when Balance was pressed
        QStringList sharedFrequencies;
        ZoneMode zoneMode = ZoneMode::None;
        BalanceSettings settings;
    };

    DrawCommands(MainFormState& state, RoundGridsModel& grids, MessageBoxService& messages);

    // A matrix to work on and no balancing under way.
    bool available() const { return m_state.contest.hasMatrix() && !m_running; }
    bool running() const { return m_running; }

    // "Draw Fairness": the report as the whole info log, its tab in front.
    void fairnessClicked();

    // "Balance": the job, or nothing when there is no matrix or a balancing
    // is under way. Puts "Balancing the draw ..." into the status line.
    std::optional<Job> balanceClicked();
    static ContestBalancer::Outcome run(const Job& job, const SwapSearch::Progress& progress,
                                        const std::atomic<bool>* cancel);
    // Takes the balanced matrix when the contest is still the one the job
    // started from (grids and round cards follow); the status line gives the
    // figures before and after, the cancellation, or the clashes (also in a
    // message box).
    void balanceFinished(const Job& job, const ContestBalancer::Outcome& outcome);

    // Share of the budget done, 0 .. 100, while balancing.
    int progressPercent() const { return m_progressPercent; }
    void progressed(long long done, long long budget);

    // Evaluations per balancing (the default budget unless changed).
    void setBudget(long long budget) { m_budget = budget; }

    MeetingsTable meetings() const;

private:
    ContestBalancer balancer() const;
    // Frequencies on which pilots never conflict (none until configured).
    QStringList sharedFrequencies() const { return {}; }

    MainFormState& m_state;
    RoundGridsModel& m_grids;
    MessageBoxService& m_messages;
    bool m_running = false;
    int m_progressPercent = 0;
    long long m_budget = BalanceSettings::DefaultBudget;
};

} // namespace rostrix
