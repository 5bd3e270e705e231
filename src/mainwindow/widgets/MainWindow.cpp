#include "mainwindow/widgets/MainWindow.h"

#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/widgets/PilotListWidget.h"
#include "mainwindow/widgets/PilotSearchBox.h"
#include "mainwindow/widgets/SpinnerButtons.h"
#include "storage/ProgramDataFolder.h"
#include "ui/widgets/ProgramIcons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>

namespace rostrix {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    m_services.messageBoxes.setParent(this);
    m_model = std::make_unique<MainFormModel>(
        m_services.services(
            ProgramDataFolder::locateFromEnvironment(QCoreApplication::applicationDirPath())));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);
    m_widgets = std::make_unique<FormWidgets>(central);
    m_services.textMeasurer =
        QtTextMeasurer(RoundGridWidget::gridFont(), central->logicalDpiX());

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    m_statusPanel = new QLabel(statusBar());
    m_statusPanel->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    statusBar()->addWidget(m_statusPanel, 1);

    // During a generation the window repaints (the status line shows the
    // round being placed) but takes no input, so no second command can
    // change the roster or the matrix under the running search.
    m_model->state().eventPump = [this] {
        m_statusPanel->setText(m_model->state().statusLine);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    connectRoster();
    connectPickers();
    connectFields();
    connectOutput();
    for (QLineEdit* box : m_widgets->txtContestInfo)
        box->installEventFilter(this);
    for (const auto& [field, kind] : sizeFields())
        field->installEventFilter(this);
    setWindowTitle(applicationTitle());
    setWindowIcon(ProgramIcons::applicationIcon());
}

MainWindow::~MainWindow() = default;

void MainWindow::load() {
    runEvent([this] { m_model->formLoad(); });
}

void MainWindow::runEvent(const std::function<void()>& action) {
    action();
    refresh();
}

void MainWindow::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    const MainFormState& state = m_model->state();
    setWindowTitle(m_model->windowTitle());
    m_statusPanel->setText(state.statusLine);
    m_widgets->show(state, m_model->document().hasMatrix(),
                    m_model->services().textMeasurer.twipsPerPixelX());
    applyFocus();
    for (const auto& hook : m_refreshHooks)
        hook();
    // New round grids and commands take their place in the Tab order.
    m_widgets->orderTabChain();
    m_refreshing = false;
}

void MainWindow::applyFocus() {
    const QString wanted = m_model->state().focusedControl;
    if (wanted == m_appliedFocus)
        return;
    m_appliedFocus = wanted;
    if (QWidget* target = control(wanted))
        target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::connectRoster() {
    FormWidgets& w = *m_widgets;
    RosterEditor& roster = m_model->roster();
    MainFormState& state = m_model->state();
    connect(w.txtFirstName, &QLineEdit::textEdited, this,
            [&state](const QString& text) { state.txtFirstName.text = text; });
    connect(w.txtLastName, &QLineEdit::textEdited, this,
            [&state](const QString& text) { state.txtLastName.text = text; });
    connect(commandButton(QStringLiteral("cmdAddPilot")), &QPushButton::clicked, this,
            [this, &roster] { runEvent([&] { roster.addNewClicked(); }); });
    connect(commandButton(QStringLiteral("cmdReplace")), &QPushButton::clicked, this,
            [this, &roster] { runEvent([&] { roster.replaceClicked(); }); });
    connect(commandButton(QStringLiteral("cmdClearEntry")), &QPushButton::clicked, this,
            [this, &roster] { runEvent([&] { roster.clearEntryClicked(); }); });
    connect(w.lstPilots, &QListWidget::pressed, this, [this] { m_ignoreNextListClick = false; });
    connect(w.lstPilots, &QListWidget::clicked, this, [this, &roster](const QModelIndex& index) {
        if (m_ignoreNextListClick)
            return;
        runEvent([&] { roster.listClicked(index.row()); });
    });
    // Moving through the list with the arrow keys picks the entry as a click
    // does, so the edit fields always show the highlighted pilot.
    connect(w.lstPilots, &PilotListWidget::keyPressStarted, this,
            [&roster] { roster.listKeyPressStarted(); });
    connect(w.lstPilots, &PilotListWidget::keyPressFinished, this,
            [&roster] { roster.listKeyPressFinished(); });
    connect(w.lstPilots, &QListWidget::currentRowChanged, this, [this, &roster](int row) {
        if (roster.listCurrentChanged(row))
            refresh();
    });
    connect(w.lstPilots, &QListWidget::doubleClicked, this,
            [this, &roster](const QModelIndex& index) {
                m_ignoreNextListClick = true;
                runEvent([&] { roster.listDoubleClicked(index.row()); });
            });
    connect(commandButton(QStringLiteral("cmdGenerate")), &QPushButton::clicked, this,
            [this] { runEvent([this] { m_model->contest().generateClicked(); }); });
    connect(w.txtPilotSearch, &QLineEdit::textEdited, this, [this, &roster](const QString& text) {
        runEvent([&] { roster.searchChanged(text); });
    });
    connect(w.txtPilotSearch, &PilotSearchBox::toListRequested, this, [this, &roster] {
        m_widgets->lstPilots->setFocus(Qt::TabFocusReason);
        runEvent([&] { roster.searchAccepted(); });
    });
}

void MainWindow::connectPickers() {
    FormWidgets& w = *m_widgets;
    PickerPanel& pickers = m_model->pickers();
    MainFormState& state = m_model->state();
    connect(w.comboFreq, &QComboBox::currentIndexChanged, this,
            [this, &pickers](int index) { runEvent([&] { pickers.selectFrequency(index); }); });
    connect(w.comboZone, &QComboBox::currentIndexChanged, this,
            [this, &pickers](int index) { runEvent([&] { pickers.selectZone(index); }); });
    connect(w.txtZone, &QLineEdit::textEdited, this,
            [&state](const QString& text) { state.txtZone.text = text; });
    connect(commandButton(QStringLiteral("cmdZoneOk")), &QPushButton::clicked, this,
            [this, &pickers] { runEvent([&] { pickers.zoneOkClicked(); }); });
    connect(commandButton(QStringLiteral("cmdZoneCancel")), &QPushButton::clicked, this,
            [this, &pickers] { runEvent([&] { pickers.zoneCancelClicked(); }); });
}

void MainWindow::connectFields() {
    FormWidgets& w = *m_widgets;
    ParameterFields& fields = m_model->fields();
    MainFormState& state = m_model->state();
    const auto connectSpinner = [&](SpinnerButtons* spinner, ParameterFields::Field field) {
        connect(spinner, &SpinnerButtons::stepped, this,
                [this, &fields, field](int step) { runEvent([&] { fields.spin(field, step); }); });
    };
    connectSpinner(w.UpDown2, ParameterFields::Field::Rounds);
    connectSpinner(w.UpDown3, ParameterFields::Field::Heats);
    connectSpinner(w.UpDown4, ParameterFields::Field::Contestants);
    // Plain pairs, not structured bindings: clang cannot capture those.
    for (const auto& sizeField : sizeFields()) {
        const ParameterFields::Field kind = sizeField.second;
        connect(sizeField.first, &QLineEdit::textEdited, this,
                [this, &fields, kind](const QString& text) {
                    runEvent([&] { fields.setText(kind, text); });
                });
    }
    for (std::size_t i = 0; i < w.txtContestInfo.size(); ++i)
        connect(w.txtContestInfo[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) {
                    m_model->contestTextEdited(static_cast<int>(i), text);
                });
    for (std::size_t i = 0; i < w.txtFileIO.size(); ++i)
        connect(w.txtFileIO[i], &QLineEdit::textEdited, this,
                [&state, i](const QString& text) { state.txtFileIO[i].text = text; });
}

void MainWindow::connectOutput() {
    connect(m_widgets->tbsMain, &QTabBar::currentChanged, this,
            [this](int index) { runEvent([&] { m_model->roundGrids().selectTab(index); }); });
}

QList<std::pair<QLineEdit*, ParameterFields::Field>> MainWindow::sizeFields() const {
    return {{m_widgets->txtRounds, ParameterFields::Field::Rounds},
            {m_widgets->txtHeats, ParameterFields::Field::Heats},
            {m_widgets->txtContestants, ParameterFields::Field::Contestants}};
}

bool MainWindow::stepSizeField(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        step = +1;
        break;
    case Qt::Key_Down:
        step = -1;
        break;
    default:
        return false;
    }
    for (const auto& sizeField : sizeFields())
        if (sizeField.first == watched) {
            const ParameterFields::Field kind = sizeField.second;
            runEvent([&] { m_model->fields().spin(kind, step); });
            return true;
        }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down step a size field as its spinner does.
    if (stepSizeField(watched, event))
        return true;
    const auto& contestBoxes = m_widgets->txtContestInfo;
    const auto box = std::find(contestBoxes.begin(), contestBoxes.end(), watched);
    if (event->type() == QEvent::FocusIn && box != contestBoxes.end()) {
        const auto index = static_cast<std::size_t>(box - contestBoxes.begin());
        runEvent([&] { m_model->fields().contestInfoFocused(static_cast<int>(index)); });
        m_appliedFocus = m_model->state().focusedControl;
        const ControlState& state = m_model->state().txtContestInfo[index];
        (*box)->setSelection(state.selectionStart, state.selectionLength);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::pressButton(const QString& name) {
    QPushButton* button = commandButton(name);
    if (button != nullptr && button->isEnabled() && button->isVisible())
        button->click();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button and Esc the cancel button, as in a
    // dialog, wherever the focus is.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressButton(m_model->state().defaultButton);
        return;
    case Qt::Key_Escape:
        pressButton(m_model->state().cancelButton);
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

} // namespace rostrix
