#include "mainwindow/DrawCommands.h"

#include "core/ContestSchedule.h"
#include "output/PilotDayText.h"

namespace rostrix {

namespace {

// Reports are made with "\n"; the info log's lines end in CR LF.
QString infoLogText(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

DrawCommands::DrawCommands(MainFormState& state, ContestCommands& contest,
                           MessageBoxService& messages)
    : m_state(state), m_contest(contest), m_messages(messages) {
    // A swap, redraw, Undo or Redo writes the round cards into the info log,
    // unless the fairness report is showing there: then it is written anew.
    m_contest.setInfoWriter([this] {
        if (!reportShowing() || !m_contest.drawn().hasMatrix())
            return false;
        m_report = reportText();
        m_state.setInfoText(m_report);
        return true;
    });
    m_contest.setFiguresSource([this] { return figuresText(); });
}

QString DrawCommands::figuresText() const {
    if (!m_contest.drawn().hasMatrix())
        return {};
    return fairness().figuresText();
}

DrawFairness DrawCommands::fairness() const {
    return fairnessOf(m_state, m_contest);
}

DrawFairness DrawCommands::fairnessOf(const MainFormState& state, ContestCommands& contest) {
    return DrawFairness(contest.drawn(), contest.withdrawn(), contest.sharedFrequencies(),
                        state.settings.zoneMode, contest.rules(), contest.channelList(),
                        contest.steps());
}

QString DrawCommands::reportText() const {
    // The rules report follows the fairness report: every break of any rule
    // in the draw, whoever made it.
    return infoLogText(fairness().fullReportText());
}

void DrawCommands::fairnessClicked() {
    if (!m_contest.drawn().hasMatrix())
        return;
    m_report = reportText();
    m_state.setInfoText(m_report);
    // The report reads from its head: the sentences come first.
    m_state.infoCaret = 0;
    m_state.tbsMain.select(0);
}

void DrawCommands::pilotScheduleClicked(IntegerInputService* input) {
    if (!m_contest.drawn().hasMatrix() || input == nullptr)
        return;
    IntegerRequest request;
    request.title = PilotDayText::title();
    request.label =
        QStringLiteral("Start number of the pilot (1 to %1):").arg(m_contest.drawn().pilots.size());
    request.maximum = static_cast<int>(m_contest.drawn().pilots.size());
    if (const std::optional<int> number = input->askInteger(request))
        showPilotSchedule(*number - 1);
}

void DrawCommands::showPilotSchedule(int pilot) {
    if (!m_contest.drawn().hasMatrix() || pilot < 0 || pilot >= m_contest.drawn().pilots.size())
        return;
    const ContestSchedule schedule(m_contest.drawn());
    m_dayShown = pilot;
    m_dayText = infoLogText(PilotDayText::build(schedule, pilot, m_contest.frequencyRule()));
    m_state.setInfoText(m_dayText);
    m_state.infoCaret = 0;
    m_state.tbsMain.select(0);
}

std::optional<int> DrawCommands::pilotAt(int round, int row, int column) const {
    const ContestMatrix& matrix = m_contest.drawn().matrix;
    if (!m_contest.drawn().hasMatrix() || !matrix.contains(round, column, row))
        return std::nullopt;
    const qint16 pilot = matrix.at(round, column, row);
    if (pilot == EmptySlot || pilot < 0 || pilot >= m_contest.drawn().pilots.size())
        return std::nullopt;
    return pilot;
}

void DrawCommands::placeOpened(int round, int row, int column) {
    if (const std::optional<int> pilot = pilotAt(round, row, column))
        showPilotSchedule(*pilot);
}

std::optional<QString> DrawCommands::pilotDayText() const {
    if (!m_dayShown || !m_contest.drawn().hasMatrix() ||
        *m_dayShown >= m_contest.drawn().pilots.size())
        return std::nullopt;
    const ContestSchedule schedule(m_contest.drawn());
    return PilotDayText::build(schedule, *m_dayShown, m_contest.frequencyRule());
}

bool DrawCommands::pilotDayShowing() const {
    return m_dayShown && !m_dayText.isEmpty() && m_state.txtInfo.text == m_dayText &&
           m_state.tbsMain.selected == 0;
}

bool DrawCommands::reportShowing() const {
    return !m_report.isEmpty() && m_state.txtInfo.text == m_report;
}

MeetingsTable DrawCommands::meetings() const {
    if (!m_contest.drawn().hasMatrix())
        return {};
    return fairness().meetings();
}

std::optional<DrawCommands::Job> DrawCommands::balanceClicked() {
    if (!available())
        return std::nullopt;
    Job job;
    job.contest = m_contest.drawn();
    job.withdrawn = m_contest.withdrawn();
    job.sharedFrequencies = m_contest.sharedFrequencies();
    job.zoneMode = m_state.settings.zoneMode;
    job.rules = m_contest.rules();
    job.channelList = m_contest.channelList();
    job.settings.budget = m_contest.balanceBudget();
    job.settings.seed = m_contest.newSeed();
    job.settings.fixedRounds = m_contest.flownRounds();
    job.roster = m_contest.roster().visible();
    m_running = true;
    m_progressPercent = 0;
    m_state.setStatus(QStringLiteral("Balancing the draw (seed %1) ...").arg(job.settings.seed));
    return job;
}

ContestBalancer::Outcome DrawCommands::run(const Job& job, const SwapSearch::Progress& progress,
                                           const std::atomic<bool>* cancel) {
    BalanceSettings settings = job.settings;
    settings.progress = progress;
    settings.cancel = cancel;
    // Withdrawn pilots are left out, or the rounds without them would be
    // dealt anew with them in.
    const CurrentDraw current = CurrentDraw::of(job.contest, job.withdrawn);
    ContestBalancer::Outcome outcome = ContestBalancer(current.contest(), job.sharedFrequencies,
                                                       job.zoneMode, job.rules, job.channelList)
                                           .balance(settings);
    if (!outcome.balanced())
        return outcome;
    if (!outcome.timekeepers.isEmpty()) {
        const ContestMatrix& matrix = job.contest.matrix;
        const ContestMatrix none(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
        outcome.timekeepers = current.expanded(
            outcome.timekeepers, job.contest.hasTimekeepers() ? job.contest.timekeepers : none,
            settings.fixedRounds + 1);
    }
    outcome.matrix = current.expanded(outcome.matrix, job.contest.matrix, settings.fixedRounds + 1);
    return outcome;
}

void DrawCommands::progressed(long long done, long long budget) {
    m_progressPercent = budget > 0 ? static_cast<int>(done * 100 / budget) : 0;
}

void DrawCommands::balanceFinished(const Job& job, const ContestBalancer::Outcome& outcome) {
    m_running = false;
    m_progressPercent = 0;
    if (outcome.balanced()) {
        if (m_contest.roster().visible() != job.roster ||
            m_contest.flownRounds() != job.settings.fixedRounds) {
            m_state.setStatus(setAsideText());
            return;
        }
        if (!m_contest.takeBalanced(job.contest, outcome.matrix, outcome.timekeepers,
                                    job.settings, job.zoneMode)) {
            m_state.setStatus(QStringLiteral("The matrix changed while it was balanced; "
                                             "the balanced draw was set aside."));
            return;
        }
        m_state.setStatus(outcome.statusText() +
                          QStringLiteral("   Seed %1.").arg(job.settings.seed));
        return;
    }
    if (outcome.outcome == BalanceResult::Outcome::Infeasible) {
        MessageRequest request;
        request.text = outcome.problems.join(QStringLiteral("\r\n"));
        request.icon = MessageIcon::Exclamation;
        m_messages.show(request);
    }
    m_state.setStatus(outcome.statusText());
}

QString DrawCommands::setAsideText() {
    return QStringLiteral("The roster or the rounds flown changed while the draw was balanced; "
                          "the balanced draw was set aside. Press Balance again for the contest "
                          "as it is now.");
}

std::optional<ContestCommands::RedrawJob> DrawCommands::balancedRedrawClicked() {
    if (m_running)
        return std::nullopt;
    std::optional<ContestCommands::RedrawJob> job = m_contest.redrawJob(true);
    if (job) {
        m_running = true;
        m_progressPercent = 0;
    }
    return job;
}

void DrawCommands::redrawFinished(const ContestCommands::RedrawJob& job,
                                  const RedrawResult& result) {
    m_running = false;
    m_progressPercent = 0;
    m_contest.redrawFinished(job, result);
}

} // namespace rostrix
