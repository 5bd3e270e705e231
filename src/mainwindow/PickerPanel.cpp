#include "mainwindow/PickerPanel.h"

namespace rostrix {

PickerPanel::PickerPanel(MainFormState& state) : m_state(state) {}

void PickerPanel::selectFrequency(int position) {
    ComboState& picker = m_state.comboFreq;
    if (position < 0 || position >= picker.items.size()) {
        picker.selected = -1;
        return;
    }
    picker.selected = position;
    m_state.txtFreq.text = picker.items[position];
}

void PickerPanel::selectZone(int position) {
    ComboState& picker = m_state.comboZone;
    if (position < 0 || position >= picker.items.size())
        return;
    if (position == NewZoneEntry && picker.selected != NewZoneEntry)
        m_zoneBeforeNewZone = picker.hasSelection() ? picker.selected : NoZoneEntry;
    picker.selected = position;
    if (position != NewZoneEntry)
        return;
    showPanel(zoneTag());
    m_state.focusedControl = QStringLiteral("txtZone");
    m_state.defaultButton = QStringLiteral("cmdZoneOk");
}

void PickerPanel::zoneOkClicked() {
    // The zone is taken as typed: neither trimmed nor checked for repeats.
    m_state.comboZone.items.append(m_state.txtZone.text);
    selectZone(static_cast<int>(m_state.comboZone.items.size() - 1));
    m_state.defaultButton = QStringLiteral("cmdImport");
    showPanel(addEditTag());
}

void PickerPanel::zoneCancelClicked() {
    showPanel(addEditTag());
    selectZone(m_zoneBeforeNewZone);
}

void PickerPanel::registerZone(const QString& zone) {
    const QString wanted = zone.toUpper();
    for (const QString& listed : m_state.comboZone.items)
        if (listed.toUpper() == wanted)
            return;
    m_state.comboZone.items.append(zone);
}

void PickerPanel::selectExactZone(const QString& zone) {
    ComboState& picker = m_state.comboZone;
    const qsizetype position = picker.items.lastIndexOf(zone);
    if (position > NewZoneEntry) {
        selectZone(static_cast<int>(position));
        return;
    }
    picker.items.append(zone);
    selectZone(static_cast<int>(picker.items.size() - 1));
}

void PickerPanel::showPanel(const QString& tag) {
    for (PanelState& panel : m_state.Frame2)
        panel.visible = panel.tag == tag;
}

} // namespace rostrix
