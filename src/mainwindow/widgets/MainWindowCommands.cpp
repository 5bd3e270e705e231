#include "mainwindow/widgets/MainWindowCommands.h"

#include "display/WideLayoutModel.h"
#include "display/widgets/RoundGridWidget.h"
#include "mainwindow/ToolbarModel.h"
#include "mainwindow/widgets/DrawControls.h"
#include "mainwindow/widgets/ResultsControls.h"
#include "mainwindow/widgets/FormWidgets.h"
#include "mainwindow/widgets/MainMenuBuilder.h"
#include "mainwindow/widgets/MainToolBar.h"
#include "mainwindow/widgets/RoundGridDrops.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/PanelSplitters.h"
#include "paper/widgets/PageRenderer.h"
#include "paper/widgets/PrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace rostrix {

namespace {

const QStringList clipboardItems = {QStringLiteral("mnuEditCut"), QStringLiteral("mnuEditCopy"),
                                    QStringLiteral("mnuEditPaste")};

// The clipboard menu item a key stands for, or an empty text.
QString clipboardItemFor(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Cut))
        return QStringLiteral("mnuEditCut");
    if (key.matches(QKeySequence::Copy))
        return QStringLiteral("mnuEditCopy");
    if (key.matches(QKeySequence::Paste))
        return QStringLiteral("mnuEditPaste");
    return {};
}

} // namespace

MainWindowCommands::MainWindowCommands(MainWindow& window, const QString& configurationPath,
                                       FileDialogService* fileDialogs)
    : QObject(&window), m_window(window), m_qtFileDialogs(&window),
      m_optionsDialog(&window, window.qtServices().messageBoxes), m_paper(&window),
      m_integerInput(&window) {
    FormServices& services = window.model().services();
    services.fileDialogs = fileDialogs != nullptr ? fileDialogs : &m_qtFileDialogs;
    services.clipboard = &m_clipboard;
    services.desktop = &m_desktop;
    services.optionsDialog = &m_optionsDialog;
    services.integerInput = &m_integerInput;
    new RoundGridDrops(window);
    m_commands = std::make_unique<MainFormCommands>(window.model(), configurationPath);
    m_commands->paper().setService(&m_paper);
    m_excelView = std::make_unique<ExcelSaveWindowView>(&window);
    m_programWindows = std::make_unique<ProgramWindows>(window, services.programFolder);
    m_commands->setExcelProgressView(m_excelView.get());
    // The window's title bar and borders come on top of its own size and
    // are not known before it is first shown: room is kept for them.
    if (QScreen* screen = window.screen())
        m_commands->setScreenSize(screen->availableGeometry().size() - WindowFrameAllowance);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    m_commands->setScreens(screens);

    registerWindowActions();
    buildMenus();
    buildToolBar();
    buildStatusPanels();
    connectButtons();
    addStartupButton();
    window.installEventFilter(this);
    // The line edits would take Ctrl+X, Ctrl+C and Ctrl+V for themselves.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    window.addRefreshHook([this] { showState(); });
    m_drawControls = new DrawControls(window, *this);
    m_resultsControls = new ResultsControls(window, *this);
    // The first size the window takes is its layout's, made large enough
    // for what its controls would like.
    m_commands->view().setPreferredWindowSize(window.sizeHint());
}

void MainWindowCommands::measurePreferredSize() {
    // The grids' rows are what the room is for; how much room the other
    // controls really take is only known once the window is laid out.
    const int missingRows =
        std::max(RoundGridWidget::preferredHeight() - m_window.widgets().frames->height(), 0);
    m_gridRowsHeight = std::max(m_window.height() + missingRows - m_window.sizeHint().height(), 0);
    m_window.runEvent([&] { m_commands->preferredWindowSizeMeasured(preferredSize()); });
}

QSize MainWindowCommands::preferredSize() const {
    return m_window.sizeHint() + QSize(0, m_gridRowsHeight);
}

MainWindowCommands::~MainWindowCommands() = default;

void MainWindowCommands::buildMenus() {
    m_actions = MainMenuBuilder::build(m_window.menuBar());
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const QString name = it.key();
        connect(it.value(), &QAction::triggered, this, [this, name] { runMenuItem(name); });
    }
}

void MainWindowCommands::buildToolBar() {
    m_toolBar = new MainToolBar(&m_window);
    m_window.addToolBar(Qt::TopToolBarArea, m_toolBar);
    connect(m_toolBar, &MainToolBar::buttonPressed, this, [this](const QString& key) {
        if (clipboardItems.contains(ToolbarModel::menuItemFor(key)))
            takeFocusedText();
        m_window.runEvent([this, key] { m_commands->toolbarButtonPressed(key); });
        if (key == QStringLiteral("Print"))
            printJob();
    });
}

void MainWindowCommands::buildStatusPanels() {
    QStatusBar* bar = m_window.statusBar();
    m_datePanel = new QLabel(bar);
    m_datePanel->setObjectName(QStringLiteral("sbStatusBarPanel2"));
    m_timePanel = new QLabel(bar);
    m_timePanel->setObjectName(QStringLiteral("sbStatusBarPanel3"));
    bar->addPermanentWidget(m_datePanel);
    bar->addPermanentWidget(m_timePanel);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindowCommands::updateClock);
    m_clockTimer->start();
    updateClock();
}

void MainWindowCommands::updateClock() {
    const Clock& clock = m_window.model().services().clock;
    m_datePanel->setText(clock.todayShortDate());
    m_timePanel->setText(clock.currentTimeText());
}

void MainWindowCommands::connectButtons() {
    const QMap<QString, std::function<void()>> buttons = {
        {QStringLiteral("cmdImport"), [this] { m_commands->files().importClicked(); }},
        {QStringLiteral("cmdSave"), [this] { m_commands->files().saveClicked(); }},
        {QStringLiteral("cmdNew"), [this] { m_commands->files().newClicked(); }},
        {QStringLiteral("cmdExportExcel"), [this] { m_commands->excelClicked(); }},
    };
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        if (QPushButton* button = m_window.commandButton(it.key())) {
            const std::function<void()> action = it.value();
            connect(button, &QPushButton::clicked, this,
                    [this, action] { m_window.runEvent(action); });
        }
    if (QPushButton* exitButton = m_window.commandButton(QStringLiteral("cmdExit")))
        connect(exitButton, &QPushButton::clicked, this, [this] {
            bool allowed = false;
            m_window.runEvent([&] { allowed = m_commands->exit().exitClicked(); });
            closeIfAllowed(allowed);
        });
}

void MainWindowCommands::addStartupButton() {
    // "<>" brings the start-up window back; it closes the Generate panel's
    // row of commands, so it takes no row of its own.
    QPushButton* button = m_window.widgets().addCommandButton(
        QStringLiteral("GENERATE"), QStringLiteral("cmdShowSpash"), QStringLiteral("<>"));
    if (button == nullptr)
        return;
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    button->setToolTip(QStringLiteral("Show the start-up window"));
    connect(button, &QPushButton::clicked, this, [this] { m_programWindows->showStartupWindow(); });
}

void MainWindowCommands::runMenuItem(const QString& name) {
    syncPlacement();
    if (clipboardItems.contains(name))
        takeFocusedText();
    m_window.runEvent([this, name] { m_commands->runMenuItem(name); });
    // Exit closes the window once the questions allowed it.
    closeIfAllowed(m_commands->takeCloseRequest());
    if (name == QStringLiteral("mnuFilePrint"))
        printJob();
}

void MainWindowCommands::registerWindowActions() {
    ActionRegistry& actions = m_commands->actions();
    actions.add(QStringLiteral("mnuHelpTipOfTheDay"),
                [this] { m_programWindows->showTipOfTheDay(); });
    actions.add(QStringLiteral("mnuHelpManual"), [this] { m_programWindows->showManual(); });
    actions.add(QStringLiteral("mnuHelpAbout"), [this] { m_programWindows->showAbout(); });
}

void MainWindowCommands::takeFocusedText() {
    // The clipboard commands work on the focused control's text and
    // selection as they stand on screen.
    MainFormState& state = m_window.model().state();
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !m_window.isAncestorOf(focused)) {
        state.focusedControl.clear();
        return;
    }
    state.focusedControl = focused->objectName();
    ControlState* control = EditCommands::editableControl(state, state.focusedControl);
    if (control == nullptr)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
        control->text = edit->text();
        control->selectionStart = edit->hasSelectedText() ? edit->selectionStart() : 0;
        control->selectionLength = static_cast<int>(edit->selectedText().size());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(focused)) {
        const QTextCursor cursor = text->textCursor();
        control->selectionStart = cursor.selectionStart();
        control->selectionLength = cursor.selectionEnd() - cursor.selectionStart();
    }
}

void MainWindowCommands::closeIfAllowed(bool allowed) {
    if (!allowed)
        return;
    m_closeApproved = true;
    rememberPlacement();
    m_window.close();
}

void MainWindowCommands::rememberPlacement() {
    syncPlacement();
    m_commands->saveWindowPlacement();
}

bool MainWindowCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Show && !m_sizeMeasured) {
        m_sizeMeasured = true;
        // The measured size may move the window; until the window manager
        // has framed it, a move would put the window's top, not its title
        // bar, at the screen's edge. So it waits until it is on screen.
        QWindow* handle = m_window.windowHandle();
        if (handle != nullptr && !handle->isExposed())
            handle->installEventFilter(this);
        else
            QTimer::singleShot(0, this, &MainWindowCommands::measurePreferredSize);
    }
    if (auto* handle = qobject_cast<QWindow*>(watched);
        handle != nullptr && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindowCommands::measurePreferredSize);
    }
    if (watched == &m_window && event->type() == QEvent::Close && !m_closeApproved) {
        bool allowed = false;
        m_window.runEvent([&] { allowed = m_commands->exit().windowClosing(); });
        if (!allowed) {
            event->ignore();
            return true;
        }
        m_closeApproved = true;
        rememberPlacement();
        return false;
    }
    const bool keyEvent =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (keyEvent && qobject_cast<QLineEdit*>(watched) != nullptr) {
        const QString item = clipboardItemFor(*static_cast<QKeyEvent*>(event));
        if (!item.isEmpty()) {
            // The field would cut, copy or paste only its selection; the
            // menu's commands work on the whole field instead.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                runMenuItem(item);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowCommands::showState() {
    const MainFormState& state = m_window.model().state();
    MainMenuBuilder::show(m_actions, state);
    m_toolBar->setVisible(state.menuState(QStringLiteral("mnuViewToolbar")).checked);
    m_window.statusBar()->setVisible(state.menuState(QStringLiteral("mnuViewStatusBar")).checked);
    showGeometry();
}

void MainWindowCommands::syncPlacement() {
    // The commands work from the window's real place and size, which the
    // user may have changed, and from the bars' real heights.
    ViewCommands& view = m_commands->view();
    if (m_window.isVisible()) {
        const bool maximized = m_window.isMaximized();
        const QRect normal =
            maximized ? m_window.normalGeometry() : QRect(m_window.pos(), m_window.size());
        view.placement().sync(normal, maximized);
        m_shownPlacement = view.placement().geometry();
        m_shownMaximized = maximized;
    }
    view.placement().setSplitters(m_window.widgets().splitters().positions());
    m_shownSplitters = view.placement().splitters();
    view.setPreferredWindowSize(preferredSize());
    view.setSmallestWindowSize(m_window.minimumSizeHint());
}

void MainWindowCommands::showGeometry() {
    const ViewCommands& view = m_commands->view();
    const bool layoutChanged = view.layout().isWide() != m_shownWide;
    if (layoutChanged) {
        m_shownWide = view.layout().isWide();
        m_window.widgets().arrange(view.layout());
    }
    // The new minimum size (bars shown or hidden, other layout) must hold
    // before the window is resized, or the resize would be cut to the old one.
    if (QLayout* layout = m_window.layout())
        layout->activate();
    const WindowPlacement& placement = view.placement();
    if (placement.splitters() != m_shownSplitters) {
        m_shownSplitters = placement.splitters();
        m_window.widgets().splitters().setPositions(m_shownSplitters);
    }
    if (placement.isMaximized() != m_shownMaximized) {
        m_shownMaximized = placement.isMaximized();
        if (m_shownMaximized)
            m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
        else
            m_window.setWindowState(m_window.windowState() & ~Qt::WindowMaximized);
    }
    if (placement.isMaximized())
        return;
    // A window switched to the other layout gets at least the width its
    // panels would like there, as far as the screen has it, so the roster
    // is not squeezed below its longest entry (also a window the user sized).
    const int widened = layoutChanged ? widthForLayout() : 0;
    if (placement.geometry() == m_shownPlacement && widened <= m_window.width())
        return;
    QSize size = m_window.size();
    if (placement.size() != m_shownPlacement.size()) {
        // A window at its layout's own size gets at least what its controls
        // would like, so none of them starts squeezed.
        size = placement.size();
        if (size == view.layout().designWindowSize())
            size = size.expandedTo(m_window.sizeHint());
    }
    size.setWidth(std::max(size.width(), widened));
    if (size != m_window.size())
        m_window.resize(size);
    QPoint position = placement.position();
    if (widened > 0 && m_window.screen() != nullptr) {
        // Widened past the screen's right edge: moved back onto it.
        const QRect screen = m_window.screen()->availableGeometry();
        position.setX(std::max(std::min(position.x(), screen.right() + 1 - WindowFrameAllowance.width() -
                                                          size.width()),
                               screen.left()));
    }
    if (placement.isPlaced() &&
        (placement.position() != m_shownPlacement.topLeft() || position != placement.position()))
        m_window.move(position);
    m_shownPlacement = placement.geometry();
}

int MainWindowCommands::widthForLayout() const {
    if (m_window.screen() == nullptr)
        return 0;
    const int room =
        m_window.screen()->availableGeometry().width() - WindowFrameAllowance.width();
    // The window's own hint may still be the other layout's until its
    // layouts catch up; the splitter's is already this one's.
    const QWidget* splitter = m_window.widgets().splitters().outputSplitter();
    const int wanted = std::max(m_window.sizeHint().width(),
                                splitter->sizeHint().width() + m_window.width() - splitter->width());
    return std::min(wanted, room);
}

void MainWindowCommands::printJob() {
    const std::optional<PrintJob>& job = m_commands->lastPrintJob();
    if (!job)
        return;
    const std::optional<PrintedDocument> document =
        m_commands->paper().printJobDocument(*job, m_paper.renderer().metrics());
    if (!document)
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrintPreview::preparePrinter(printer, *document);
    // Without a default printer the user picks one (or a PDF file).
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QPrintDialog dialog(&printer, &m_window);
        dialog.setWindowTitle(job->title);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    const int pages = PageRenderer::render(*document, printer) ? document->pageCount() : 0;
    m_window.runEvent([&] { m_window.model().state().setStatus(job->printedStatus(pages)); });
}

} // namespace rostrix
