#include "mainwindow/widgets/DrawControls.h"

#include "display/widgets/RoundGridWidget.h"
#include "draw/widgets/MeetingsPage.h"
#include "mainwindow/widgets/FormWidgets.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <memory>

namespace rostrix {

namespace {

const char* const OpenConnectedProperty = "pilotDayConnected";

} // namespace

DrawControls::DrawControls(MainWindow& window, MainWindowCommands& commands)
    : QObject(&window), m_window(window), m_commands(commands),
      m_model(window.model().state(), window.model().contest(),
              window.model().services().messageBoxes) {
    connectBalance();
    connectProgress();
    m_meetingsPage = window.widgets().meetingsPage;
    ActionRegistry& actions = commands.commands().actions();
    actions.add(QStringLiteral("mnuViewFairness"), [this] { m_model.fairnessClicked(); });
    actions.add(QStringLiteral("mnuViewPilotSchedule"),
                [this] { m_model.pilotScheduleClicked(m_window.model().services().integerInput); });
    actions.add(QStringLiteral("mnuViewBalance"), [this] { balanceClicked(); });
    // The balanced redraw runs off the window's thread like Balance.
    commands.commands().setBalancedRedrawRunner([this] { balancedRedrawClicked(); });
    // The pilot whose day was looked at last has it offered as a printout.
    commands.commands().paper().setPilotDaySource([this] { return m_model.pilotDayText(); },
                                                  [this] { return m_model.pilotDayShowing(); });
    window.addRefreshHook([this] {
        connectNewGrids();
        showState();
    });
    connectNewGrids();
}

// A double-click or Enter on a place of a round's grid shows that pilot's day.
void DrawControls::connectNewGrids() {
    const std::vector<RoundGridWidget*>& grids = m_window.widgets().grids;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        RoundGridWidget* grid = grids[i];
        if (grid->property(OpenConnectedProperty).toBool())
            continue;
        grid->setProperty(OpenConnectedProperty, true);
        const int round = static_cast<int>(i) + 1;
        connect(grid, &RoundGridWidget::placeOpened, this, [this, round](int row, int column) {
            m_window.runEvent(
                [this, round, row, column] { m_model.placeOpened(round, row, column); });
        });
    }
}

DrawControls::~DrawControls() {
    if (m_thread != nullptr) {
        m_cancelRequested = true;
        m_thread->wait();
    }
}

// Balance and the progress strip are part of the window's panels; they run here.
void DrawControls::connectBalance() {
    m_balance = m_window.widgets().cmdBalance;
    if (m_balance != nullptr)
        connect(m_balance, &QPushButton::clicked, this, &DrawControls::balanceClicked);
}

void DrawControls::connectProgress() {
    FormWidgets& widgets = m_window.widgets();
    m_progressStrip = widgets.fraProgress;
    m_progressLabel = widgets.lblProgress;
    m_progress = widgets.prgBalance;
    m_cancel = widgets.cmdCancelBalance;
    if (m_cancel != nullptr)
        connect(m_cancel, &QPushButton::clicked, this, &DrawControls::cancelClicked);
}

void DrawControls::balanceClicked() {
    std::optional<DrawCommands::Job> started;
    m_window.runEvent([&] { started = m_model.balanceClicked(); });
    if (!started)
        return;
    const auto job = std::make_shared<DrawCommands::Job>(std::move(*started));
    const auto outcome = std::make_shared<ContestBalancer::Outcome>();
    runOffThread(
        [job, outcome](const SwapSearch::Progress& progress, const std::atomic<bool>* cancel) {
            *outcome = DrawCommands::run(*job, progress, cancel);
        },
        [this, job, outcome] { m_model.balanceFinished(*job, *outcome); });
}

void DrawControls::balancedRedrawClicked() {
    std::optional<ContestCommands::RedrawJob> started;
    m_window.runEvent([&] { started = m_model.balancedRedrawClicked(); });
    if (!started)
        return;
    const auto job = std::make_shared<ContestCommands::RedrawJob>(std::move(*started));
    const auto result = std::make_shared<RedrawResult>();
    runOffThread(
        [job, result](const SwapSearch::Progress& progress, const std::atomic<bool>* cancel) {
            *result = ContestCommands::runRedraw(*job, progress, cancel);
        },
        [this, job, result] { m_model.redrawFinished(*job, *result); });
}

void DrawControls::runOffThread(
    std::function<void(const SwapSearch::Progress&, const std::atomic<bool>*)> work,
    std::function<void()> finished) {
    m_cancelRequested = false;
    QPointer<DrawControls> self(this);
    m_thread = QThread::create([work, self, this] {
        const auto progress = [self](long long done, long long budget) {
            QMetaObject::invokeMethod(
                self,
                [self, done, budget] {
                    if (!self)
                        return;
                    self->m_model.progressed(done, budget);
                    self->m_progress->setValue(self->m_model.progressPercent());
                },
                Qt::QueuedConnection);
        };
        work(progress, &m_cancelRequested);
    });
    connect(m_thread, &QThread::finished, this, [this, finished] {
        m_thread->deleteLater();
        m_thread = nullptr;
        m_window.runEvent(finished);
    });
    m_thread->start(QThread::LowPriority);
    m_window.refresh();
}

void DrawControls::cancelClicked() {
    m_cancelRequested = true;
}

void DrawControls::showState() {
    const bool available = m_model.available();
    if (m_balance)
        m_balance->setEnabled(available);
    for (const QString& name :
         {QStringLiteral("mnuViewFairness"), QStringLiteral("mnuViewPilotSchedule"),
          QStringLiteral("mnuViewBalance")})
        if (QAction* action = m_commands.menuAction(name))
            action->setEnabled(available);
    if (m_model.running())
        if (QPushButton* generate = m_window.commandButton(QStringLiteral("cmdGenerate")))
            generate->setEnabled(false);
    if (m_model.running())
        m_progressLabel->setText(m_window.model().state().statusLine);
    m_progressStrip->setVisible(m_model.running());
    if (!m_model.running())
        m_progress->setValue(0);
    showMeetings();
}

// The page of the Meetings tab is the window's; here it gets the table of
// the draw in the window whenever it shows and the draw has changed.
void DrawControls::showMeetings() {
    if (m_meetingsPage == nullptr || !m_model.meetingsShowing())
        return;
    const GeneratedContest& contest = m_window.model().document().drawn();
    if (contest.pilots != m_shownContest.pilots || contest.matrix != m_shownContest.matrix) {
        m_meetingsPage->showTable(m_model.meetings());
        m_shownContest = contest;
    }
}

} // namespace rostrix
