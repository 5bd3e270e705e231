#include "FormFixture.h"

namespace rostrix::testing {
namespace {

using PickerPanelTest = LoadedForm;

QStringList zonesAfterTheFixedOnes(const MainFormState& state) {
    return state.comboZone.items.mid(2);
}

TEST_F(PickerPanelTest, NewZoneEntryOpensTheZonePanel) {
    model.pickers().selectZone(PickerPanel::NewZoneEntry);
    EXPECT_FALSE(state().panel(QStringLiteral("ADDEDIT"))->visible);
    EXPECT_TRUE(state().panel(QStringLiteral("ZONE"))->visible);
    EXPECT_EQ(state().focusedControl, QStringLiteral("txtZone"));
    EXPECT_EQ(state().defaultButton, QStringLiteral("cmdZoneOk"));
}

TEST_F(PickerPanelTest, OkAppendsTheTypedZoneSelectsItAndReturns) {
    model.pickers().selectZone(PickerPanel::NewZoneEntry);
    state().txtZone.text = QStringLiteral("North");
    model.pickers().zoneOkClicked();
    EXPECT_EQ(zonesAfterTheFixedOnes(state()), QStringList{QStringLiteral("North")});
    EXPECT_EQ(state().comboZone.selectedText(), QStringLiteral("North"));
    EXPECT_TRUE(state().panel(QStringLiteral("ADDEDIT"))->visible);
    EXPECT_FALSE(state().panel(QStringLiteral("ZONE"))->visible);
    EXPECT_EQ(state().defaultButton, QStringLiteral("cmdImport"));
    EXPECT_EQ(state().txtZone.text, QStringLiteral("North"));
}

TEST_F(PickerPanelTest, EmptyAndRepeatedZonesAreAppendedAsTyped) {
    for (const QString& typed : {QString(), QStringLiteral("Red"), QStringLiteral("Red")}) {
        model.pickers().selectZone(PickerPanel::NewZoneEntry);
        state().txtZone.text = typed;
        model.pickers().zoneOkClicked();
    }
    EXPECT_EQ(zonesAfterTheFixedOnes(state()),
              (QStringList{QString(), QStringLiteral("Red"), QStringLiteral("Red")}));
    EXPECT_EQ(state().comboZone.selected, 4);
}

TEST_F(PickerPanelTest, AddNewAfterAnEmptyZoneStoresEmptyBraces) {
    model.pickers().selectZone(PickerPanel::NewZoneEntry);
    state().txtZone.text.clear();
    model.pickers().zoneOkClicked();
    addThroughPanel(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("A01"));
    EXPECT_EQ(document().roster().master(), QStringList{QStringLiteral("[A01] - {} - Ann Lee")});
}

TEST_F(PickerPanelTest, CancelGoesBackToThePreviousSelection) {
    for (const QString& zone : {QStringLiteral("Red"), QStringLiteral("Blue")}) {
        model.pickers().selectZone(PickerPanel::NewZoneEntry);
        state().txtZone.text = zone;
        model.pickers().zoneOkClicked();
    }
    model.pickers().selectZone(2); // Red
    model.pickers().selectZone(PickerPanel::NewZoneEntry);
    model.pickers().zoneCancelClicked();
    EXPECT_EQ(state().comboZone.selectedText(), QStringLiteral("Red"));
    EXPECT_TRUE(state().panel(QStringLiteral("ADDEDIT"))->visible);
    EXPECT_FALSE(state().panel(QStringLiteral("ZONE"))->visible);
    // Cancel leaves the default button where the zone panel put it.
    EXPECT_EQ(state().defaultButton, QStringLiteral("cmdZoneOk"));
}

TEST_F(PickerPanelTest, CancelWithoutAddedZonesSelectsNone) {
    model.pickers().selectZone(PickerPanel::NewZoneEntry);
    model.pickers().zoneCancelClicked();
    EXPECT_EQ(state().comboZone.selectedText(), QStringLiteral("None!"));
}

TEST_F(PickerPanelTest, FrequencySelectionIsMirroredInTxtFreq) {
    model.pickers().selectFrequency(2);
    EXPECT_EQ(state().txtFreq.text, QStringLiteral("B01"));
    EXPECT_EQ(state().comboFreq.shownText(), QStringLiteral("B01"));
    model.pickers().selectFrequency(9);
    EXPECT_EQ(state().comboFreq.selected, -1);
    EXPECT_EQ(state().comboFreq.shownText(), QStringLiteral("Frequency"));
}

} // namespace
} // namespace rostrix::testing
