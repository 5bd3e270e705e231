#pragma once

#include "contest/Contest.h"
#include "contest/ContestRedraw.h"
#include "contest/HandSwap.h"
#include "display/RoundGridsModel.h"
#include "document/ContestDocument.h"
#include "draw/BalancedDraw.h"
#include "draw/ContestBalancer.h"
#include "mainwindow/FormServices.h"
#include "mainwindow/GenerateCommand.h"
#include "mainwindow/MainFormState.h"
#include "mainwindow/OpenedFileGuard.h"
#include "mainwindow/ParameterFields.h"
#include "mainwindow/RosterEditor.h"
#include "scoring/Standings.h"

#include <atomic>
#include <functional>
#include <optional>

namespace rostrix {

// The contest on the field: saving and opening the contest file, the flown
// rounds, redrawing the later rounds for late or withdrawn pilots, swapping
// pilots by hand in the round grids, and Undo and Redo of those changes.
// The contest itself is the document's; these commands change it there and
// show it in the window.
class ContestCommands {
public:
    ContestCommands(MainFormState& state, ContestDocument& document, ParameterFields& fields,
                    RosterEditor& roster, RoundGridsModel& grids, GenerateCommand& generate,
                    FormServices& services);

    // Generate!: after rounds were flown and the roster changed, first asks
    // whether to redraw only the later rounds. With a rule of the field on
    // in Options, the new draw is repaired for the rules by the balanced
    // search (seed 0) and keeps them; the status line says so.
    void generateClicked();

    bool saveContestClicked();
    bool openContestClicked();

    // True when the contest holds work its file does not: a draw, Balance,
    // swap, redraw, flown-rounds mark or score made since the contest was
    // last opened or saved.
    bool hasUnsavedWork() const { return m_document.hasUnsavedWork(); }
    // Before the contest is dropped (the program closes, a new roster or
    // another contest replaces it): with unsaved work, asks Save / Don't
    // Save / Cancel. True when the contest may go: saved, not wanted, or
    // nothing unsaved; false keeps everything as it is.
    bool mayDiscard(const QString& before);
    // Asked before Open Contest replaces the roster: true when the
    // roster's unsaved changes may go.
    void setRosterGuard(std::function<bool()> guard) { m_rosterGuard = std::move(guard); }
    // The question mayDiscard asks; `before` completes "before ...".
    static MessageRequest unsavedWorkQuestion(const QString& before);
    // Asks for the round to redraw from (the first round not flown is
    // proposed) and redraws, by the greedy search or the balanced draw.
    bool redrawClicked(bool balanced = false);
    // Asks how many rounds are flown.
    bool roundsFlownClicked();

    // Draws rounds fromRound onward again for the roster in the window.
    bool redrawFrom(int fromRound, bool balanced = false);

    // The balanced redraw in three steps, so the window can run the middle
    // one off its thread: redrawJob() asks for the round and hands out the
    // work (nothing when there is no matrix or the user cancelled),
    // runRedraw() does it anywhere, redrawFinished() takes the outcome back.
    struct RedrawJob {
        Contest contest; // as it stood when the redraw was asked for
        RedrawRequest request;
    };
    std::optional<RedrawJob> redrawJob(bool balanced);
    RedrawJob redrawJobFrom(int fromRound, bool balanced);
    static RedrawResult runRedraw(const RedrawJob& job, const SwapSearch::Progress& progress,
                                  const std::atomic<bool>* cancel);
    bool redrawFinished(const RedrawJob& job, const RedrawResult& result);

    // A new seed for the balanced draw, from the clock, so every Balance
    // tries afresh; the seed is recorded in the contest and shown.
    quint64 newSeed() const;
    // Takes a balanced matrix and its timekeepers (empty for none) as a
    // change that Undo takes back, recorded as Balance with the settings
    // and zone mode it was balanced with. False (nothing changed) when the
    // contest is no longer the one the balancing started from.
    bool takeBalanced(const GeneratedContest& from, const ContestMatrix& balanced,
                      const ContestMatrix& timekeepers, const BalanceSettings& settings,
                      ZoneMode zoneMode);
    // Rounds already flown (Balance keeps them as they are).
    int flownRounds() const { return m_document.contest().flownRounds; }
    // Per pilot record of the matrix: no longer on the roster.
    QList<bool> withdrawn() const { return m_document.contest().withdrawn; }
    // Frequencies on which pilots never conflict (the settings' list).
    QStringList sharedFrequencies() const;
    // Which frequencies conflict: the roster's rule (the shared list in force).
    const FrequencyRule& frequencyRule() const { return m_document.roster().frequencyRule(); }
    // The roster as it stands (the document's).
    const PilotLists& roster() const { return m_document.roster(); }
    // The rules of the field the contest was drawn with (an opened contest
    // file's), and the frequency list its channel spacing counts places in:
    // the contest's own, else the settings'.
    DrawRules rules() const { return m_document.contest().rules; }
    // How the draw came to be, oldest step first.
    const QList<DrawStep>& steps() const { return m_document.contest().steps; }
    QStringList channelList() const {
        return m_document.contest().channelListOr(m_state.settings.frequencies);
    }
    // Asked whenever a change is shown: true when it has written the info
    // log itself (the fairness report kept up to date), so the round cards
    // are not written over it.
    void setInfoWriter(std::function<bool()> writer) { m_infoWriter = std::move(writer); }
    // The draw's figures as they stand, put after the status text of a
    // swap, Undo or Redo ("   SD 0.52, meetings 0-2, never met 3.").
    void setFiguresSource(std::function<QString()> figures) { m_figures = std::move(figures); }
    // Evaluations the balanced redraw may spend (the draw's default unless set).
    void setBalanceBudget(long long evaluations) { m_balanceBudget = evaluations; }
    long long balanceBudget() const { return m_balanceBudget; }
    // Swaps two places of a round (heat and slot, 1-based); a refusal puts
    // its reason into the status line and changes nothing.
    HandSwap::Result swapPlaces(int round, MatrixPlace from, MatrixPlace to);

    // A pilot's entry was replaced on the roster: the contest's record of
    // him takes his new name, frequency and zone, so grids, cards and files
    // show them at once. A new frequency that clashes in a heat not flown
    // yet is named in the status line with the redraw that mends it.
    void pilotReplaced(RosterPilot::Id pilot, const QString& before);
    // A pilot was added to or removed from the roster. Once rounds are
    // flown the draw stays on screen instead of being reset: a removed pilot
    // keeps his flown rounds and is marked as withdrawn in the later ones,
    // which Generate! then offers to redraw.
    void rosterEdited();
    // A new roster replaced the contest: its draw, flown rounds and scores
    // go with it, as part of the roster edit Undo takes back.
    void dropContest();

    bool undoClicked();
    bool redoClicked();
    // Told the name of each change Undo took back (undone) or Redo made
    // again, before the window shows it.
    void setUndoneHandler(std::function<void(const QString& what, bool undone)> handler) {
        m_undone = std::move(handler);
    }

    // The contest's record as it stands: what the score windows read.
    const Contest& record() const { return m_document.contest(); }
    const GeneratedContest& drawn() const { return m_document.drawn(); }
    // Takes new scores as a change Undo takes back ("Undo Score"); false
    // when they are the scores the contest has. The round grids and cards
    // stay as they are: scores do not change them.
    bool changeScores(const QString& what, const ContestScores& scores);
    // The standings of the contest's results for the printouts and the
    // workbook; nothing while no result is entered.
    std::optional<Standings> standings();

    // Sets the enabled states and captions of the Undo and Redo items.
    void updateMenus();

    // The contest file as it was opened or last saved; empty when none.
    const QString& fileName() const { return m_file.path(); }
    static FileDialogRequest saveRequest(const MainFormState& state, const ContestInfo& texts);
    static FileDialogRequest openRequest(const MainFormState& state);
    // The question Generate asks after a roster change with flown rounds.
    static MessageRequest redrawQuestion(int flownRounds, int rounds);

private:
    // Repairs a freshly generated draw for the rules in Options, if any.
    void drawByTheRules();
    // Shows the contest as the document holds it after an Undo or Redo.
    void showUndone(const QString& done, const QString& what, bool hadMatrix);
    // Per pilot record of the contest: no longer on the roster (matched by
    // identity, by texts for records without one).
    QList<bool> withdrawnFromRoster(const Contest& contest) const;
    // Marks the pilots no longer on the roster in the rounds not flown.
    void markWithdrawn(const Contest& contest);
    // Makes the contest the window's: matrix, grids, cards, menus.
    void show(const Contest& contest);
    // Records the change for Undo, then shows the new contest.
    void change(const QString& what, const Contest& next);
    void showFailure(const QString& text);
    // The status text with the draw's figures after it.
    QString withFigures(const QString& text) const { return m_figures ? text + m_figures() : text; }

    MainFormState& m_state;
    ContestDocument& m_document;
    ParameterFields& m_fields;
    RosterEditor& m_roster;
    RoundGridsModel& m_grids;
    GenerateCommand& m_generate;
    FormServices& m_services;
    std::function<bool()> m_infoWriter;
    std::function<bool()> m_rosterGuard;
    std::function<QString()> m_figures;
    std::function<void(const QString&, bool)> m_undone;
    long long m_balanceBudget = BalanceSettings::DefaultBudget;
    // The contest file as it was opened or last saved.
    OpenedFileGuard m_file;
};

} // namespace rostrix
