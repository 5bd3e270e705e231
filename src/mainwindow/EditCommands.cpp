#include "mainwindow/EditCommands.h"

#include <QRegularExpression>

namespace rostrix {

namespace {

// Splits "txtContestInfo(2)" or "txtContestInfo2" into the array name and
// its element; -1 when the name has no element number.
QPair<QString, int> arrayElement(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+)\\(?(\\d+)\\)?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {name, -1};
    return {match.captured(1), match.captured(2).toInt()};
}

QString selectedText(const ControlState& control) {
    const qsizetype size = control.text.size();
    const qsizetype start = qBound(qsizetype(0), qsizetype(control.selectionStart), size);
    const qsizetype length = qBound(qsizetype(0), qsizetype(control.selectionLength), size - start);
    return control.text.mid(start, length);
}

} // namespace

EditCommands::EditCommands(MainFormState& state, ClipboardService* clipboard, TextSetter setter)
    : m_state(state), m_clipboard(clipboard), m_setter(std::move(setter)) {}

ControlState* EditCommands::editableControl(MainFormState& state, const QString& name) {
    const QMap<QString, ControlState*> single = {
        {QStringLiteral("txtFirstName"), &state.txtFirstName},
        {QStringLiteral("txtLastName"), &state.txtLastName},
        {QStringLiteral("txtZone"), &state.txtZone},
        {QStringLiteral("txtRounds"), &state.txtRounds},
        {QStringLiteral("txtHeats"), &state.txtHeats},
        {QStringLiteral("txtContestants"), &state.txtContestants},
        {QStringLiteral("txtInfo"), &state.txtInfo},
    };
    if (ControlState* control = single.value(name, nullptr))
        return control;
    const auto [arrayName, element] = arrayElement(name);
    if (arrayName == QStringLiteral("txtContestInfo") && element >= 0 &&
        element < static_cast<int>(state.txtContestInfo.size()))
        return &state.txtContestInfo[static_cast<size_t>(element)];
    if (arrayName == QStringLiteral("txtFileIO") && element >= 0 &&
        element < static_cast<int>(state.txtFileIO.size()))
        return &state.txtFileIO[static_cast<size_t>(element)];
    return nullptr;
}

bool EditCommands::isReadOnly(const QString& name) {
    // The info log shows the program's texts; the user copies from it only.
    return name == QStringLiteral("txtInfo");
}

void EditCommands::replaceText(ControlState& control, const QString& text) {
    if (!m_setter || !m_setter(m_state.focusedControl, text))
        control.text = text;
    control.selectionStart = static_cast<int>(control.text.size());
    control.selectionLength = 0;
}

void EditCommands::copyClicked() {
    const ControlState* control = focused();
    if (control == nullptr || m_clipboard == nullptr)
        return;
    m_clipboard->clear();
    m_clipboard->setText(selectedText(*control));
}

void EditCommands::cutClicked() {
    ControlState* control = focused();
    if (control == nullptr || m_clipboard == nullptr)
        return;
    copyClicked();
    if (isReadOnly(m_state.focusedControl))
        return;
    replaceText(*control, QString());
}

void EditCommands::pasteClicked() {
    ControlState* control = focused();
    if (control == nullptr || m_clipboard == nullptr || isReadOnly(m_state.focusedControl))
        return;
    replaceText(*control, m_clipboard->text());
}

} // namespace rostrix
