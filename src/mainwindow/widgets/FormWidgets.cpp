#include "mainwindow/widgets/FormWidgets.h"

#include "display/WideLayoutModel.h"
#include "display/widgets/RoundGridWidget.h"
#include "draw/widgets/MeetingsPage.h"
#include "mainwindow/RosterSearch.h"
#include "mainwindow/widgets/PanelSplitters.h"
#include "mainwindow/widgets/PilotListWidget.h"
#include "mainwindow/widgets/PilotSearchBox.h"
#include "mainwindow/widgets/SpinnerButtons.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace rostrix {

namespace {

constexpr int PanelMargin = 6;
// Smallest sizes of the growing controls, so a small window still shows a
// useful part of the roster and of the Text Window; the roster may shrink
// to a few entries, so a short window keeps its height for the grids.
constexpr int PilotListMinimumWidth = 200;
constexpr int PilotListMinimumEntries = 4;
constexpr int OutputMinimumWidth = 400;
constexpr int OutputMinimumHeight = 120;
// Room for a count past 16 bits, so such a count can be typed and refused
// with its message rather than cut short.
constexpr int SizeFieldMaxLength = 6;

QLineEdit* lineEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString()) {
    auto* caption = new QLabel(text, parent);
    if (!name.isEmpty())
        caption->setObjectName(name);
    return caption;
}

void showText(QLineEdit* edit, const ControlState& state) {
    if (edit->text() != state.text)
        edit->setText(state.text);
    edit->setEnabled(state.enabled);
    edit->setVisible(state.visible);
}

void showCombo(QComboBox* combo, const ComboState& state) {
    const QSignalBlocker blocker(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    if (shown != state.items) {
        combo->clear();
        combo->addItems(state.items);
    }
    combo->setPlaceholderText(state.text);
    combo->setCurrentIndex(state.hasSelection() ? state.selected : -1);
    combo->setEnabled(state.enabled);
    combo->setVisible(state.visible);
}

} // namespace

FormWidgets::FormWidgets(QWidget* central) : m_central(central) {
    QFont formFont = m_central->font();
    formFont.setPointSize(8);
    m_central->setFont(formFont);
    buildPilotsPanel();
    buildAddEditPanel();
    buildZonePanel();
    buildGeneratePanel();
    buildContestPanel();
    buildButtonPanel();
    buildOutputPanel();
    m_splitters = std::make_unique<PanelSplitters>(m_central, m_panels);
    arrange(WideLayoutModel());
}

FormWidgets::~FormWidgets() = default;

void FormWidgets::arrange(const WideLayoutModel& layout) {
    m_splitters->arrange(layout);
}

QList<QWidget*> FormWidgets::tabChain() const {
    static const QStringList panelOrder = {
        QStringLiteral("PILOTS"),   QStringLiteral("ADDEDIT"), QStringLiteral("ZONE"),
        QStringLiteral("CONTEST"),  QStringLiteral("GENERATE"), QStringLiteral("OUTPUT"),
        QStringLiteral("BUTTON")};
    QList<QWidget*> chain;
    for (const QString& tag : panelOrder) {
        const QGroupBox* frame = panel(tag);
        if (frame == nullptr)
            continue;
        // Children come in the order they were made, which is each panel's
        // order on screen.
        // Pop-ups of the pickers are windows of their own and stay out.
        QList<QWidget*> inPanel;
        for (QWidget* child : frame->findChildren<QWidget*>())
            if ((child->focusPolicy() & Qt::TabFocus) != 0 && child->focusProxy() == nullptr &&
                child->window() == frame->window())
                inPanel.append(child);
        // Commands added later to a panel's row (Balance, "<>") come in
        // the row's order, left to right, where the row's commands stand
        // (a row's place may hold a group of commands, Generate! with
        // Balance).
        if (const QBoxLayout* row = m_commandRows.value(tag)) {
            QList<QWidget*> rowOrder;
            for (int i = 0; i < row->count(); ++i) {
                const QWidget* place = row->itemAt(i)->widget();
                for (QWidget* control : std::as_const(inPanel))
                    if (place != nullptr && (control == place || place->isAncestorOf(control)))
                        rowOrder.append(control);
            }
            qsizetype next = 0;
            for (QWidget*& control : inPanel)
                if (rowOrder.contains(control))
                    control = rowOrder[next++];
        }
        chain.append(inPanel);
    }
    return chain;
}

void FormWidgets::orderTabChain() {
    const QList<QWidget*> chain = tabChain();
    if (chain == m_tabChain)
        return;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    m_tabChain = chain;
}

QGroupBox* FormWidgets::addPanel(const QString& tag, const QString& caption) {
    auto* frame = new QGroupBox(caption, m_central);
    frame->setObjectName(
        controlArrayName(QStringLiteral("Frame2"), WideLayoutModel().findFrameByTag(tag)));
    frame->setProperty("tag", tag);
    m_panels.insert(tag, frame);
    return frame;
}

QPushButton* FormWidgets::addCommandButton(const QString& panelTag, const QString& name,
                                           const QString& text) {
    QBoxLayout* row = m_commandRows.value(panelTag);
    if (row == nullptr)
        return nullptr;
    QPushButton* button = addButton(name, panel(panelTag));
    button->setText(text);
    // The button panel's column ends in a stretch that keeps the commands at the top.
    const bool endsInStretch = row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem();
    row->insertWidget(endsInStretch ? row->count() - 1 : row->count(), button);
    return button;
}

QPushButton* FormWidgets::addButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    m_buttons.insert(name, button);
    return button;
}

QWidget* FormWidgets::control(const QString& name) const {
    if (m_buttons.contains(name))
        return m_buttons.value(name);
    return m_central->findChild<QWidget*>(name);
}

void FormWidgets::buildPilotsPanel() {
    QGroupBox* frame = addPanel(QStringLiteral("PILOTS"), QString());
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    lbllstPilots = label(QString(), frame, QStringLiteral("lbllstPilots"));
    txtPilotSearch = new PilotSearchBox(frame);
    txtPilotSearch->setObjectName(QStringLiteral("txtPilotSearch"));
    txtPilotSearch->setAccessibleName(QStringLiteral("Search Pilots"));
    lstPilots = new PilotListWidget(frame);
    lstPilots->setObjectName(QStringLiteral("lstPilots"));
    lstPilots->setMinimumSize(PilotListMinimumWidth,
                              PilotListMinimumEntries * lstPilots->fontMetrics().lineSpacing() +
                                  2 * lstPilots->frameWidth() + 2);
    lstPilots->setToolTip(QStringLiteral("Double Click to REMOVE pilot | Click to EDIT pilot"));
    lstPilots->setAccessibleName(QStringLiteral("Pilots"));
    lblMatrix = label(QString(), frame, QStringLiteral("lblMatrix"));
    // The search box shares the count's row, so the list keeps its height.
    auto* heading = new QHBoxLayout;
    heading->addWidget(lbllstPilots);
    heading->addWidget(txtPilotSearch, 1);
    box->addLayout(heading);
    // The list gives the search box the room it takes, so the window asks
    // for no more height than before.
    lstPilots->givePreferredHeight(heading->sizeHint().height() -
                                   lbllstPilots->sizeHint().height());
    box->addWidget(lstPilots, 1);
    box->addWidget(lblMatrix);
}

void FormWidgets::buildAddEditPanel() {
    QGroupBox* frame = addPanel(QStringLiteral("ADDEDIT"), QStringLiteral(" Add / Edit Pilot "));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    grid->setVerticalSpacing(2);
    txtFirstName = lineEdit(QStringLiteral("txtFirstName"), frame);
    txtFirstName->setToolTip(QStringLiteral("No spaces in the first name allowed"));
    txtLastName = lineEdit(QStringLiteral("txtLastName"), frame);
    txtFreq = lineEdit(QStringLiteral("txtFreq"), frame);
    comboFreq = new QComboBox(frame);
    comboFreq->setObjectName(QStringLiteral("comboFreq"));
    comboZone = new QComboBox(frame);
    comboZone->setObjectName(QStringLiteral("comboZone"));
    // The pickers share the row with their labels, so they size to a short
    // frequency or zone rather than to their longest entry.
    for (QComboBox* picker : {comboFreq, comboZone}) {
        picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        picker->setMinimumContentsLength(6);
        picker->setMinimumWidth(60);
    }
    // Each label beside its field, so the panel stays low enough for small
    // and scaled screens.
    const QList<std::pair<QString, QWidget*>> rows = {
        {QStringLiteral("Pilot First Name:"), txtFirstName},
        {QStringLiteral("Pilot Last Name:"), txtLastName},
        {QStringLiteral("Pilot Frequency"), comboFreq},
        {QStringLiteral("Zone:"), comboZone}};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        QLabel* caption = label(rows[row].first, frame);
        caption->setMinimumWidth(caption->sizeHint().width());
        grid->addWidget(caption, static_cast<int>(row), 0);
        grid->addWidget(rows[row].second, static_cast<int>(row), 1, 1, 2);
    }
    // The commands get a row of their own so their widths do not squeeze
    // the labels' column.
    auto* commands = new QHBoxLayout;
    commands->setSpacing(2);
    for (const QString& name : {QStringLiteral("cmdAddPilot"), QStringLiteral("cmdReplace"),
                                QStringLiteral("cmdClearEntry")})
        commands->addWidget(addButton(name, frame));
    grid->addLayout(commands, 4, 0, 1, 3);
    m_commandRows.insert(QStringLiteral("ADDEDIT"), commands);
    grid->setColumnStretch(1, 1);
    // A taller panel keeps its controls together at the top.
    grid->setRowStretch(5, 1);
    txtFreq->hide();
    txtFirstName->setAccessibleName(QStringLiteral("First Name"));
    txtLastName->setAccessibleName(QStringLiteral("Last Name"));
    comboFreq->setAccessibleName(QStringLiteral("Frequency"));
    comboZone->setAccessibleName(QStringLiteral("Zone"));
}

void FormWidgets::buildZonePanel() {
    QGroupBox* frame = addPanel(QStringLiteral("ZONE"), QStringLiteral(" Add a new ZONE "));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    Label12 = label(QString(), frame, QStringLiteral("Label12"));
    txtZone = lineEdit(QStringLiteral("txtZone"), frame);
    txtZone->setAccessibleName(QStringLiteral("New Zone"));
    grid->addWidget(Label12, 0, 0, 1, 2);
    grid->addWidget(txtZone, 1, 0, 1, 2);
    grid->addWidget(addButton(QStringLiteral("cmdZoneOk"), frame), 2, 0);
    grid->addWidget(addButton(QStringLiteral("cmdZoneCancel"), frame), 2, 1);
    grid->setRowStretch(3, 1);
    frame->hide();
}

void FormWidgets::buildGeneratePanel() {
    QGroupBox* frame = addPanel(QStringLiteral("GENERATE"), QStringLiteral(" Rostrix V2 "));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    const auto addField = [&](int row, const QString& caption, const QString& name,
                              const QString& spinnerName) {
        QLineEdit* field = lineEdit(name, frame);
        // Typed into, or stepped with Up and Down as with the spinner; the
        // form checks what is typed as it checks every change of the field.
        field->setMaxLength(SizeFieldMaxLength);
        field->setAlignment(Qt::AlignRight);
        field->setMaximumWidth(40);
        field->setAccessibleName(caption);
        auto* spinner = new SpinnerButtons(spinnerName, frame);
        spinner->upButton()->setAccessibleName(QStringLiteral("Increase ") + caption);
        spinner->downButton()->setAccessibleName(QStringLiteral("Decrease ") + caption);
        // "Contestants / Heat" is wider than the narrow panel leaves for it:
        // it goes onto two lines rather than being cut off.
        QLabel* fieldLabel = label(caption, frame);
        fieldLabel->setWordWrap(true);
        grid->addWidget(fieldLabel, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(spinner, row, 2);
        return std::pair{field, spinner};
    };
    std::tie(txtRounds, UpDown2) = addField(0, QStringLiteral("Rounds"),
                                            QStringLiteral("txtRounds"), QStringLiteral("UpDown2"));
    std::tie(txtHeats, UpDown3) =
        addField(1, QStringLiteral("Heats"), QStringLiteral("txtHeats"), QStringLiteral("UpDown3"));
    std::tie(txtContestants, UpDown4) =
        addField(2, QStringLiteral("Contestants / Heat"), QStringLiteral("txtContestants"),
                 QStringLiteral("UpDown4"));
    // Generate! and Balance share the first place of the row of commands.
    auto* drawing = new QWidget(frame);
    drawing->setObjectName(QStringLiteral("fraGenerateBalance"));
    auto* drawingRow = new QHBoxLayout(drawing);
    drawingRow->setContentsMargins(0, 0, 0, 0);
    drawingRow->setSpacing(4);
    QPushButton* generate = addButton(QStringLiteral("cmdGenerate"), drawing);
    QFont bold = generate->font();
    bold.setBold(true);
    generate->setFont(bold);
    generate->setMinimumHeight(36);
    cmdBalance = new QPushButton(QStringLiteral("Balance"), drawing);
    cmdBalance->setObjectName(QStringLiteral("cmdBalance"));
    cmdBalance->setAutoDefault(false);
    cmdBalance->setMinimumHeight(generate->minimumHeight());
    cmdBalance->setToolTip(QStringLiteral("Spread the meetings of the pilots evenly over the draw"));
    drawingRow->addWidget(generate, 3);
    drawingRow->addWidget(cmdBalance, 2);
    grid->setRowStretch(GenerateCommandRow - 1, 1);
    auto* commands = new QHBoxLayout;
    commands->setSpacing(2);
    commands->addWidget(drawing, 1);
    grid->addLayout(commands, GenerateCommandRow, 0, 1, 3);
    m_commandRows.insert(QStringLiteral("GENERATE"), commands);
}

void FormWidgets::buildContestPanel() {
    QGroupBox* frame = addPanel(QStringLiteral("CONTEST"), QStringLiteral(" Contest Information "));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(PanelMargin, 2, PanelMargin, 2);
    grid->setVerticalSpacing(0);
    const QStringList captions = {QStringLiteral("Contest Name"), QStringLiteral("Contest Class"),
                                  QStringLiteral("CD Name"), QStringLiteral("Date")};
    for (int i = 0; i < 4; ++i) {
        txtContestInfo[static_cast<std::size_t>(i)] =
            lineEdit(controlArrayName(QStringLiteral("txtContestInfo"), i), frame);
        txtContestInfo[static_cast<std::size_t>(i)]->setAccessibleName(captions[i]);
        grid->addWidget(label(captions[i], frame), 0, i);
        grid->addWidget(txtContestInfo[static_cast<std::size_t>(i)], 1, i);
    }
}

void FormWidgets::buildButtonPanel() {
    QGroupBox* frame = addPanel(QStringLiteral("BUTTON"), QString());
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    // Close together, so the panel beside the output asks little height.
    box->setSpacing(2);
    for (const QString& name :
         {QStringLiteral("cmdImport"), QStringLiteral("cmdSave"), QStringLiteral("cmdNew"),
          QStringLiteral("cmdExportExcel"), QStringLiteral("cmdExit")})
        box->addWidget(addButton(name, frame));
    box->addStretch(1);
    m_commandRows.insert(QStringLiteral("BUTTON"), box);
    // The file boxes hold settings only; they are kept out of sight.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* fileBox = lineEdit(controlArrayName(QStringLiteral("txtFileIO"), i), frame);
        fileBox->hide();
        txtFileIO[static_cast<std::size_t>(i)] = fileBox;
    }
}

void FormWidgets::buildOutputPanel() {
    QGroupBox* frame = addPanel(QStringLiteral("OUTPUT"), QString());
    frame->setMinimumSize(OutputMinimumWidth, OutputMinimumHeight);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    box->setSpacing(0);
    tbsMain = new QTabBar(frame);
    tbsMain->setObjectName(QStringLiteral("tbsMain"));
    tbsMain->setExpanding(false);
    tbsMain->setUsesScrollButtons(true);
    tbsMain->setAccessibleName(QStringLiteral("Rounds"));
    frames = new QStackedWidget(frame);
    frames->setObjectName(QStringLiteral("fraMain"));
    txtInfo = new QPlainTextEdit(frames);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setAccessibleName(QStringLiteral("Text Window"));
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtInfo->setProperty("frame", controlArrayName(QStringLiteral("fraMain"), 0));
    frames->addWidget(txtInfo);
    // Frame i belongs to tab i: the round grids go in before this page, so
    // it stays the frame after the last round, where its tab stands.
    meetingsPage = new MeetingsPage(frames);
    frames->addWidget(meetingsPage);
    box->addWidget(tbsMain);
    box->addWidget(frames, 1);
    buildProgressStrip(frame, box);
}

void FormWidgets::buildProgressStrip(QWidget* output, QBoxLayout* box) {
    // Long work (Balance, a balanced redraw) shows what runs, how far it
    // is and Cancel under the output, whether the status bar shows or not.
    fraProgress = new QWidget(output);
    fraProgress->setObjectName(QStringLiteral("fraProgress"));
    auto* row = new QHBoxLayout(fraProgress);
    row->setContentsMargins(0, 4, 0, 0);
    lblProgress = new QLabel(fraProgress);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    prgBalance = new QProgressBar(fraProgress);
    prgBalance->setObjectName(QStringLiteral("prgBalance"));
    prgBalance->setRange(0, 100);
    prgBalance->setAccessibleName(QStringLiteral("Progress"));
    cmdCancelBalance = new QPushButton(QStringLiteral("Cancel"), fraProgress);
    cmdCancelBalance->setObjectName(QStringLiteral("cmdCancelBalance"));
    cmdCancelBalance->setAutoDefault(false);
    row->addWidget(lblProgress);
    row->addWidget(prgBalance, 1);
    row->addWidget(cmdCancelBalance);
    box->addWidget(fraProgress);
    fraProgress->hide();
}

void FormWidgets::show(const MainFormState& state, bool drawn, int twipsPerPixel) {
    lstPilots->blockSignals(true);
    lstPilots->showEntries(state.lstPilots.items,
                           RosterSearch::shownPositions(state.lstPilots.items,
                                                        state.txtPilotSearch.text));
    showText(txtPilotSearch, state.txtPilotSearch);
    lstPilots->setCurrentRow(state.lstPilots.hasSelection() ? state.lstPilots.selected : -1);
    if (!state.lstPilots.hasSelection())
        lstPilots->clearSelection();
    lstPilots->blockSignals(false);
    lbllstPilots->setText(state.lbllstPilots.text);
    lblMatrix->setText(state.lblMatrix.text);

    showText(txtFirstName, state.txtFirstName);
    showText(txtLastName, state.txtLastName);
    showText(txtFreq, state.txtFreq);
    showCombo(comboFreq, state.comboFreq);
    showCombo(comboZone, state.comboZone);
    Label12->setText(state.Label12.text);
    showText(txtZone, state.txtZone);
    for (const PanelState& frame : state.Frame2)
        if (QGroupBox* widget = panel(frame.tag)) {
            widget->setTitle(frame.caption);
            widget->setVisible(frame.visible);
        }

    showText(txtRounds, state.txtRounds);
    showText(txtHeats, state.txtHeats);
    showText(txtContestants, state.txtContestants);
    for (std::size_t i = 0; i < txtContestInfo.size(); ++i)
        showText(txtContestInfo[i], state.txtContestInfo[i]);
    for (std::size_t i = 0; i < txtFileIO.size(); ++i)
        if (txtFileIO[i]->text() != state.txtFileIO[i].text)
            txtFileIO[i]->setText(state.txtFileIO[i].text);

    showButtons(state);

    // The text box turns CR LF into one line break, so its own text is not
    // compared with the log; the log as last shown is.
    if (m_shownInfo != state.txtInfo.text || m_shownInfoCaret != state.infoCaret) {
        if (m_shownInfo != state.txtInfo.text)
            txtInfo->setPlainText(state.txtInfo.text);
        const int lineBreaks = static_cast<int>(
            state.txtInfo.text.left(state.infoCaret).count(QStringLiteral("\r\n")));
        QTextCursor caret = txtInfo->textCursor();
        caret.setPosition(
            std::clamp(state.infoCaret - lineBreaks, 0, txtInfo->document()->characterCount() - 1));
        txtInfo->setTextCursor(caret);
        // The caret's line comes into view from its start: scrolled to the
        // end of a long last line, every line would be cut at its beginning.
        // The box learns a line's width only when it lays the line out, and
        // the sideways scroll bar this may add arrives with the next pass of
        // the event loop and would cover the caret's line: look again then.
        const auto showCaretLine = [info = txtInfo] {
            info->ensureCursorVisible();
            info->horizontalScrollBar()->setValue(0);
        };
        showCaretLine();
        QTimer::singleShot(0, txtInfo, showCaretLine);
        m_shownInfo = state.txtInfo.text;
        m_shownInfoCaret = state.infoCaret;
    }

    showTabs(state.tbsMain, twipsPerPixel);
    m_splitters->fitRoster(lstPilots);
    // The grids' rows once there is a draw to show in them.
    int gridRows = 0;
    if (drawn)
        for (const RoundGrid& grid : state.tbsMain.grids)
            gridRows = std::max(gridRows, grid.rows());
    m_splitters->setGridRows(gridRows);
}

void FormWidgets::showButtons(const MainFormState& state) {
    const QList<std::pair<QString, const ControlState*>> buttons = {
        {QStringLiteral("cmdAddPilot"), &state.cmdAddPilot},
        {QStringLiteral("cmdReplace"), &state.cmdReplace},
        {QStringLiteral("cmdClearEntry"), &state.cmdClearEntry},
        {QStringLiteral("cmdZoneOk"), &state.cmdZoneOk},
        {QStringLiteral("cmdZoneCancel"), &state.cmdZoneCancel},
        {QStringLiteral("cmdImport"), &state.cmdImport},
        {QStringLiteral("cmdSave"), &state.cmdSave},
        {QStringLiteral("cmdNew"), &state.cmdNew},
        {QStringLiteral("cmdExportExcel"), &state.cmdExportExcel},
        {QStringLiteral("cmdGenerate"), &state.cmdGenerate},
        {QStringLiteral("cmdExit"), &state.cmdExit},
    };
    for (const auto& [name, buttonState] : buttons) {
        QPushButton* widget = button(name);
        widget->setText(buttonState->text);
        widget->setEnabled(buttonState->enabled);
        widget->setVisible(buttonState->visible);
        widget->setDefault(name == state.defaultButton);
    }
}

void FormWidgets::showTabs(const RoundTabsState& tabs, int twipsPerPixel) {
    const QSignalBlocker blocker(tbsMain);
    while (tbsMain->count() > tabs.captions.size())
        tbsMain->removeTab(tbsMain->count() - 1);
    while (tbsMain->count() < tabs.captions.size())
        tbsMain->addTab(QString());
    for (int i = 0; i < tabs.captions.size(); ++i) {
        tbsMain->setTabText(i, tabs.captions[i]);
        tbsMain->setTabToolTip(i, i == tabs.meetingsPosition()
                                      ? QStringLiteral("How often every two pilots share a heat")
                                      : QString());
    }

    const std::size_t rounds = tabs.grids.size();
    while (grids.size() > rounds) {
        RoundGridWidget* last = grids.back();
        frames->removeWidget(last);
        delete last;
        grids.pop_back();
        m_shownGrids.pop_back();
    }
    while (grids.size() < rounds) {
        auto* grid = new RoundGridWidget(frames);
        const int round = static_cast<int>(grids.size() + 1);
        grid->setObjectName(controlArrayName(QStringLiteral("MatrixGrid"), round));
        grid->setAccessibleName(QStringLiteral("Round ") + QString::number(round));
        grid->setProperty("frame", controlArrayName(QStringLiteral("fraMain"), round));
        // Page r is round r's grid, whatever pages others keep after the grids.
        frames->insertWidget(round, grid);
        grids.push_back(grid);
        m_shownGrids.emplace_back();
    }
    for (std::size_t i = 0; i < rounds; ++i) {
        if (m_shownGrids[i] == tabs.grids[i] && grids[i]->rowCount() == tabs.grids[i].rows())
            continue;
        grids[i]->showGrid(tabs.grids[i], twipsPerPixel);
        m_shownGrids[i] = tabs.grids[i];
    }

    tbsMain->setCurrentIndex(tabs.selected);
    for (std::size_t i = 0; i < tabs.frameVisible.size(); ++i)
        if (tabs.frameVisible[i] && static_cast<int>(i) < frames->count())
            frames->setCurrentIndex(static_cast<int>(i));
}

} // namespace rostrix
