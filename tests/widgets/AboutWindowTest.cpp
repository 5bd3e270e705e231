#include "ui/widgets/AboutWindow.h"

#include "WidgetTestApp.h"
#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "ui/ProgramVersion.h"
#include "ui/widgets/ManualWindow.h"
#include "ui/widgets/TipWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

TEST(AboutWindowTest, ShowsTitleVersionAndCreditUnderItsCaption) {
    widgetTestApp();
    AboutWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("About Project1"));
    EXPECT_EQ(window.titleLabel()->objectName(), QStringLiteral("lblTitle"));
    EXPECT_EQ(window.titleLabel()->text(), QStringLiteral("Rostrix V2"));
    EXPECT_EQ(window.versionLabel()->text(),
              QStringLiteral("Version ") + ProgramVersion::current().text());
    EXPECT_FALSE(window.descriptionLabel()->text().isEmpty());
    window.show();
    window.okButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// What a modal window looked like when it was open.
struct ModalSeen {
    QString name;
    QString caption;
    bool ownedByMainWindow = false;
    QString tipText;
};

class HelpMenuTest : public ::testing::Test {
protected:
    HelpMenuTest() {
        widgetTestApp();
        // The tip position goes to a store of this test, not the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        window = std::make_unique<MainWindow>();
        commands =
            new MainWindowCommands(*window, folder.filePath(QStringLiteral("rostrixv2.ini")));
        window->load();
        window->show();
    }

    // Runs a menu item and closes the modal window it opens.
    std::optional<ModalSeen> runAndCloseModal(const QString& item) {
        std::optional<ModalSeen> seen;
        // Local timers: neither can fire after this call has returned.
        QTimer inspect;
        inspect.setSingleShot(true);
        QObject::connect(&inspect, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            seen = ModalSeen{modal->objectName(),
                             modal->windowTitle(),
                             modal->parentWidget() == window.get(),
                             {}};
            if (auto* tip = qobject_cast<TipWindow*>(modal))
                seen->tipText = tip->tipLabel()->text();
            modal->close();
        });
        inspect.start(0);
        // Should the modal window stay open, nothing is left waiting on it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(5000);
        commands->menuAction(item)->trigger();
        return seen;
    }

    ~HelpMenuTest() override {
        window.reset();
        if (savedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }

    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    MainWindowCommands* commands = nullptr;
};

TEST_F(HelpMenuTest, HelpItemsOpenTheirWindowsModallyOverTheMainWindow) {
    const struct {
        QString item;
        QString window;
        QString caption;
    } cases[] = {
        {QStringLiteral("mnuHelpTipOfTheDay"), QStringLiteral("frmTip"),
         QStringLiteral("Tip of the Day")},
        {QStringLiteral("mnuHelpAbout"), QStringLiteral("frmAbout"),
         QStringLiteral("About Project1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        const std::optional<ModalSeen> seen = runAndCloseModal(c.item);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->name, c.window);
        EXPECT_EQ(seen->caption, c.caption);
        EXPECT_TRUE(seen->ownedByMainWindow);
        // Each showing makes a window of its own and destroys it afterwards.
        EXPECT_EQ(window->findChildren<QDialog*>(c.window).size(), 0);
    }
}

// F1 opens the manual beside the main window (not modal), made from the
// read-me the build ships as manual.md; its search box finds every word,
// wrapping around, and says when a word is not there.
TEST_F(HelpMenuTest, F1OpensTheManualWhoseSearchFindsItsWords) {
    QAction* manual = commands->menuAction(QStringLiteral("mnuHelpManual"));
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->shortcut(), QKeySequence(Qt::Key_F1));
    manual->trigger();
    auto* shown = window->findChild<ManualWindow*>(QStringLiteral("frmManual"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* text = shown->findChild<QTextBrowser*>(QStringLiteral("txtManual"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("A contest in five minutes")));
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("Two commands"))); // developers only

    auto* search = shown->findChild<QLineEdit*>(QStringLiteral("txtManualSearch"));
    ASSERT_NE(search, nullptr);
    search->setText(QStringLiteral("balance"));
    ASSERT_TRUE(shown->findNext());
    const int first = text->textCursor().selectionStart();
    ASSERT_TRUE(shown->findNext());
    EXPECT_GT(text->textCursor().selectionStart(), first);
    EXPECT_EQ(text->textCursor().selectedText().toLower(), QStringLiteral("balance"));
    search->setText(QStringLiteral("zqxwv"));
    EXPECT_FALSE(shown->findNext());
    EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("lblManualFound"))->text(),
              QStringLiteral("Not found"));

    // A second F1 brings the same window back.
    manual->trigger();
    EXPECT_EQ(window->findChildren<ManualWindow*>().size(), 1);
}

TEST_F(HelpMenuTest, TipWindowShowsTheTipsShippedBesideTheProgram) {
    QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/rx2td.tod"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "the build copies the tips file";
    const QStringList tips = TipOfTheDayModel::tipsFromText(QString::fromUtf8(shipped.readAll()));
    ASSERT_GE(tips.size(), 2);

    std::optional<ModalSeen> seen = runAndCloseModal(QStringLiteral("mnuHelpTipOfTheDay"));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->tipText, tips[0]);
    // The position went to the user's store, so the next showing goes on.
    seen = runAndCloseModal(QStringLiteral("mnuHelpTipOfTheDay"));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->tipText, tips[1]);
}

} // namespace
} // namespace rostrix::testing
