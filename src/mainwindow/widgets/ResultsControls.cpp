#include "mainwindow/widgets/ResultsControls.h"

#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "results/widgets/FlyOffDialog.h"
#include "results/widgets/ScoresView.h"
#include "results/widgets/ScoringSettingsDialog.h"
#include "results/widgets/StandingsView.h"

#include <QAction>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace rostrix {

namespace {

constexpr int ScoresTab = 0;
constexpr int StandingsTab = 1;

const QStringList menuItems = {QStringLiteral("mnuScoresEntry"), QStringLiteral("mnuScoresStandings"),
                               QStringLiteral("mnuScoresSettings"),
                               QStringLiteral("mnuScoresFlyOff")};

} // namespace

ResultsControls::ResultsControls(MainWindow& window, MainWindowCommands& commands)
    : QObject(&window), m_window(window), m_commands(commands),
      m_document(window.model().contest()), m_entry(m_document), m_standings(m_document),
      m_settings(m_document), m_flyOff(m_document, window.model().services().messageBoxes) {
    buildWindow();
    connectMenu();
    m_document.setChangedHandler([this] { scoresEntered(); });
    window.addRefreshHook([this] { showState(); });
}

// A window of its own beside the main window's fixed layout, so the grids
// and the score table each keep their room.
void ResultsControls::buildWindow() {
    m_results = new QWidget(&m_window, Qt::Window);
    m_results->setObjectName(QStringLiteral("frmResults"));
    m_results->setWindowTitle(QStringLiteral("Scores"));
    m_results->resize(760, 560);
    auto* layout = new QVBoxLayout(m_results);
    m_tabs = new QTabWidget(m_results);
    m_tabs->setObjectName(QStringLiteral("tabsResults"));
    m_scoresView = new ScoresView(m_entry, m_tabs);
    m_standingsView = new StandingsView(m_standings, m_tabs);
    m_tabs->addTab(m_scoresView, QStringLiteral("&Scores"));
    m_tabs->addTab(m_standingsView, QStringLiteral("S&tandings"));
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == StandingsTab)
            m_standingsView->refresh();
    });
}

void ResultsControls::connectMenu() {
    const QList<std::pair<QString, void (ResultsControls::*)()>> handlers = {
        {QStringLiteral("mnuScoresEntry"), &ResultsControls::showScores},
        {QStringLiteral("mnuScoresStandings"), &ResultsControls::showStandings},
        {QStringLiteral("mnuScoresSettings"), &ResultsControls::scoringSettingsClicked},
        {QStringLiteral("mnuScoresFlyOff"), &ResultsControls::flyOffClicked},
    };
    ActionRegistry& actions = m_commands.commands().actions();
    for (const auto& item : handlers) {
        const auto handler = item.second;
        actions.add(item.first, [this, handler] { (this->*handler)(); });
    }
    // The menu's keys work in the results window too: F6, F7, Undo, Redo.
    for (const QString& name :
         {QStringLiteral("mnuScoresEntry"), QStringLiteral("mnuScoresStandings"),
          QStringLiteral("mnuEditUndo"), QStringLiteral("mnuEditRedo")})
        if (QAction* action = m_commands.menuAction(name))
            m_results->addAction(action);
}

ResultsControls::Shown ResultsControls::shownNow() const {
    return {m_document.drawn(), m_document.withdrawn(), m_document.flownRounds(),
            m_document.scores()};
}

void ResultsControls::refreshViews() {
    m_shown = shownNow();
    if (m_entry.round() > m_entry.roundCount())
        m_entry.selectRound(1);
    m_scoresView->refresh();
    m_standingsView->refresh();
    m_standingsStale = false;
    const QString name = m_window.model().document().texts().name.trimmed();
    m_results->setWindowTitle(name.isEmpty() ? QStringLiteral("Scores")
                                             : QStringLiteral("Scores - ") + name);
}

void ResultsControls::showTab(int index) {
    if (!m_document.hasDraw())
        return;
    refreshViews();
    m_tabs->setCurrentIndex(index);
    m_results->show();
    m_results->raise();
    m_results->activateWindow();
    if (index == ScoresTab)
        m_scoresView->startEntry();
}

void ResultsControls::showScores() {
    showTab(ScoresTab);
}

void ResultsControls::showStandings() {
    showTab(StandingsTab);
}

void ResultsControls::scoringSettingsClicked() {
    if (!m_document.hasDraw())
        return;
    ScoringSettingsDialog dialog(m_settings, m_results->isVisible() ? m_results : &m_window);
    dialog.exec();
    refreshViews();
    m_window.refresh();
}

void ResultsControls::flyOffClicked() {
    if (!m_document.hasDraw())
        return;
    FlyOffDialog dialog(m_flyOff, m_results->isVisible() ? m_results : &m_window);
    if (dialog.exec() == QDialog::Accepted) {
        // The fly-off's first round, ready for its results.
        refreshViews();
        m_entry.selectRound(m_document.drawn().matrix.rounds() + 1);
        showScores();
    }
    m_window.refresh();
}

// A score typed into the Scores tab: the table follows by itself; the
// standings and the main window's Undo follow once the typing is done.
void ResultsControls::scoresEntered() {
    m_shown = shownNow();
    m_standingsStale = true;
    QTimer::singleShot(0, this, [this] { m_window.refresh(); });
}

void ResultsControls::showState() {
    const bool drawn = m_document.hasDraw();
    for (const QString& name : menuItems)
        if (QAction* action = m_commands.menuAction(name))
            action->setEnabled(drawn);
    if (!m_results->isVisible())
        return;
    if (!drawn) {
        m_results->hide();
        return;
    }
    if (!m_shown || *m_shown != shownNow()) {
        refreshViews();
    } else if (m_standingsStale) {
        m_standingsView->refresh();
        m_standingsStale = false;
    }
}

} // namespace rostrix
