#include "mainwindow/DrawCommands.h"

#include "draw/FairnessReportText.h"
#include "output/RoundCardBuilder.h"

namespace rostrix {

namespace {

// Reports are made with "\n"; the info log's lines end in CR LF.
QString infoLogText(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

DrawCommands::DrawCommands(MainFormState& state, RoundGridsModel& grids,
                           MessageBoxService& messages)
    : m_state(state), m_grids(grids), m_messages(messages) {}

ContestBalancer DrawCommands::balancer() const {
    return ContestBalancer(m_state.contest, sharedFrequencies(),
                           ZoneModeText::fromSetting(m_state.settings.zoneMode));
}

void DrawCommands::fairnessClicked() {
    if (!m_state.contest.hasMatrix())
        return;
    const ContestBalancer contest = balancer();
    m_state.setInfoText(
        infoLogText(FairnessReportText::build(contest.measure(), contest.roster().names)));
    m_state.tbsMain.select(0);
}

MeetingsTable DrawCommands::meetings() const {
    if (!m_state.contest.hasMatrix())
        return {};
    const ContestBalancer contest = balancer();
    return MeetingsTable::of(DrawLayout::fromMatrix(m_state.contest.matrix), contest.roster());
}

std::optional<DrawCommands::Job> DrawCommands::balanceClicked() {
    if (!available())
        return std::nullopt;
    Job job;
    job.contest = m_state.contest;
    job.sharedFrequencies = sharedFrequencies();
    job.zoneMode = ZoneModeText::fromSetting(m_state.settings.zoneMode);
    job.settings.budget = m_budget;
    m_running = true;
    m_progressPercent = 0;
    m_state.setStatus(QStringLiteral("Balancing the draw ..."));
    return job;
}

ContestBalancer::Outcome DrawCommands::run(const Job& job, const SwapSearch::Progress& progress,
                                           const std::atomic<bool>* cancel) {
    BalanceSettings settings = job.settings;
    settings.progress = progress;
    settings.cancel = cancel;
    return ContestBalancer(job.contest, job.sharedFrequencies, job.zoneMode).balance(settings);
}

void DrawCommands::progressed(long long done, long long budget) {
    m_progressPercent = budget > 0 ? static_cast<int>(done * 100 / budget) : 0;
}

void DrawCommands::balanceFinished(const Job& job, const ContestBalancer::Outcome& outcome) {
    m_running = false;
    m_progressPercent = 0;
    if (outcome.balanced()) {
        if (m_state.contest.pilots != job.contest.pilots ||
            m_state.contest.matrix != job.contest.matrix) {
            m_state.setStatus(QStringLiteral("The matrix changed while it was balanced; "
                                             "the balanced draw was set aside."));
            return;
        }
        m_state.contest.matrix = outcome.matrix;
        m_grids.fillRoundGrids(m_state.contest);
        RoundCardBuilder::showIn(m_state, m_state.contest, m_state.contestInfo(),
                                 RoundCardBuilder::ScreenGap);
    } else if (outcome.outcome == BalanceResult::Outcome::Infeasible) {
        MessageRequest request;
        request.text = outcome.problems.join(QStringLiteral("\r\n"));
        request.icon = MessageIcon::Exclamation;
        m_messages.show(request);
    }
    m_state.setStatus(outcome.statusText());
}

} // namespace rostrix
