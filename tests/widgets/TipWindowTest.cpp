#include "ui/widgets/TipWindow.h"

#include "WidgetTestApp.h"
#include "ui/MemorySettingsStore.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

const QString section = QStringLiteral("Options");
const QString key = QStringLiteral("Show Tips at Startup");

class TipWindowTest : public ::testing::Test {
protected:
    TipWindowTest() {
        widgetTestApp();
        writeTips("First tip\r\nSecond tip\r\nThird tip\r\n");
    }

    void writeTips(const QByteArray& bytes) {
        QFile file(folder.filePath(QStringLiteral("rx2td.tod")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::optional<QString> storedPosition() const { return store.readSetting(section, key); }

    QTemporaryDir folder;
    MemorySettingsStore store;
};

TEST_F(TipWindowTest, OpensWithTheFirstTipTheTickedBoxAndItsButtons) {
    TipWindow window(store, folder.path());
    EXPECT_EQ(window.objectName(), QStringLiteral("frmTip"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tip of the Day"));
    EXPECT_EQ(window.tipLabel()->objectName(), QStringLiteral("lblTipText"));
    EXPECT_EQ(window.tipLabel()->text(), QStringLiteral("First tip"));
    EXPECT_TRUE(window.startupCheckBox()->isChecked());
    EXPECT_EQ(window.startupCheckBox()->text(), QStringLiteral("&Show Tips at Startup"));
    EXPECT_EQ(window.nextTipButton()->text(), QStringLiteral("&Next Tip"));
    EXPECT_TRUE(window.nextTipButton()->isDefault());
    EXPECT_FALSE(window.okButton()->isDefault());
    EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("lblHeading")), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblHeading"))->text(),
              QStringLiteral("Did you know..."));
    // Nothing is stored before the window closes.
    EXPECT_EQ(store.writes, 0);
}

TEST_F(TipWindowTest, NextTipAndEnterWalkThroughTheTips) {
    TipWindow window(store, folder.path());
    window.show();
    QStringList shown{window.tipLabel()->text()};
    window.nextTipButton()->click();
    shown << window.tipLabel()->text();
    // Enter presses the default button.
    QTest::keyClick(&window, Qt::Key_Return);
    shown << window.tipLabel()->text();
    window.nextTipButton()->click();
    shown << window.tipLabel()->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("First tip"), QStringLiteral("Second tip"),
                                  QStringLiteral("Third tip"), QStringLiteral("First tip")}));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TipWindowTest, EveryWayOfClosingStoresThePositionOnce) {
    const struct {
        const char* how;
        std::function<void(TipWindow&)> close;
    } cases[] = {
        {"OK", [](TipWindow& window) { window.okButton()->click(); }},
        {"Escape", [](TipWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"close box", [](TipWindow& window) { window.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        MemorySettingsStore caseStore;
        TipWindow window(caseStore, folder.path());
        window.show();
        window.nextTipButton()->click();
        c.close(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(caseStore.readSetting(section, key), QStringLiteral("2"));
        EXPECT_EQ(caseStore.writes, 1);
    }
}

TEST_F(TipWindowTest, NextShowingStartsAfterTheTipLastDisplayed) {
    {
        TipWindow first(store, folder.path());
        first.show();
        first.nextTipButton()->click();
        first.close();
    }
    TipWindow second(store, folder.path());
    EXPECT_EQ(second.tipLabel()->text(), QStringLiteral("Third tip"));
}

TEST_F(TipWindowTest, MissingFileShowsTheNotFoundTextAndKeepsThePosition) {
    QFile::remove(folder.filePath(QStringLiteral("rx2td.tod")));
    store.saveSetting(section, key, QStringLiteral("2"));
    TipWindow window(store, folder.path());
    EXPECT_EQ(window.tipLabel()->text(), TipOfTheDayModel::notFoundText());
    window.show();
    window.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("2"));
}

TEST_F(TipWindowTest, TipsAreShownAsTypedWithoutMarkup) {
    writeTips("Use <b>bold</b> & co.\r\n");
    TipWindow window(store, folder.path());
    EXPECT_EQ(window.tipLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.tipLabel()->text(), QStringLiteral("Use <b>bold</b> & co."));
}

} // namespace
} // namespace rostrix::testing
