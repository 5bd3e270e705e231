#include "options/widgets/OptionsDialog.h"

#include "draw/DrawRules.h"
#include "options/OptionsDialogTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace rostrix {

namespace {

// The dialog's size in the program's layout (6240 x 5415 twips at 15 twips
// per pixel); the layout may grow it to fit the fonts.
constexpr int DesignWidth = 416;
constexpr int DesignHeight = 361;

template <typename Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QPlainTextEdit* helpBox(const QString& name, QWidget* parent) {
    auto* box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* pushButton = named(new QPushButton(caption, parent), name);
    // The dialog has no default button: Enter in a box presses nothing.
    pushButton->setAutoDefault(false);
    return pushButton;
}

void showText(QLineEdit* edit, const QString& text, bool enabled = true) {
    if (edit->text() != text)
        edit->setText(text);
    edit->setEnabled(enabled);
}

void showPlainText(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

} // namespace

OptionsDialog::OptionsDialog(const QString& configurationPath, MessageBoxService& messageBoxes,
                             FolderPicker* folderPicker, QWidget* parent)
    : QDialog(parent), m_qtFolderPicker(this) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(OptionsDialogTexts::caption());
    setModal(true);
    m_model = std::make_unique<OptionsDialogModel>(
        configurationPath, messageBoxes,
        folderPicker != nullptr ? *folderPicker : static_cast<FolderPicker&>(m_qtFolderPicker));

    auto* layout = new QVBoxLayout(this);
    m_tabs = named(new QTabBar(this), QStringLiteral("tbsOptions"));
    m_tabs->setExpanding(false);
    for (const QString& caption : OptionsDialogTexts::tabCaptions())
        m_tabs->addTab(caption);
    layout->addWidget(m_tabs);

    // All frames share one place; only the selected tab's frame is shown.
    auto* framePlace = new QWidget(this);
    auto* frameLayout = new QGridLayout(framePlace);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    const std::array<QWidget*, OptionsDialogState::TabCount> contents = {
        buildFrequencyFrame(), buildMiscFrame(), buildContestFrame(), buildFileFrame(),
        buildExcelFrame()};
    const QStringList frameCaptions = OptionsDialogTexts::frameCaptions();
    for (int i = 0; i < OptionsDialogState::TabCount; ++i) {
        QGroupBox* frame = m_frames[i];
        frame->setTitle(frameCaptions[i]);
        frame->setParent(framePlace);
        auto* inner = new QVBoxLayout(frame);
        inner->addWidget(contents[i]);
        frameLayout->addWidget(frame, 0, 0);
    }
    layout->addWidget(framePlace, 1);
    layout->addWidget(buildButtons());

    connectControls();
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);

    m_model->formLoad();
    refresh();
    resize(sizeHint().expandedTo(QSize(DesignWidth, DesignHeight)));
}

OptionsDialog::~OptionsDialog() = default;

QWidget* OptionsDialog::buildFrequencyFrame() {
    m_frames[0] = named(new QGroupBox(this), optionsControlName(QStringLiteral("fraOptions"), 0));
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    m_frequencyHelp = helpBox(QStringLiteral("txtFra1"), page);
    m_newFrequency = named(new QLineEdit(page), QStringLiteral("txtNewFreq"));
    m_newFrequency->setToolTip(OptionsDialogTexts::newFrequencyHint());
    m_newFrequency->setPlaceholderText(QStringLiteral("A01 or A01-A20"));
    m_add = button(QStringLiteral("cmdOptionAdd"), OptionsDialogTexts::addCaption(), page);
    m_frequencies = named(new QListWidget(page), QStringLiteral("lstOptionNoFlyFreq"));
    m_frequencies->setSelectionMode(QAbstractItemView::MultiSelection);
    m_shared = named(new QListWidget(page), QStringLiteral("lstOptionSharedFreq"));
    m_shared->setSelectionMode(QAbstractItemView::MultiSelection);
    m_shared->setToolTip(OptionsDialogTexts::sharedChannelsHint());
    auto* sharedLabel = new QLabel(OptionsDialogTexts::sharedChannels(), page);
    sharedLabel->setToolTip(OptionsDialogTexts::sharedChannelsHint());
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_newFrequency);
    addRow->addWidget(m_add);
    grid->addWidget(m_frequencyHelp, 0, 0, 3, 1);
    grid->addLayout(addRow, 3, 0);
    grid->addWidget(new QLabel(OptionsDialogTexts::noFlyChannels(), page), 0, 1);
    grid->addWidget(new QLabel(OptionsDialogTexts::clickToSelect(), page), 1, 1);
    grid->addWidget(m_frequencies, 2, 1, 2, 1);
    grid->addWidget(sharedLabel, 0, 2);
    grid->addWidget(new QLabel(OptionsDialogTexts::clickToSelect(), page), 1, 2);
    grid->addWidget(m_shared, 2, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
    return page;
}

QWidget* OptionsDialog::buildMiscFrame() {
    m_frames[1] = named(new QGroupBox(this), optionsControlName(QStringLiteral("fraOptions"), 1));
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    m_wideLayout = named(new QCheckBox(OptionsDialogTexts::wideLayoutCaption(), page),
                         QStringLiteral("chkWideLayout"));
    m_maxIterations = named(new QLineEdit(page), QStringLiteral("txtMaxItterations"));
    m_maxIterations->setToolTip(OptionsDialogTexts::maxIterationsHint());
    m_zoneSlider = named(new QSlider(Qt::Horizontal, page), QStringLiteral("sldOptionsZone"));
    m_zoneSlider->setRange(0, static_cast<int>(OptionsDialogTexts::zoneModeNames().size()) - 1);
    m_zoneSlider->setPageStep(1);
    m_zoneSlider->setTickPosition(QSlider::TicksBelow);
    m_zoneLabel = named(new QLabel(page), QStringLiteral("lblOptionsZone"));
    grid->addWidget(m_wideLayout, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Max Iterations"), page), 1, 0);
    grid->addWidget(m_maxIterations, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zone"), page), 2, 0);
    grid->addWidget(m_zoneSlider, 2, 1);
    grid->addWidget(m_zoneLabel, 3, 1);
    grid->addWidget(buildRulesGroup(page), 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

QGroupBox* OptionsDialog::buildRulesGroup(QWidget* parent) {
    auto* group = named(new QGroupBox(OptionsDialogTexts::rulesCaption(), parent),
                        QStringLiteral("fraRules"));
    group->setToolTip(OptionsDialogTexts::rulesHint());
    auto* grid = new QGridLayout(group);
    const auto spinBox = [group](const QString& name, int lowest, int highest,
                                 const QString& hint) {
        auto* box = named(new QSpinBox(group), name);
        box->setRange(lowest, highest);
        box->setToolTip(hint);
        return box;
    };
    const auto checkBox = [group](const QString& name, const QString& caption,
                                  const QString& hint) {
        auto* box = named(new QCheckBox(caption, group), name);
        box->setToolTip(hint);
        return box;
    };
    m_rest = spinBox(QStringLiteral("spnRest"), 0, DrawRules::LargestRest,
                     OptionsDialogTexts::restHint());
    m_channelSpacing = spinBox(QStringLiteral("spnChannelSpacing"), 1, DrawRules::LargestSpacing,
                               OptionsDialogTexts::channelSpacingHint());
    m_timekeepers = checkBox(QStringLiteral("chkTimekeepers"),
                             OptionsDialogTexts::timekeepersCaption(),
                             OptionsDialogTexts::timekeepersHint());
    m_teamTimekeepers = checkBox(QStringLiteral("chkTeamTimekeepers"),
                                 OptionsDialogTexts::teamTimekeepersCaption(),
                                 OptionsDialogTexts::teamTimekeepersHint());
    m_fairPlaces = checkBox(QStringLiteral("chkFairPlaces"),
                            OptionsDialogTexts::fairPlacesCaption(),
                            OptionsDialogTexts::fairPlacesHint());
    auto* restLabel = new QLabel(OptionsDialogTexts::restCaption(), group);
    restLabel->setBuddy(m_rest);
    auto* spacingLabel = new QLabel(OptionsDialogTexts::channelSpacingCaption(), group);
    spacingLabel->setBuddy(m_channelSpacing);
    grid->addWidget(restLabel, 0, 0);
    grid->addWidget(m_rest, 0, 1);
    grid->addWidget(spacingLabel, 1, 0);
    grid->addWidget(m_channelSpacing, 1, 1);
    grid->addWidget(m_timekeepers, 2, 0);
    grid->addWidget(m_teamTimekeepers, 2, 1);
    grid->addWidget(m_fairPlaces, 3, 0);
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget* OptionsDialog::buildContestFrame() {
    m_frames[2] = named(new QGroupBox(this), optionsControlName(QStringLiteral("fraOptions"), 2));
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    m_contestHelp = helpBox(QStringLiteral("txtFra2"), page);
    grid->addWidget(m_contestHelp, 0, 0, 1, 2);
    const QStringList labels = OptionsDialogTexts::contestLabels();
    for (int i = 0; i < OptionsDialogState::ContestBoxCount; ++i) {
        m_contest[i] =
            named(new QLineEdit(page), optionsControlName(QStringLiteral("txtOptionsFra2"), i));
        grid->addWidget(new QLabel(labels[i], page), i + 1, 0);
        grid->addWidget(m_contest[i], i + 1, 1);
    }
    return page;
}

QWidget* OptionsDialog::buildFileFrame() {
    m_frames[3] = named(new QGroupBox(this), optionsControlName(QStringLiteral("fraOptions"), 3));
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    const QStringList labels = OptionsDialogTexts::fileLabels();
    for (int i = 0; i < OptionsDialogState::FileBoxCount; ++i) {
        m_files[i] =
            named(new QLineEdit(page), optionsControlName(QStringLiteral("txtOptionsFra3"), i));
        grid->addWidget(new QLabel(labels[i], page), 2 * i, 0, 1, 2);
        grid->addWidget(m_files[i], 2 * i + 1, 0);
        if (i < OptionsDialogState::FolderBoxCount) {
            m_browse[i] = button(optionsControlName(QStringLiteral("Command1"), i),
                                 OptionsDialogTexts::browseCaption(), page);
            grid->addWidget(m_browse[i], 2 * i + 1, 1);
        }
    }
    m_useMatrixFolder = named(new QCheckBox(OptionsDialogTexts::useMatrixFolderCaption(), page),
                              QStringLiteral("chkUseForPilotFolder"));
    grid->addWidget(m_useMatrixFolder, 2, 1);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* OptionsDialog::buildExcelFrame() {
    m_frames[4] = named(new QGroupBox(this), optionsControlName(QStringLiteral("fraOptions"), 4));
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    const QStringList captions = OptionsDialogTexts::excelCaptions();
    for (int i = 0; i < OptionsDialogState::ExcelCheckCount; ++i) {
        m_excel[i] = named(new QCheckBox(captions[i], page),
                           optionsControlName(QStringLiteral("chkExcelConfig"), i));
        column->addWidget(m_excel[i]);
    }
    column->addStretch(1);
    return page;
}

QWidget* OptionsDialog::buildButtons() {
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_ok = button(QStringLiteral("cmdOK"), OptionsDialogTexts::okCaption(), row);
    m_ok->setToolTip(OptionsDialogTexts::okHint());
    m_cancel = button(QStringLiteral("cmdCancel"), OptionsDialogTexts::cancelCaption(), row);
    m_cancel->setToolTip(OptionsDialogTexts::cancelHint());
    m_apply = button(QStringLiteral("cmdApply"), OptionsDialogTexts::applyCaption(), row);
    m_apply->setToolTip(OptionsDialogTexts::applyHint());
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    return row;
}

void OptionsDialog::connectControls() {
    OptionsDialogModel& model = *m_model;
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this, &model](int tab) { runEvent([&model, tab] { model.tabClicked(tab); }); });
    connect(m_newFrequency, &QLineEdit::textEdited, this,
            [&model](const QString& text) { model.setNewFrequencyText(text); });
    connect(m_add, &QPushButton::clicked, this,
            [this, &model] { runEvent([&model] { model.addClicked(); }); });
    // refresh() blocks the list's and the slider's signals while it shows
    // the state, so these two hear only the user's changes.
    connect(m_frequencies, &QListWidget::itemSelectionChanged, this, [this, &model] {
        runEvent([this, &model] {
            for (int row = 0; row < m_frequencies->count(); ++row)
                model.setFrequencyMarked(row, m_frequencies->item(row)->isSelected());
        });
    });
    connect(m_shared, &QListWidget::itemSelectionChanged, this, [this, &model] {
        runEvent([this, &model] {
            for (int row = 0; row < m_shared->count(); ++row)
                model.setFrequencyShared(row, m_shared->item(row)->isSelected());
        });
    });
    connect(m_wideLayout, &QCheckBox::clicked, this,
            [&model](bool checked) { model.setWideLayout(checked); });
    connect(m_maxIterations, &QLineEdit::textEdited, this,
            [&model](const QString& text) { model.setMaxIterationsText(text); });
    connect(m_zoneSlider, &QSlider::valueChanged, this, [this, &model](int position) {
        runEvent([&model, position] { model.sliderMoved(position); });
    });
    // refresh() blocks the spin boxes' signals while it shows the state.
    connect(m_rest, &QSpinBox::valueChanged, this,
            [this, &model](int heats) { runEvent([&model, heats] { model.setRest(heats); }); });
    connect(m_channelSpacing, &QSpinBox::valueChanged, this, [this, &model](int spacing) {
        runEvent([&model, spacing] { model.setChannelSpacing(spacing); });
    });
    connect(m_timekeepers, &QCheckBox::clicked, this, [this, &model](bool checked) {
        runEvent([&model, checked] { model.setTimekeepers(checked); });
    });
    connect(m_teamTimekeepers, &QCheckBox::clicked, this, [this, &model](bool checked) {
        runEvent([&model, checked] { model.setTeamTimekeepers(checked); });
    });
    connect(m_fairPlaces, &QCheckBox::clicked, this,
            [&model](bool checked) { model.setFairPlaces(checked); });
    for (int i = 0; i < OptionsDialogState::ContestBoxCount; ++i)
        connect(m_contest[i], &QLineEdit::textEdited, this,
                [&model, i](const QString& text) { model.setContestText(i, text); });
    for (int i = 0; i < OptionsDialogState::FileBoxCount; ++i)
        connect(m_files[i], &QLineEdit::textEdited, this, [this, &model, i](const QString& text) {
            runEvent([&model, i, text] { model.setFileText(i, text); });
        });
    for (int i = 0; i < OptionsDialogState::FolderBoxCount; ++i)
        connect(m_browse[i], &QPushButton::clicked, this,
                [this, &model, i] { runEvent([&model, i] { model.browseClicked(i); }); });
    connect(m_useMatrixFolder, &QCheckBox::clicked, this, [this, &model](bool checked) {
        runEvent([&model, checked] { model.useForPilotFolderClicked(checked); });
    });
    for (int i = 0; i < OptionsDialogState::ExcelCheckCount; ++i)
        connect(m_excel[i], &QCheckBox::clicked, this,
                [&model, i](bool checked) { model.setExcelChecked(i, checked); });
    connect(m_ok, &QPushButton::clicked, this,
            [this, &model] { runEvent([&model] { model.okClicked(); }); });
    connect(m_apply, &QPushButton::clicked, this,
            [this, &model] { runEvent([&model] { model.applyClicked(); }); });
    connect(m_cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::runEvent(const std::function<void()>& action) {
    action();
    refresh();
    if (m_model->isClosed() && result() != QDialog::Accepted)
        QDialog::accept();
}

void OptionsDialog::reject() {
    // Escape, the Cancel button and the close button: nothing is written.
    m_model->cancelClicked();
    QDialog::reject();
}

bool OptionsDialog::iterationKeyDropped(const QKeyEvent& key) const {
    // Keys that type nothing (arrows, Delete) are the field's own.
    if (key.text().isEmpty() || key.key() == Qt::Key_Delete)
        return false;
    for (const QChar typed : key.text())
        if (!OptionsDialogModel::acceptsIterationCharacter(typed))
            return true;
    return false;
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The dialog sees key presses before its controls.
        if (m_model->keyDown(static_cast<Qt::Key>(key.key()), key.modifiers())) {
            refresh();
            return true;
        }
        if (watched == m_maxIterations && iterationKeyDropped(key))
            return true;
    }
    if (event->type() == QEvent::FocusOut && watched == m_maxIterations) {
        m_model->setMaxIterationsText(m_maxIterations->text());
        m_model->maxIterationsLostFocus();
        refresh();
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::refresh() {
    const OptionsDialogState& state = m_model->state();
    {
        const QSignalBlocker blockTabs(m_tabs);
        m_tabs->setCurrentIndex(state.selectedTab);
    }
    for (int i = 0; i < OptionsDialogState::TabCount; ++i) {
        m_frames[i]->setVisible(state.fraOptions[i].visible);
        m_frames[i]->setEnabled(state.fraOptions[i].enabled);
        if (state.fraOptions[i].visible)
            m_frames[i]->raise();
    }
    showPlainText(m_frequencyHelp, state.txtFra1);
    showText(m_newFrequency, state.txtNewFreq);
    showFrequencies();
    m_wideLayout->setChecked(state.chkWideLayout);
    showText(m_maxIterations, state.txtMaxItterations);
    {
        const QSignalBlocker blockSlider(m_zoneSlider);
        m_zoneSlider->setValue(state.sldOptionsZone);
    }
    m_zoneLabel->setText(state.lblOptionsZone);
    {
        const QSignalBlocker blockRest(m_rest);
        const QSignalBlocker blockSpacing(m_channelSpacing);
        m_rest->setValue(state.spnRest);
        m_channelSpacing->setValue(state.spnChannelSpacing);
    }
    m_timekeepers->setChecked(state.chkTimekeepers);
    m_teamTimekeepers->setChecked(state.chkTeamTimekeepers);
    m_fairPlaces->setChecked(state.chkFairPlaces);
    showPlainText(m_contestHelp, state.txtFra2);
    for (int i = 0; i < OptionsDialogState::ContestBoxCount; ++i)
        showText(m_contest[i], state.txtOptionsFra2[i].text, state.txtOptionsFra2[i].enabled);
    for (int i = 0; i < OptionsDialogState::FileBoxCount; ++i)
        showText(m_files[i], state.txtOptionsFra3[i].text, state.txtOptionsFra3[i].enabled);
    for (int i = 0; i < OptionsDialogState::FolderBoxCount; ++i)
        m_browse[i]->setEnabled(state.command1Enabled[i]);
    m_useMatrixFolder->setChecked(state.chkUseForPilotFolder);
    for (int i = 0; i < OptionsDialogState::ExcelCheckCount; ++i)
        m_excel[i]->setChecked(state.chkExcelConfig[i].checked);
}

void OptionsDialog::showFrequencies() {
    const QList<FrequencyEntry>& entries = m_model->state().lstOptionNoFlyFreq.entries();
    showFrequencyList(m_frequencies, entries, [](const FrequencyEntry& e) { return e.marked; });
    showFrequencyList(m_shared, entries, [](const FrequencyEntry& e) { return e.shared; });
}

void OptionsDialog::showFrequencyList(QListWidget* list, const QList<FrequencyEntry>& entries,
                                      bool (*selected)(const FrequencyEntry&)) {
    const QSignalBlocker blocker(list);
    bool same = list->count() == entries.size();
    for (int row = 0; same && row < list->count(); ++row)
        same = list->item(row)->text() == entries[row].text;
    if (!same) {
        list->clear();
        for (const FrequencyEntry& entry : entries)
            list->addItem(entry.text);
    }
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(selected(entries[row]));
}

} // namespace rostrix
