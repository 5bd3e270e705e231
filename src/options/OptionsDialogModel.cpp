#include "options/OptionsDialogModel.h"

#include "core/FrequencyRule.h"
#include "core/NumericText.h"
#include "draw/DrawRules.h"
#include "options/OptionsDialogTexts.h"
#include "storage/ConfigurationLoader.h"
#include "storage/ConfigurationValue.h"
#include "storage/IniDocument.h"
#include "storage/IniFile.h"

#include <QList>
#include <algorithm>

namespace rostrix {

namespace {

// The value the dialog shows for a key: the stored text, or the dialog's
// default when the key is absent.
QString readOption(const IniDocument& document, ConfigKey id, int position = 0) {
    return document.readString(ConfigurationKeys::section(id), ConfigurationKeys::key(id, position),
                               ConfigurationKeys::optionsDefault(id));
}

// A stored list count or list position as a 16-bit whole number, or nothing
// when the text is not one.
std::optional<int> readWholeNumber(const IniDocument& document, ConfigKey id, int position = 0) {
    const std::optional<qint16> value =
        ConfigurationValue::toInt16(readOption(document, id, position));
    if (!value)
        return std::nullopt;
    return *value;
}

// A check box value: a number whose whole part is not 0 ticks the box, as
// the main window reads the layout flag. Not a number: the default.
bool readWholePartFlag(const IniDocument& document, ConfigKey id) {
    const std::optional<QString> whole =
        ConfigurationValue::wholePartText(readOption(document, id));
    const QString value =
        whole.value_or(ConfigurationValue::wholePartText(ConfigurationKeys::optionsDefault(id))
                           .value_or(QStringLiteral("0")));
    return value != QStringLiteral("0");
}

// An export choice: a number (not 0 ticks it) or True/False, as the main
// window reads them. Anything else: the default.
bool readChoice(const IniDocument& document, ConfigKey id) {
    const std::optional<bool> value = ConfigurationValue::toBoolean(readOption(document, id));
    return value.value_or(
        ConfigurationValue::toBoolean(ConfigurationKeys::optionsDefault(id)).value_or(true));
}

// A stored count within lowest .. highest; anything else shows the default
// (the main window names the bad value when it reads the file).
int readCountIn(const IniDocument& document, ConfigKey id, int lowest, int highest) {
    const std::optional<int> value = readWholeNumber(document, id);
    if (value && *value >= lowest && *value <= highest)
        return *value;
    return ConfigurationValue::toInt16(ConfigurationKeys::optionsDefault(id)).value_or(lowest);
}

QString checkValue(bool checked) {
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

// The text without the blanks before and after it (other white space stays).
QString withoutOuterBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

OptionsDialogModel::OptionsDialogModel(QString configurationPath, MessageBoxService& messageBoxes,
                                       FolderPicker& folderPicker)
    : m_path(std::move(configurationPath)), m_messageBoxes(messageBoxes),
      m_folderPicker(folderPicker) {}

void OptionsDialogModel::formLoad() {
    tabClicked(0);
    loadOptions();
    m_state.txtFra1 = OptionsDialogTexts::frequencyHelp();
    m_state.txtFra2 = OptionsDialogTexts::contestHelp();
}

void OptionsDialogModel::loadOptions() {
    const IniDocument document = IniFile(m_path).snapshot();
    loadFrequencies(document);
    loadNoFlyMarks(document);
    loadSharedMarks(document);
    for (OptionsTaggedText& box : m_state.txtOptionsFra2)
        box.text = readOption(document, box.tag);
    for (int i = 0; i < OptionsDialogState::FileBoxCount; ++i)
        setFileText(i, readOption(document, m_state.txtOptionsFra3[i].tag));
    if (m_state.txtOptionsFra3[0].text == m_state.txtOptionsFra3[1].text)
        useForPilotFolderClicked(true);
    setZoneLabel(readOption(document, ConfigKey::ZoneMode));
    m_state.txtMaxItterations = readOption(document, ConfigKey::MaxIterations);
    m_state.chkWideLayout = readWholePartFlag(document, ConfigKey::WideScreen);
    for (OptionsTaggedCheck& box : m_state.chkExcelConfig)
        box.checked = readChoice(document, box.tag);
    loadRules(document);
}

void OptionsDialogModel::loadRules(const IniDocument& document) {
    m_state.rulesStored = false;
    for (const ConfigKey id : {ConfigKey::RulesRest, ConfigKey::RulesTimekeepers,
                               ConfigKey::RulesTeamTimekeepers, ConfigKey::RulesChannelSpacing,
                               ConfigKey::RulesFairPlaces})
        m_state.rulesStored = m_state.rulesStored || ConfigurationKeys::stored(document, id);
    m_state.spnRest = readCountIn(document, ConfigKey::RulesRest, 0, DrawRules::LargestRest);
    m_state.spnChannelSpacing =
        readCountIn(document, ConfigKey::RulesChannelSpacing, 1, DrawRules::LargestSpacing);
    // Unlike the export choices, a rule that does not read is off.
    const auto flag = [&document](ConfigKey id) {
        return ConfigurationValue::toBoolean(readOption(document, id)).value_or(false);
    };
    m_state.chkFairPlaces = flag(ConfigKey::RulesFairPlaces);
    m_state.chkTeamTimekeepers = flag(ConfigKey::RulesTeamTimekeepers);
    m_state.chkTimekeepers = flag(ConfigKey::RulesTimekeepers) || m_state.chkTeamTimekeepers;
}

void OptionsDialogModel::appendRules(QList<ConfigurationWrite>& writes) const {
    const bool anyOn = m_state.spnRest > 0 || m_state.chkTimekeepers ||
                       m_state.chkTeamTimekeepers || m_state.spnChannelSpacing > 1 ||
                       m_state.chkFairPlaces;
    // Files of users who never set a rule stay as they were.
    if (!anyOn && !m_state.rulesStored)
        return;
    writes.append({ConfigKey::RulesRest, QString::number(m_state.spnRest)});
    writes.append({ConfigKey::RulesTimekeepers, checkValue(m_state.chkTimekeepers)});
    writes.append({ConfigKey::RulesTeamTimekeepers, checkValue(m_state.chkTeamTimekeepers)});
    writes.append({ConfigKey::RulesChannelSpacing, QString::number(m_state.spnChannelSpacing)});
    writes.append({ConfigKey::RulesFairPlaces, checkValue(m_state.chkFairPlaces)});
}

void OptionsDialogModel::setRest(int heats) {
    m_state.spnRest = std::clamp(heats, 0, DrawRules::LargestRest);
}

void OptionsDialogModel::setTimekeepers(bool checked) {
    m_state.chkTimekeepers = checked;
    if (!checked)
        m_state.chkTeamTimekeepers = false;
}

void OptionsDialogModel::setTeamTimekeepers(bool checked) {
    m_state.chkTeamTimekeepers = checked;
    if (checked)
        m_state.chkTimekeepers = true;
}

void OptionsDialogModel::setChannelSpacing(int spacing) {
    m_state.spnChannelSpacing = std::clamp(spacing, 1, DrawRules::LargestSpacing);
}

void OptionsDialogModel::loadFrequencies(const IniDocument& document) {
    m_state.lstOptionNoFlyFreq.clear();
    const int count = readWholeNumber(document, ConfigKey::FrequencyCount).value_or(0);
    for (int i = 1; i <= count; ++i)
        m_state.lstOptionNoFlyFreq.add(readOption(document, ConfigKey::FrequencyItem, i));
}

void OptionsDialogModel::loadNoFlyMarks(const IniDocument& document) {
    const int count = readWholeNumber(document, ConfigKey::NoFlyCount).value_or(0);
    for (int k = count; k >= 1; --k) {
        // A position that is not a whole number or lies outside the list
        // marks nothing.
        if (const std::optional<int> position = readWholeNumber(document, ConfigKey::NoFlyItem, k))
            m_state.lstOptionNoFlyFreq.setMarked(*position - 1, true);
    }
}

void OptionsDialogModel::loadSharedMarks(const IniDocument& document) {
    m_state.sharedNotListed.clear();
    NoFlyFrequencyList& list = m_state.lstOptionNoFlyFreq;
    const int count = readWholeNumber(document, ConfigKey::SharedCount).value_or(0);
    m_state.sharedListStored = count > 0;
    for (int k = 1; k <= count; ++k) {
        const QString text = readOption(document, ConfigKey::SharedItem, k);
        if (text.isEmpty())
            continue;
        bool listed = false;
        for (int i = 0; i < list.size(); ++i)
            if (FrequencyRule::same(list.entries()[i].text, text)) {
                list.setShared(i, true);
                listed = true;
            }
        if (!listed)
            m_state.sharedNotListed.append(text);
    }
}

std::optional<FileError> OptionsDialogModel::saveOptions() {
    // OK, Apply and Alt+A save without the field losing the focus first.
    maxIterationsLostFocus();
    for (int i = 0; i < OptionsDialogState::FolderBoxCount; ++i)
        setFileText(i, ConfigurationLoader::folderWithSeparator(m_state.txtOptionsFra3[i].text));

    QList<ConfigurationWrite> writes;
    appendFrequencies(writes);
    appendNoFlyMarks(writes);
    appendSharedMarks(writes);
    for (const OptionsTaggedText& box : m_state.txtOptionsFra2)
        writes.append({box.tag, box.text});
    for (const OptionsTaggedText& box : m_state.txtOptionsFra3)
        writes.append({box.tag, box.text});
    writes.append({ConfigKey::ZoneMode, m_state.lblOptionsZone});
    writes.append({ConfigKey::MaxIterations, m_state.txtMaxItterations});
    writes.append({ConfigKey::WideScreen, checkValue(m_state.chkWideLayout)});
    for (const OptionsTaggedCheck& box : m_state.chkExcelConfig)
        writes.append({box.tag, checkValue(box.checked)});
    appendRules(writes);
    // One rewrite of the file: a list of many frequencies saves as fast as
    // a short one, and a failed save leaves the file as it was.
    return ConfigurationKeys::write(IniFile(m_path), writes);
}

std::optional<FileError> OptionsDialogModel::saveFrequencies() {
    QList<ConfigurationWrite> writes;
    appendFrequencies(writes);
    appendNoFlyMarks(writes);
    appendSharedMarks(writes);
    return ConfigurationKeys::write(IniFile(m_path), writes);
}

void OptionsDialogModel::appendFrequencies(QList<ConfigurationWrite>& writes) const {
    const QStringList texts = m_state.lstOptionNoFlyFreq.texts();
    writes.append({ConfigKey::FrequencyCount, QString::number(texts.size())});
    for (int i = 1; i <= texts.size(); ++i)
        writes.append({ConfigKey::FrequencyItem, texts[i - 1], i});
}

void OptionsDialogModel::appendNoFlyMarks(QList<ConfigurationWrite>& writes) const {
    const QList<int> positions = m_state.lstOptionNoFlyFreq.markedPositions();
    for (int k = 1; k <= positions.size(); ++k)
        writes.append({ConfigKey::NoFlyItem, QString::number(positions[k - 1]), k});
    writes.append({ConfigKey::NoFlyCount, QString::number(positions.size())});
}

void OptionsDialogModel::appendSharedMarks(QList<ConfigurationWrite>& writes) const {
    const QStringList shared = m_state.lstOptionNoFlyFreq.sharedTexts() + m_state.sharedNotListed;
    // Files of users who share nothing stay as they were.
    if (shared.isEmpty() && !m_state.sharedListStored)
        return;
    for (int k = 1; k <= shared.size(); ++k)
        writes.append({ConfigKey::SharedItem, shared[k - 1], k});
    writes.append({ConfigKey::SharedCount, QString::number(shared.size())});
}

void OptionsDialogModel::showSaveError(const FileError& error) {
    // A write that fails must not pass for a saved setting.
    MessageRequest request;
    request.text = error.textFor(QStringLiteral("SaveOptions")) + QStringLiteral("\r\n\r\n") +
                   QStringLiteral("The settings could not be saved in ") + m_path;
    request.icon = MessageIcon::Exclamation;
    m_messageBoxes.show(request);
}

void OptionsDialogModel::okClicked() {
    if (const std::optional<FileError> error = saveOptions()) {
        showSaveError(*error);
        return;
    }
    m_state.closed = true;
}

void OptionsDialogModel::applyClicked() {
    if (const std::optional<FileError> error = saveOptions())
        showSaveError(*error);
}

void OptionsDialogModel::cancelClicked() {
    m_state.closed = true;
}

void OptionsDialogModel::tabClicked(int tab) {
    if (tab < 0 || tab >= OptionsDialogState::TabCount)
        return;
    m_state.selectedTab = tab;
    for (int i = 0; i < OptionsDialogState::TabCount; ++i) {
        m_state.fraOptions[i].visible = i == tab;
        m_state.fraOptions[i].enabled = i == tab;
    }
}

bool OptionsDialogModel::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!modifiers.testFlag(Qt::ControlModifier))
        return false;
    // Shift+Tab arrives as Backtab.
    const bool backwards =
        key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier));
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    const int step = backwards ? OptionsDialogState::TabCount - 1 : 1;
    tabClicked((m_state.selectedTab + step) % OptionsDialogState::TabCount);
    return true;
}

void OptionsDialogModel::addClicked() {
    const QString frequency = withoutOuterBlanks(m_state.txtNewFreq);
    if (frequency.toUcs4().size() != 3 && FrequencyListText::isList(frequency)) {
        addList(FrequencyListText::parse(frequency));
        return;
    }
    if (frequency.toUcs4().size() != 3) {
        MessageRequest request;
        request.text = OptionsDialogTexts::lengthMessage();
        m_messageBoxes.show(request);
        return;
    }
    if (m_state.lstOptionNoFlyFreq.size() >= MaxFrequencies) {
        MessageRequest request;
        request.text = QStringLiteral("The frequency list is full: it holds at most ") +
                       QString::number(MaxFrequencies) + QStringLiteral(" frequencies.");
        request.icon = MessageIcon::Exclamation;
        m_messageBoxes.show(request);
        return;
    }
    m_state.lstOptionNoFlyFreq.add(frequency);
}

// A pasted or typed list is taken whole or not at all: an item that is no
// frequency, or a list the settings cannot hold, adds nothing and says why.
// Frequencies already in the list are not added twice.
void OptionsDialogModel::addList(const FrequencyListText::Parsed& parsed) {
    MessageRequest request;
    request.icon = MessageIcon::Exclamation;
    if (!parsed.refused.isEmpty()) {
        request.text = QStringLiteral("Nothing was added. These are neither frequencies of 3 "
                                      "characters nor ranges such as A01-A20: ") +
                       parsed.refused.join(QStringLiteral(", "));
        m_messageBoxes.show(request);
        return;
    }
    QStringList fresh;
    const QStringList present = m_state.lstOptionNoFlyFreq.texts();
    for (const QString& frequency : parsed.frequencies)
        if (!present.contains(frequency) && !fresh.contains(frequency))
            fresh.append(frequency);
    if (m_state.lstOptionNoFlyFreq.size() + fresh.size() > MaxFrequencies) {
        request.text = QStringLiteral("Nothing was added: the frequency list holds at most ") +
                       QString::number(MaxFrequencies) + QStringLiteral(" frequencies.");
        m_messageBoxes.show(request);
        return;
    }
    for (const QString& frequency : fresh)
        m_state.lstOptionNoFlyFreq.add(frequency);
    const qsizetype skipped = parsed.frequencies.size() - fresh.size();
    if (skipped > 0) {
        request.icon = MessageIcon::Information;
        request.text = fresh.isEmpty()
                           ? QStringLiteral("Nothing was added: every frequency given is already "
                                            "in the list.")
                           : QStringLiteral("%1 frequencies added; %2 already in the list.")
                                 .arg(fresh.size())
                                 .arg(skipped);
        m_messageBoxes.show(request);
    }
}

QStringList OptionsDialogModel::addMissingFrequencies(const QStringList& frequencies) {
    QStringList listed;
    for (const QString& text : m_state.lstOptionNoFlyFreq.texts())
        listed.append(FrequencyRule::key(text));
    QStringList added;
    for (const QString& frequency : frequencies) {
        if (!FrequencyRule::isWellFormed(frequency) || listed.contains(FrequencyRule::key(frequency)))
            continue;
        if (m_state.lstOptionNoFlyFreq.size() >= MaxFrequencies)
            break;
        m_state.lstOptionNoFlyFreq.add(frequency);
        listed.append(FrequencyRule::key(frequency));
        added.append(frequency);
    }
    return added;
}

void OptionsDialogModel::frequencyClicked(int position) {
    m_state.lstOptionNoFlyFreq.toggleMark(position);
}

void OptionsDialogModel::setFrequencyMarked(int position, bool marked) {
    m_state.lstOptionNoFlyFreq.setMarked(position, marked);
}

void OptionsDialogModel::setFrequencyShared(int position, bool shared) {
    m_state.lstOptionNoFlyFreq.setShared(position, shared);
}

bool OptionsDialogModel::acceptsIterationCharacter(QChar typed) {
    return (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')) || typed == QLatin1Char('\b');
}

void OptionsDialogModel::maxIterationsLostFocus() {
    if (NumericText::leadingNumber(m_state.txtMaxItterations) > MaxIterationsCap)
        m_state.txtMaxItterations = QString::number(MaxIterationsCap);
}

void OptionsDialogModel::sliderMoved(int position) {
    const QStringList names = OptionsDialogTexts::zoneModeNames();
    if (position < 0 || position >= names.size())
        return;
    m_state.sldOptionsZone = position;
    setZoneLabel(names[position]);
}

void OptionsDialogModel::setZoneLabel(const QString& text) {
    m_state.lblOptionsZone = text;
    const qsizetype position = OptionsDialogTexts::zoneModeNames().indexOf(text);
    if (position >= 0)
        m_state.sldOptionsZone = static_cast<int>(position);
}

void OptionsDialogModel::setContestText(int entry, const QString& text) {
    if (entry >= 0 && entry < OptionsDialogState::ContestBoxCount)
        m_state.txtOptionsFra2[entry].text = text;
}

void OptionsDialogModel::setFileText(int entry, const QString& text) {
    if (entry < 0 || entry >= OptionsDialogState::FileBoxCount)
        return;
    m_state.txtOptionsFra3[entry].text = text;
    if (m_state.chkUseForPilotFolder)
        m_state.txtOptionsFra3[1].text = m_state.txtOptionsFra3[0].text;
}

void OptionsDialogModel::useForPilotFolderClicked(bool ticked) {
    m_state.chkUseForPilotFolder = ticked;
    if (ticked)
        setFileText(1, m_state.txtOptionsFra3[0].text);
    m_state.txtOptionsFra3[1].enabled = !ticked;
    m_state.command1Enabled[1] = !ticked;
}

void OptionsDialogModel::browseClicked(int entry) {
    if (entry < 0 || entry >= OptionsDialogState::FolderBoxCount || !m_state.command1Enabled[entry])
        return;
    const QString folder = m_folderPicker.browseForFolder();
    if (!folder.isEmpty())
        setFileText(entry, folder);
}

void OptionsDialogModel::setExcelChecked(int entry, bool checked) {
    if (entry >= 0 && entry < OptionsDialogState::ExcelCheckCount)
        m_state.chkExcelConfig[entry].checked = checked;
}

} // namespace rostrix
