#include "OptionsFixture.h"

namespace rostrix::testing {
namespace {

using OptionsInputRulesTest = OptionsFixture;

TEST_F(OptionsInputRulesTest, TheIterationFieldTakesOnlyDigitsAndBackspace) {
    const struct {
        QChar typed;
        bool accepted;
    } cases[] = {
        {QLatin1Char('0'), true},  {QLatin1Char('9'), true},  {QLatin1Char('\b'), true},
        {QLatin1Char('a'), false}, {QLatin1Char('-'), false}, {QLatin1Char('.'), false},
        {QLatin1Char(' '), false}, {QChar(0x0663), false}, // a digit of another script
        {QChar(0x16), false},                              // Ctrl+V as a typed character
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionsDialogModel::acceptsIterationCharacter(c.typed), c.accepted)
            << static_cast<int>(c.typed.unicode());
}

TEST_F(OptionsInputRulesTest, EveryWayOfSavingCapsTheIterationLimit) {
    // Apply (and Alt+A, which presses it) and OK save without a focus change.
    open();
    model->setMaxIterationsText(QStringLiteral("45000"));
    model->applyClicked();
    EXPECT_EQ(stored("PROGRAM", "MAXI"), QStringLiteral("32000"));
    model->setMaxIterationsText(QStringLiteral("99999"));
    model->okClicked();
    EXPECT_EQ(stored("PROGRAM", "MAXI"), QStringLiteral("32000"));
}

TEST_F(OptionsInputRulesTest, LeavingTheIterationFieldCapsItAt32000) {
    const struct {
        const char* typed;
        const char* left;
    } cases[] = {
        {"45000", "32000"}, {"32000", "32000"}, {"32001", "32000"},
        {"200", "200"},     {"", ""},           {"99999999999999999999", "32000"},
        {"007", "007"},
    };
    open();
    for (const auto& c : cases) {
        model->setMaxIterationsText(QString::fromLatin1(c.typed));
        model->maxIterationsLostFocus();
        EXPECT_EQ(state().txtMaxItterations, QString::fromLatin1(c.left)) << c.typed;
    }
    model->setMaxIterationsText(QString());
    model->okClicked();
    EXPECT_EQ(stored("PROGRAM", "MAXI"), QString()); // an empty field is saved empty
}

TEST_F(OptionsInputRulesTest, TheSliderFollowsAKnownZoneNameAndTheLabelIsWhatIsSaved) {
    const struct {
        const char* stored; // nullptr: no ZONE/USE key
        const char* label;
        int slider;
    } cases[] = {
        {nullptr, "None", 0},    {"Strick", "Strick", 2}, {"Loose", "Loose", 1},
        {"strick", "strick", 0}, // names match exactly; the slider stays put
        {"Medium", "Medium", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeIni(c.stored == nullptr ? QByteArray()
                                     : QByteArray("[ZONE]\r\nUSE=") + c.stored + "\r\n");
        open();
        EXPECT_EQ(state().lblOptionsZone, QString::fromLatin1(c.label));
        EXPECT_EQ(state().sldOptionsZone, c.slider);
        model->okClicked();
        EXPECT_EQ(stored("ZONE", "USE"), QString::fromLatin1(c.label));
    }
    open();
    model->sliderMoved(2);
    model->sliderMoved(1);
    EXPECT_EQ(state().lblOptionsZone, QStringLiteral("Loose"));
    model->sliderMoved(3); // no such position
    EXPECT_EQ(state().sldOptionsZone, 1);
    EXPECT_EQ(state().lblOptionsZone, QStringLiteral("Loose"));
}

TEST_F(OptionsInputRulesTest, EqualFoldersOpenWithThePilotFolderFollowingTheMatrixFolder) {
    writeIni("[FILE_IO]\r\nM_PATH=/srv/matrix/\r\nP_PATH=/srv/matrix/\r\n");
    open();
    EXPECT_TRUE(state().chkUseForPilotFolder);
    EXPECT_FALSE(state().txtOptionsFra3[1].enabled);
    EXPECT_FALSE(state().command1Enabled[1]);
    EXPECT_TRUE(state().command1Enabled[0]);

    // Every change of a file box copies the matrix folder again.
    model->setFileText(0, QStringLiteral("/srv/new"));
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/srv/new"));
    model->setFileText(2, QStringLiteral("cup.rx2"));
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/srv/new"));

    // Unticking enables the pilot folder and keeps its text.
    model->useForPilotFolderClicked(false);
    EXPECT_TRUE(state().txtOptionsFra3[1].enabled);
    EXPECT_TRUE(state().command1Enabled[1]);
    model->setFileText(0, QStringLiteral("/srv/other"));
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/srv/new"));

    // Ticking copies at once.
    model->useForPilotFolderClicked(true);
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/srv/other"));
}

TEST_F(OptionsInputRulesTest, BrowseReplacesTheFolderUnlessCancelledOrDisabled) {
    writeIni("[FILE_IO]\r\nM_PATH=/m/\r\nP_PATH=/p/\r\n");
    open();
    picker.answers = {QStringLiteral("/chosen/matrix"), QString()};
    model->browseClicked(0);
    EXPECT_EQ(state().txtOptionsFra3[0].text, QStringLiteral("/chosen/matrix"));
    model->browseClicked(1); // cancelled
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/p/"));

    model->useForPilotFolderClicked(true);
    const int asked = picker.calls;
    picker.answers = {QStringLiteral("/chosen/pilots")};
    model->browseClicked(1); // its button is disabled
    EXPECT_EQ(picker.calls, asked);
    model->browseClicked(0);
    EXPECT_EQ(state().txtOptionsFra3[1].text, QStringLiteral("/chosen/pilots"));
}

TEST_F(OptionsInputRulesTest, CtrlTabAndCtrlShiftTabSwitchTabsWrappingAround) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
        bool used;
    } cases[] = {
        {0, Qt::Key_Tab, ctrl, 1, true},
        {4, Qt::Key_Tab, ctrl, 0, true},
        {0, Qt::Key_Backtab, ctrlShift, 4, true},
        {0, Qt::Key_Tab, ctrlShift, 4, true},
        {3, Qt::Key_Backtab, ctrlShift, 2, true},
        {2, Qt::Key_Tab, ctrl | Qt::AltModifier, 3, true}, // Alt does not count
        {2, Qt::Key_Tab, Qt::NoModifier, 2, false},
        {2, Qt::Key_Backtab, Qt::ShiftModifier, 2, false},
        {2, Qt::Key_A, ctrl, 2, false},
    };
    open();
    for (const auto& c : cases) {
        model->tabClicked(c.from);
        EXPECT_EQ(model->keyDown(c.key, c.modifiers), c.used) << c.from << " " << c.key;
        EXPECT_EQ(state().selectedTab, c.to) << c.from << " " << c.key;
        for (int i = 0; i < OptionsDialogState::TabCount; ++i) {
            EXPECT_EQ(state().fraOptions[i].visible, i == c.to) << i;
            EXPECT_EQ(state().fraOptions[i].enabled, i == c.to) << i;
        }
    }
}

} // namespace
} // namespace rostrix::testing
