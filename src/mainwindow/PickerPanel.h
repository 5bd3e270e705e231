#pragma once

#include "mainwindow/MainFormState.h"

namespace rostrix {

// The frequency and zone pickers of the add/edit panel and the zone panel
// that takes the add/edit panel's place while a new zone is typed.
class PickerPanel {
public:
    explicit PickerPanel(MainFormState& state);

    static QString addEditTag() { return QStringLiteral("ADDEDIT"); }
    static QString zoneTag() { return QStringLiteral("ZONE"); }
    static constexpr int NewZoneEntry = 0;
    static constexpr int NoZoneEntry = 1;

    // Selects a frequency picker entry (by the user or by code) and copies
    // its text into txtFreq. A position outside the entries selects nothing.
    void selectFrequency(int position);

    // Selects a zone picker entry; "New zone ..." opens the zone panel.
    void selectZone(int position);

    // The zone panel's Ok and Cancel buttons. Cancel goes back to the zone
    // that was selected before "New zone ..." (entry 1 "None!" when none
    // was), so a pilot being edited keeps his zone.
    void zoneOkClicked();
    void zoneCancelClicked();

    // Appends a zone unless one equal to it ignoring case is listed.
    void registerZone(const QString& zone);
    // Selects the last entry that is exactly the zone, appending the zone
    // first when no entry is (an entry equal but for case is another zone
    // to the pilot list).
    void selectExactZone(const QString& zone);

    // Shows one of the two panels sharing the add/edit place.
    void showPanel(const QString& tag);

private:
    MainFormState& m_state;
    // The selection "New zone ..." replaced, for Cancel.
    int m_zoneBeforeNewZone = NoZoneEntry;
};

} // namespace rostrix
