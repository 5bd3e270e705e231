#include "mainwindow/ContestCommands.h"

#include "contest/ContestRoster.h"
#include "contest/FrequencyClash.h"
#include "core/FileError.h"
#include "core/FrequencyRule.h"
#include "core/MessageLog.h"
#include "core/WriteErrors.h"
#include "core/ZoneMode.h"
#include "document/ContestDocumentFile.h"
#include "document/ContestEdits.h"
#include "mainwindow/FileDialogFilter.h"
#include "output/RoundCardBuilder.h"

#include <QDir>
#include <algorithm>

namespace rostrix {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

ContestCommands::ContestCommands(MainFormState& state, ContestDocument& document,
                                 ParameterFields& fields, RosterEditor& roster,
                                 RoundGridsModel& grids, GenerateCommand& generate,
                                 FormServices& services)
    : m_state(state), m_document(document), m_fields(fields), m_roster(roster), m_grids(grids),
      m_generate(generate), m_services(services) {
    m_document.addChangeListener([this] { updateMenus(); });
}

FileDialogRequest ContestCommands::saveRequest(const MainFormState& state,
                                               const ContestInfo& texts) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Save Contest");
    request.filter = QStringLiteral("Rostrix V2 contests (*.rxc)|*.rxc");
    request.defaultExtension = QStringLiteral("rxc");
    const QString name = texts.name.trimmed();
    request.proposedName =
        (name.isEmpty() ? QStringLiteral("contest") : name) + QStringLiteral(".rxc");
    request.initialFolder = state.contestStartFolder(state.txtFileIO[0].text);
    request.overwritePrompt = true;
    return request;
}

FileDialogRequest ContestCommands::openRequest(const MainFormState& state) {
    FileDialogRequest request = saveRequest(state, {});
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Open Contest");
    request.proposedName.clear();
    request.overwritePrompt = false;
    return request;
}

MessageRequest ContestCommands::redrawQuestion(int flownRounds, int rounds) {
    MessageRequest request;
    request.title = QStringLiteral("Redraw");
    request.text = QStringLiteral("The roster has changed after %1 of the %2 rounds were flown.")
                       .arg(flownRounds)
                       .arg(rounds) +
                   CrLf + CrLf +
                   QStringLiteral("Yes: keep rounds 1 to %1 and draw rounds %2 to %3 again "
                                  "for the new roster.")
                       .arg(flownRounds)
                       .arg(flownRounds + 1)
                       .arg(rounds) +
                   CrLf + QStringLiteral("No: generate the whole contest again.");
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNoCancel;
    request.defaultButton = MessageAnswer::Yes;
    return request;
}

QList<bool> ContestCommands::withdrawnFromRoster(const Contest& contest) const {
    return ContestRoster(contest.drawn.pilots, m_document.roster().visiblePilots())
        .withdrawn()
        .mid(0, contest.drawn.pilotCount());
}

MessageRequest ContestCommands::unsavedWorkQuestion(const QString& before) {
    MessageRequest request;
    request.title = QStringLiteral("Unsaved contest");
    request.text = QStringLiteral("The contest has changes that are not saved (the draw, rounds "
                                  "flown or scores). Save the contest before %1?")
                       .arg(before);
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::SaveDiscardCancel;
    request.defaultButton = MessageAnswer::Yes;
    request.systemModal = true;
    return request;
}

bool ContestCommands::mayDiscard(const QString& before) {
    if (!hasUnsavedWork())
        return true;
    switch (m_services.messageBoxes.show(unsavedWorkQuestion(before))) {
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Yes:
        // A save that is cancelled or fails keeps the contest where it is.
        return saveContestClicked();
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

void ContestCommands::updateMenus() {
    MenuItemState& undo = m_state.menu(QStringLiteral("mnuEditUndo"));
    undo.visible = true;
    undo.enabled = m_document.canUndo();
    // The items name what they take back or make again ("Undo Swap").
    undo.caption = undo.enabled ? QStringLiteral("&Undo ") + m_document.undoName() : QString();
    MenuItemState& redo = m_state.menu(QStringLiteral("mnuEditRedo"));
    redo.enabled = m_document.canRedo();
    redo.caption = redo.enabled ? QStringLiteral("&Redo ") + m_document.redoName() : QString();
}

void ContestCommands::showFailure(const QString& text) {
    m_state.setStatus(text);
    MessageRequest request;
    request.text = text;
    request.icon = MessageIcon::Exclamation;
    m_services.messageBoxes.show(request);
}

void ContestCommands::show(const Contest& contest) {
    if (!contest.drawn.hasMatrix()) {
        // Undo took back the first draw: the grids and cards empty again.
        m_grids.clearGrids();
        m_grids.markFlown(0);
        m_state.setInfoText(QString());
        m_state.cmdExportExcel.enabled = false;
        m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = false;
        m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = false;
        updateMenus();
        return;
    }
    // The parameter fields follow the matrix; changing them empties the
    // grids, which are filled again below.
    const QString rounds = QString::number(contest.rounds());
    const QString heats = QString::number(contest.heats());
    const QString contestants = QString::number(contest.contestants());
    if (m_state.txtRounds.text != rounds)
        m_fields.setRoundsText(rounds);
    if (m_state.txtHeats.text != heats)
        m_fields.setHeatsText(heats);
    if (m_state.txtContestants.text != contestants)
        m_fields.setContestantsText(contestants);
    m_grids.fillRoundGrids(contest.drawn);
    m_grids.markFlown(contest.flownRounds);
    markWithdrawn(contest);
    if (!m_infoWriter || !m_infoWriter())
        RoundCardBuilder::showIn(m_state, contest.drawn, contest.info);
    if (m_state.ExcelAvailable)
        m_state.cmdExportExcel.enabled = true;
    m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = true;
    m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = true;
    updateMenus();
}

void ContestCommands::change(const QString& what, const Contest& next) {
    m_document.change(what, next);
    show(m_document.contest());
}

void ContestCommands::generateClicked() {
    if (m_document.rosterChangedAfterFlown()) {
        const Contest& record = m_document.contest();
        const MessageAnswer answer =
            m_services.messageBoxes.show(redrawQuestion(record.flownRounds, record.rounds()));
        if (answer == MessageAnswer::Cancel)
            return;
        if (answer == MessageAnswer::Yes) {
            redrawFrom(record.flownRounds + 1);
            return;
        }
    }
    const quint64 before = m_document.revision();
    const GenerationResult result = m_generate.clicked();
    const bool drawn = result.outcome == GenerationOutcome::Completed ||
                       result.outcome == GenerationOutcome::OverLimit;
    if (m_document.revision() != before)
        m_grids.markFlown(0);
    if (drawn)
        drawByTheRules();
}

void ContestCommands::drawByTheRules() {
    const DrawRules rules = m_state.settings.rules;
    if (!rules.anyOn() || !m_document.hasMatrix())
        return;
    ContestEdits::keepRules(m_document, rules, m_state.settings.frequencies);
    // As on the command line: the usual draw repaired by the balanced
    // search from its fixed seed, so one roster and one set of rules give
    // one draw, and the history makes it again.
    const BalanceSettings settings = ContestBalancer::repairSettings();
    const ContestBalancer::Outcome outcome =
        ContestBalancer(m_document.drawn(), sharedFrequencies(), m_state.settings.zoneMode, rules,
                        channelList())
            .balance(settings);
    const QString generated = m_state.statusLine;
    const QString repaired = outcome.repairText(rules);
    if (!outcome.balanced()) {
        // The usual draw stays; the rules report names what it breaks.
        showFailure(generated + QStringLiteral("   ") + repaired);
        return;
    }
    // The repaired draw is part of the Generate that made it: one Undo
    // takes both back.
    ContestEdits::balanceNewDraw(m_document, outcome.matrix, outcome.timekeepers, settings,
                                 m_state.settings.zoneMode);
    m_grids.fillRoundGrids(m_document.drawn());
    RoundCardBuilder::showIn(m_state, m_document.drawn(), m_document.texts(),
                             RoundCardBuilder::ScreenGap);
    m_state.setStatus(generated.isEmpty() ? repaired
                                          : generated + QStringLiteral("   ") + repaired);
}

bool ContestCommands::saveContestClicked() {
    if (!m_document.hasMatrix()) {
        m_state.setStatus(
            QStringLiteral("There is no contest to save yet: press Generate! first."));
        return false;
    }
    const Contest current = m_document.contestToSave();
    for (;;) {
        const std::optional<QString> path =
            m_services.chooseFile(saveRequest(m_state, m_document.texts()));
        if (!path) {
            m_state.setStatus(
                FileError::cancelSelected().textFor(QStringLiteral("mnuFileSaveContest_Click")));
            return false;
        }
        // Saved back over the contest as it was opened: only unasked while
        // nobody else changed that file.
        std::optional<QString> error =
            ContestDocumentFile::save(m_document, *path, current, m_file.stampFor(*path));
        if (error == WriteErrors::changedSinceRead().description) {
            const OpenedFileGuard::Choice choice =
                OpenedFileGuard::ask(m_services.messageBoxes, QStringLiteral("contest"), *path);
            if (choice == OpenedFileGuard::Choice::SaveElsewhere)
                continue;
            if (choice == OpenedFileGuard::Choice::Cancel) {
                m_state.setStatus(QStringLiteral("The contest was not saved; %1 is kept as it is.")
                                      .arg(QDir::toNativeSeparators(*path)));
                return false;
            }
            error = ContestDocumentFile::save(m_document, *path, current);
        }
        if (error) {
            showFailure(QStringLiteral("The contest could not be saved to %1: %2")
                            .arg(QDir::toNativeSeparators(*path), *error));
            return false;
        }
        m_file.remember(*path, FileStamp::ofFile(*path));
        // The title names the file the window's work is now in, as after
        // an opening.
        m_state.caption =
            applicationTitle() + QStringLiteral(" - ") + FileDialogFilter::fileTitle(*path);
        m_state.setStatus(QStringLiteral("Contest saved as ") + QDir::toNativeSeparators(*path));
        return true;
    }
}

bool ContestCommands::openContestClicked() {
    // The opened contest brings its own roster and draw.
    if (m_rosterGuard && !m_rosterGuard())
        return false;
    if (!mayDiscard(QStringLiteral("opening another contest")))
        return false;
    const std::optional<QString> path = m_services.chooseFile(openRequest(m_state));
    if (!path) {
        m_state.setStatus(
            FileError::cancelSelected().textFor(QStringLiteral("mnuFileOpenContest_Click")));
        return false;
    }
    FileStamp stamp;
    if (const std::optional<QString> problem =
            ContestDocumentFile::open(m_document, *path, &stamp)) {
        showFailure(QStringLiteral("The contest %1 was not opened; the open contest is kept.")
                        .arg(FileDialogFilter::fileTitle(*path)) +
                    CrLf + CrLf + *problem);
        return false;
    }
    const Contest contest = m_document.contest();
    // The contest's swaps, redraws and Balance keep the shared frequencies it
    // was drawn with, not this computer's settings (until Options is closed).
    const bool ownSharedList = contest.sharedFrequencies != sharedFrequencies();
    if (ownSharedList)
        m_document.rosterToEdit().setFrequencyRule(FrequencyRule(contest.sharedFrequencies));
    m_document.rosterToEdit().clearMaster();
    for (const QString& entry : contest.roster)
        m_document.rosterToEdit().addToMaster(entry);
    m_roster.updatePilotCount();
    m_roster.rebuildPilotList();
    m_document.identifyPilots();
    m_state.cmdGenerate.enabled = !m_state.lstPilots.items.isEmpty();
    m_state.PilotListChanged = false;
    m_file.remember(*path, stamp);
    show(contest);
    const QString title = FileDialogFilter::fileTitle(*path);
    m_state.caption = applicationTitle() + QStringLiteral(" - ") + title;
    QString opened = QStringLiteral("Contest %1 opened: %2 rounds, %3 flown.")
                         .arg(title)
                         .arg(contest.rounds())
                         .arg(contest.flownRounds);
    if (ownSharedList)
        opened += QStringLiteral(" Shared frequencies as it was drawn: %1.")
                      .arg(contest.sharedFrequencies.isEmpty()
                               ? QStringLiteral("none")
                               : contest.sharedFrequencies.join(QStringLiteral(", ")));
    m_state.setStatus(opened);
    if (contest.redrawDue && contest.flownRounds < contest.rounds()) {
        MessageRequest question = redrawQuestion(contest.flownRounds, contest.rounds());
        question.buttons = MessageButtons::YesNo;
        question.text = question.text.section(CrLf + QStringLiteral("No:"), 0, 0);
        if (m_services.messageBoxes.show(question) == MessageAnswer::Yes)
            redrawFrom(contest.flownRounds + 1);
    }
    return true;
}

bool ContestCommands::redrawClicked(bool balanced) {
    const std::optional<RedrawJob> job = redrawJob(balanced);
    return job && redrawFinished(*job, runRedraw(*job, {}, nullptr));
}

std::optional<ContestCommands::RedrawJob> ContestCommands::redrawJob(bool balanced) {
    const Contest& record = m_document.contest();
    if (!record.drawn.hasMatrix()) {
        m_state.setStatus(
            QStringLiteral("There is no matrix to redraw yet: press Generate! first."));
        return std::nullopt;
    }
    if (record.flownRounds >= record.rounds()) {
        m_state.setStatus(QStringLiteral("All %1 rounds are flown: there is no round left to "
                                         "redraw.")
                              .arg(record.rounds()));
        return std::nullopt;
    }
    IntegerRequest request;
    request.title = balanced ? QStringLiteral("Balanced redraw from round")
                             : QStringLiteral("Redraw from round");
    request.label = QStringLiteral("Rounds before this one are kept as flown; this round and "
                                   "the later ones are drawn again for the roster:");
    // Flown rounds stay as they were flown.
    request.minimum = record.flownRounds + 1;
    request.maximum = record.rounds();
    request.value = request.minimum;
    const std::optional<int> round = m_services.integerInput != nullptr
                                         ? m_services.integerInput->askInteger(request)
                                         : std::nullopt;
    if (!round)
        return std::nullopt;
    return redrawJobFrom(*round, balanced);
}

bool ContestCommands::roundsFlownClicked() {
    const Contest& record = m_document.contest();
    if (!record.drawn.hasMatrix()) {
        m_state.setStatus(QStringLiteral("There is no matrix yet: press Generate! first."));
        return false;
    }
    IntegerRequest request;
    request.title = QStringLiteral("Rounds Flown");
    request.label = QStringLiteral("Number of rounds already flown:");
    request.minimum = 0;
    request.maximum = record.rounds();
    request.value = record.flownRounds;
    const std::optional<int> flown = m_services.integerInput != nullptr
                                         ? m_services.integerInput->askInteger(request)
                                         : std::nullopt;
    if (!flown)
        return false;
    Contest next = record;
    next.flownRounds = std::clamp(*flown, 0, record.rounds());
    if (next.flownRounds != record.flownRounds)
        change(QStringLiteral("Rounds Flown"), next);
    const int flownNow = m_document.contest().flownRounds;
    m_state.setStatus(flownNow == 0 ? QStringLiteral("No round is flown yet.")
                                    : QStringLiteral("Rounds 1 to %1 are flown.").arg(flownNow));
    return true;
}

bool ContestCommands::redrawFrom(int fromRound, bool balanced) {
    const RedrawJob job = redrawJobFrom(fromRound, balanced);
    return redrawFinished(job, runRedraw(job, {}, nullptr));
}

ContestCommands::RedrawJob ContestCommands::redrawJobFrom(int fromRound, bool balanced) {
    const Contest& record = m_document.contest();
    RedrawJob job;
    RedrawRequest& request = job.request;
    request.fromRound = fromRound;
    request.roster = m_document.roster().visible();
    request.rosterPilots = m_document.roster().visiblePilots();
    request.balanced = balanced;
    request.seed = balanced ? newSeed() : 0;
    request.budget = m_balanceBudget;
    request.zoneMode = m_state.settings.zoneMode;
    request.sharedFrequencies = sharedFrequencies();
    // The redraw keeps the rules the contest was drawn with.
    request.rules = record.rules;
    request.frequencyList = channelList();
    job.contest = record;
    if (balanced)
        m_state.setStatus(
            QStringLiteral("Redrawing rounds %1 to %2 and balancing them (seed %3) ...")
                .arg(fromRound)
                .arg(record.rounds())
                .arg(request.seed));
    return job;
}

RedrawResult ContestCommands::runRedraw(const RedrawJob& job, const SwapSearch::Progress& progress,
                                        const std::atomic<bool>* cancel) {
    RedrawRequest request = job.request;
    request.progress = progress;
    request.cancel = cancel;
    // The status texts of the search stay here; the result carries the last.
    MessageLog log;
    return ContestRedraw::redraw(job.contest, request, log);
}

bool ContestCommands::redrawFinished(const RedrawJob& job, const RedrawResult& redrawn) {
    const Contest& record = m_document.contest();
    if (record.drawn != job.contest.drawn || record.flownRounds != job.contest.flownRounds ||
        m_document.roster().visiblePilots() != job.request.rosterPilots) {
        m_state.setStatus(QStringLiteral("The roster or the matrix changed while it was "
                                         "redrawn; the redraw was set aside."));
        return false;
    }
    const RedrawResult result = ContestEdits::takeRedraw(m_document, job.request.fromRound, redrawn);
    switch (result.outcome) {
    case RedrawResult::Outcome::Cancelled:
        m_state.setStatus(result.message);
        return false;
    case RedrawResult::Outcome::Refused:
        showFailure(result.message);
        return false;
    case RedrawResult::Outcome::OverLimit:
        showFailure(result.message + CrLf + CrLf +
                    QStringLiteral("The redraw was not taken; the contest is unchanged."));
        return false;
    case RedrawResult::Outcome::Completed:
        break;
    }
    show(m_document.contest());
    m_state.setStatus(result.message);
    return true;
}

HandSwap::Result ContestCommands::swapPlaces(int round, MatrixPlace from, MatrixPlace to) {
    // Flown rounds stay as they were flown (a recorded history may still
    // hold swaps made in them before, so the check is here, not in the swap).
    if (round <= m_document.contest().flownRounds) {
        const QString refusal = QStringLiteral("Swap refused: round %1 is flown, and flown rounds "
                                               "stay as they were flown.")
                                    .arg(round);
        m_state.setStatus(refusal);
        return {false, refusal};
    }
    Contest next = m_document.contest();
    HandSwap::Rules rules;
    rules.strictZones = m_state.settings.zoneMode == ZoneMode::Strict;
    rules.frequencies = m_document.roster().frequencyRule();
    const HandSwap::Result result = HandSwap::swap(next, round, from, to, rules);
    if (result.accepted)
        change(QStringLiteral("Swap"), next);
    if (!result.message.isEmpty())
        m_state.setStatus(result.accepted ? withFigures(result.message) : result.message);
    return result;
}

quint64 ContestCommands::newSeed() const {
    // Nine digits are plenty to tell the runs apart and short to note down.
    return static_cast<quint64>(m_services.clock.millisecondsSinceEpoch() % 1'000'000'000);
}

QStringList ContestCommands::sharedFrequencies() const {
    return m_document.sharedFrequencies();
}

bool ContestCommands::takeBalanced(const GeneratedContest& from, const ContestMatrix& balanced,
                                   const ContestMatrix& timekeepers,
                                   const BalanceSettings& settings, ZoneMode zoneMode) {
    if (!ContestEdits::balance(m_document, from, balanced, timekeepers, settings, zoneMode))
        return false;
    show(m_document.contest());
    return true;
}

bool ContestCommands::changeScores(const QString& what, const ContestScores& scores) {
    return ContestEdits::changeScores(m_document, what, scores);
}

std::optional<Standings> ContestCommands::standings() {
    const Contest& record = m_document.contest();
    const ContestScores& scores = record.scores;
    if (!record.drawn.hasMatrix() || (scores.results.empty() && scores.flyOff.results.empty()))
        return std::nullopt;
    return Standings::of(ScoredContest{record.drawn, record.withdrawn, record.flownRounds, scores});
}

void ContestCommands::markWithdrawn(const Contest& contest) {
    if (contest.flownRounds == 0)
        return;
    m_grids.markWithdrawn(contest.drawn, withdrawnFromRoster(contest), contest.flownRounds + 1);
}

void ContestCommands::dropContest() {
    if (!m_document.hasMatrix())
        return;
    m_document.amend(Contest{});
    m_grids.clearGrids();
    m_grids.markFlown(0);
    m_state.cmdExportExcel.enabled = false;
    m_state.menu(QStringLiteral("mnuViewHeatCard")).enabled = false;
    m_state.menu(QStringLiteral("mnuViewRoundCard")).enabled = false;
}

void ContestCommands::rosterEdited() {
    if (m_document.hasMatrix() && m_document.contest().flownRounds > 0) {
        // Who has withdrawn is known at once (to the standings, to Balance),
        // not only once the contest is saved; it is part of the roster edit,
        // so Undo takes both back.
        Contest next = m_document.contest();
        next.withdrawn = withdrawnFromRoster(next);
        if (next.withdrawn != m_document.contest().withdrawn)
            m_document.amend(next);
    }
    const Contest& record = m_document.contest();
    if (!record.drawn.hasMatrix() || record.flownRounds == 0 ||
        record.flownRounds >= record.rounds())
        return;
    const QString status = m_state.statusLine;
    show(record);
    m_state.setStatus(status + QStringLiteral("   Rounds 1 to %1 stay as flown; press Generate! "
                                              "to draw rounds %2 to %3 again for the roster.")
                                   .arg(record.flownRounds)
                                   .arg(record.flownRounds + 1)
                                   .arg(record.rounds()));
}

void ContestCommands::pilotReplaced(RosterPilot::Id id, const QString& before) {
    const RosterPilot* replaced = m_document.roster().pilot(id);
    Contest next = m_document.contest();
    if (replaced == nullptr || !next.drawn.hasMatrix())
        return;
    const PilotRecord now = replaced->record();
    const QList<PilotRecord>& pilots = next.drawn.pilots;
    qsizetype pilot = -1;
    for (qsizetype i = 0; i < pilots.size() && pilot < 0; ++i)
        if (pilots[i].id == id && !next.isWithdrawn(static_cast<int>(i)))
            pilot = i;
    if (pilot < 0 || pilots[pilot] == now)
        return;
    // The pilot is the same person: his record changes in place, so the
    // draw keeps him in his heats. The roster the draw was made for follows.
    next.drawn.pilots[pilot] = now;
    if (const qsizetype entry = next.roster.indexOf(before); entry >= 0)
        next.roster[entry] = replaced->entry();
    // The renamed pilot is part of the roster edit that renamed him.
    m_document.amend(next);
    show(m_document.contest());
    const QString clash =
        FrequencyClash::find(m_document.contest(), static_cast<int>(pilot), sharedFrequencies(),
                             m_state.settings.zoneMode, channelList());
    if (!clash.isEmpty())
        m_state.setStatus(clash);
}

bool ContestCommands::undoClicked() {
    const QString what = m_document.undoName();
    const bool hadMatrix = m_document.hasMatrix();
    if (!m_document.undo()) {
        m_state.setStatus(QStringLiteral("Nothing to undo."));
        return false;
    }
    if (m_undone)
        m_undone(what, true);
    showUndone(QStringLiteral("Undone: "), what, hadMatrix);
    return true;
}

bool ContestCommands::redoClicked() {
    const QString what = m_document.redoName();
    const bool hadMatrix = m_document.hasMatrix();
    if (!m_document.redo()) {
        m_state.setStatus(QStringLiteral("Nothing to redo."));
        return false;
    }
    if (m_undone)
        m_undone(what, false);
    showUndone(QStringLiteral("Redone: "), what, hadMatrix);
    return true;
}

void ContestCommands::showUndone(const QString& done, const QString& what, bool hadMatrix) {
    if (m_document.rosterRestored())
        m_roster.rosterRestored();
    // Without a draw before or after, the info log keeps what it shows.
    if (hadMatrix || m_document.hasMatrix())
        show(m_document.contest());
    m_state.setStatus(m_document.hasMatrix() ? withFigures(done + what) : done + what);
}

} // namespace rostrix
