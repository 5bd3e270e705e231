#include "options/widgets/OptionsDialog.h"

#include "WidgetTestApp.h"
#include "options/OptionsDialogTexts.h"
#include "options/OptionsFixture.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "storage/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

// The picker has no answers: every browse is cancelled.
class OptionsDialogTest : public OptionsFileFixture {
protected:
    OptionsDialogTest() { widgetTestApp(); }

    std::unique_ptr<OptionsDialog> open() {
        auto dialog = std::make_unique<OptionsDialog>(path(), boxes, &picker);
        dialog->show();
        return dialog;
    }
    template <typename Widget> static Widget* find(QWidget& dialog, const QString& name) {
        auto* found = dialog.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

TEST_F(OptionsDialogTest, EveryControlCarriesItsNameAndShowsTheFileSettings) {
    writeIni("[freq_list]\r\nentries=2\r\n1=C03\r\n2=A01\r\n[NOFLY_FREQ]\r\nentries=1\r\n1=2\r\n"
             "[FILE_IO]\r\nM_PATH=/m/\r\nP_PATH=/m/\r\n[ZONE]\r\nUSE=Strick\r\n"
             "[MS_EXCEL]\r\nFREQ_CH=0\r\n");
    const auto dialog = open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmOptions"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));

    auto* tabs = find<QTabBar>(*dialog, QStringLiteral("tbsOptions"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("  I/O - Input Output  "));

    auto* list = find<QListWidget>(*dialog, QStringLiteral("lstOptionNoFlyFreq"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("A01"));
    EXPECT_FALSE(list->item(0)->isSelected());
    EXPECT_TRUE(list->item(1)->isSelected());

    auto* pilotFolder = find<QLineEdit>(*dialog, QStringLiteral("txtOptionsFra3(1)"));
    ASSERT_NE(pilotFolder, nullptr);
    EXPECT_EQ(pilotFolder->text(), QStringLiteral("/m/"));
    EXPECT_FALSE(pilotFolder->isEnabled());
    EXPECT_FALSE(find<QPushButton>(*dialog, QStringLiteral("Command1(1)"))->isEnabled());
    EXPECT_TRUE(find<QCheckBox>(*dialog, QStringLiteral("chkUseForPilotFolder"))->isChecked());
    EXPECT_EQ(find<QLabel>(*dialog, QStringLiteral("lblOptionsZone"))->text(),
              QStringLiteral("Strick"));
    EXPECT_EQ(find<QSlider>(*dialog, QStringLiteral("sldOptionsZone"))->value(), 2);
    auto* channelBox = find<QCheckBox>(*dialog, QStringLiteral("chkExcelConfig(4)"));
    ASSERT_NE(channelBox, nullptr);
    EXPECT_EQ(channelBox->text(), QStringLiteral("Add Frequency Channel to round cards"));
    EXPECT_FALSE(channelBox->isChecked());
    for (const char* name :
         {"txtFra1", "txtNewFreq", "cmdOptionAdd", "chkWideLayout", "txtMaxItterations", "txtFra2",
          "txtOptionsFra2(0)", "txtOptionsFra2(2)", "txtOptionsFra3(0)", "txtOptionsFra3(2)",
          "Command1(0)", "chkExcelConfig(0)", "chkExcelConfig(5)", "cmdOK", "cmdCancel",
          "cmdApply"})
        EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(OptionsDialogTest, CtrlTabFromAnyControlSwitchesTheShownFrame) {
    const auto dialog = open();
    auto* newFrequency = find<QLineEdit>(*dialog, QStringLiteral("txtNewFreq"));
    ASSERT_NE(newFrequency, nullptr);
    auto frameShown = [&](int tab) {
        return dialog->findChild<QGroupBox*>(optionsControlName(QStringLiteral("fraOptions"), tab))
            ->isVisible();
    };
    ASSERT_TRUE(frameShown(0));
    QTest::keyClick(newFrequency, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(find<QTabBar>(*dialog, QStringLiteral("tbsOptions"))->currentIndex(), 4);
    EXPECT_TRUE(frameShown(4));
    EXPECT_FALSE(frameShown(0));
    QTest::keyClick(find<QCheckBox>(*dialog, QStringLiteral("chkExcelConfig(0)")), Qt::Key_Tab,
                    Qt::ControlModifier);
    EXPECT_TRUE(frameShown(0));
    EXPECT_FALSE(frameShown(4));
}

TEST_F(OptionsDialogTest, TypedLettersNeverReachTheIterationFieldAndLeavingItCapsTheValue) {
    const auto dialog = open();
    auto* iterations = find<QLineEdit>(*dialog, QStringLiteral("txtMaxItterations"));
    ASSERT_NE(iterations, nullptr);
    find<QTabBar>(*dialog, QStringLiteral("tbsOptions"))->setCurrentIndex(1);
    iterations->clear();
    QTest::keyClicks(iterations, QStringLiteral("4a5-0.0 0"));
    EXPECT_EQ(iterations->text(), QStringLiteral("45000"));
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(iterations, &leaving);
    EXPECT_EQ(iterations->text(), QStringLiteral("32000"));
    EXPECT_EQ(dialog->model().state().txtMaxItterations, QStringLiteral("32000"));
}

TEST_F(OptionsDialogTest, AddingAndMarkingThenOkWritesTheFileAndCloses) {
    writeIni("[freq_list]\r\nentries=2\r\n1=A01\r\n2=C03\r\n");
    const auto dialog = open();
    QTest::keyClicks(find<QLineEdit>(*dialog, QStringLiteral("txtNewFreq")),
                     QStringLiteral(" B02"));
    find<QPushButton>(*dialog, QStringLiteral("cmdOptionAdd"))->click();
    auto* list = find<QListWidget>(*dialog, QStringLiteral("lstOptionNoFlyFreq"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("B02"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_TRUE(dialog->model().state().lstOptionNoFlyFreq.isMarked(2));

    // A refused frequency leaves the list alone and says why.
    QLineEdit* typed = find<QLineEdit>(*dialog, QStringLiteral("txtNewFreq"));
    typed->clear();
    QTest::keyClicks(typed, QStringLiteral("CH77"));
    find<QPushButton>(*dialog, QStringLiteral("cmdOptionAdd"))->click();
    EXPECT_EQ(list->count(), 3);
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests.first().text, OptionsDialogTexts::lengthMessage());

    find<QPushButton>(*dialog, QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const IniFile file(path());
    EXPECT_EQ(file.readString(QStringLiteral("freq_list"), QStringLiteral("2"), QString()),
              QStringLiteral("B02"));
    EXPECT_EQ(file.readString(QStringLiteral("NOFLY_FREQ"), QStringLiteral("1"), QString()),
              QStringLiteral("3"));
}

TEST_F(OptionsDialogTest, EscapeClosesWithoutWriting) {
    const QByteArray original = "[freq_list]\r\nentries=1\r\n1=A01\r\n";
    writeIni(original);
    const auto dialog = open();
    QTest::keyClicks(find<QLineEdit>(*dialog, QStringLiteral("txtNewFreq")), QStringLiteral("B02"));
    find<QPushButton>(*dialog, QStringLiteral("cmdOptionAdd"))->click();
    QTest::keyClick(find<QLineEdit>(*dialog, QStringLiteral("txtNewFreq")), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(iniBytes(), original);
}

TEST_F(OptionsDialogTest, F3OpensTheDialogAndTheMainWindowPickerShowsAnAddedFrequency) {
    writeIni("[freq_list]\r\nentries=1\r\n1=A01\r\n[PROGRAM]\r\nCONFIG=1\r\n");
    MainWindow window;
    new MainWindowCommands(window, path());
    window.load();
    window.show();
    auto* frequencyPicker = window.findChild<QComboBox*>(QStringLiteral("comboFreq"));
    ASSERT_NE(frequencyPicker, nullptr);
    ASSERT_EQ(frequencyPicker->count(), 1);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    bool dialogSeen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        dialogSeen = true;
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtNewFreq")),
                         QStringLiteral("B02"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOptionAdd"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // Whatever happens above, no modal window may stay open.
    QTimer::singleShot(5000, &window, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::keyClick(&window, Qt::Key_F3);

    EXPECT_TRUE(dialogSeen);
    ASSERT_EQ(frequencyPicker->count(), 2);
    EXPECT_EQ(frequencyPicker->itemText(1), QStringLiteral("B02"));
}

} // namespace
} // namespace rostrix::testing
