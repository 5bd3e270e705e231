// Makes the README's screenshots: starts the window program as a user
// would (with the example roster named on the command line), walks through
// a contest and saves a PNG of every step. Run it on a virtual X server
// through scripts/screenshots.sh, so the pictures can be made again.
//
//   rostrix-screenshots OUTPUT_FOLDER ROSTER.rx2 [WIDTHxHEIGHT]

#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "mainwindow/widgets/ProgramStart.h"
#include "ui/widgets/ProgramIcons.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

void settle(int milliseconds = 300) {
    QTest::qWait(milliseconds);
}

// The whole screen (windows and dialogs as the user sees them), cut to the
// window's frame.
bool grab(const QWidget& window, const QString& file) {
    settle();
    QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    const QPixmap shot =
        screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = !shot.isNull() && shot.save(file);
    err() << (saved ? "saved " : "FAILED ") << file << '\n';
    err().flush();
    return saved;
}

// A modal dialog the step opens is grabbed over the window, then closed.
bool grabDialog(const QWidget& window, const QString& file, const std::function<void()>& open) {
    bool saved = false;
    QTimer::singleShot(600, [&] {
        saved = grab(window, file);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    open();
    return saved;
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rostrix V2"));
    QApplication::setWindowIcon(rostrix::ProgramIcons::applicationIcon());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        err() << "usage: rostrix-screenshots OUTPUT_FOLDER ROSTER.rx2 [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QDir output(arguments[1]);
    const QString roster = QFileInfo(arguments[2]).absoluteFilePath();
    const QStringList size = arguments.value(3).split(u'x');

    // A configuration of its own, with the example's frequencies usable.
    QTemporaryDir home;
    const QString configuration = home.filePath(QStringLiteral("rostrixv2.ini"));
    QFile settings(configuration);
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    const QStringList frequencies = {
        QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("A03"), QStringLiteral("B02"),
        QStringLiteral("B03"), QStringLiteral("C03"), QStringLiteral("C04"), QStringLiteral("D04"),
        QStringLiteral("D05"), QStringLiteral("E05"), QStringLiteral("E06"), QStringLiteral("F06"),
        QStringLiteral("F07"), QStringLiteral("G07"), QStringLiteral("G08"), QStringLiteral("H08"),
        QStringLiteral("H09"), QStringLiteral("I09"), QStringLiteral("I10"), QStringLiteral("J01"),
        QStringLiteral("J10")};
    QByteArray text = "[freq_list]\r\nentries=" + QByteArray::number(frequencies.size()) + "\r\n";
    for (int i = 0; i < frequencies.size(); ++i)
        text += QByteArray::number(i + 1) + "=" + frequencies[i].toLatin1() + "\r\n";
    text += "[PROGRAM]\r\nCONFIG=1\r\n[FILE_IO]\r\nM_PATH=" + home.path().toUtf8() +
            "/\r\nP_PATH=" + QFileInfo(roster).absolutePath().toUtf8() + "/\r\n";
    settings.write(text);
    settings.close();

    bool ok = true;
    {
        // Start-up without a roster: the read-me in the Text Window.
        rostrix::ProgramStart empty(rostrix::StartupOptions::fromCommandLine(
                                        {QStringLiteral("rostrix"), QStringLiteral("--no-splash"),
                                         QStringLiteral("--no-tip")},
                                        {}),
                                    configuration);
        empty.run();
        rostrix::MainWindow& window = *empty.window();
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
        ok &= grab(window, output.filePath(QStringLiteral("01-start.png")));
        window.close();
    }

    rostrix::ProgramStart start(rostrix::StartupOptions::fromCommandLine(
                                    {QStringLiteral("rostrix"), QStringLiteral("--no-splash"),
                                     QStringLiteral("--no-tip"), roster},
                                    {}),
                                configuration);
    start.run();
    rostrix::MainWindow& window = *start.window();
    rostrix::MainWindowCommands& commands = *start.commands();
    if (size.size() == 2)
        window.resize(size[0].toInt(), size[1].toInt());
    ok &= grab(window, output.filePath(QStringLiteral("02-roster.png")));

    // A pilot clicked in the list lands in the add/edit panel.
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstPilots"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    typeInto(window.findChild<QLineEdit*>(QStringLiteral("txtLastName")),
             QStringLiteral("Young-Smith"));
    ok &= grab(window, output.filePath(QStringLiteral("03-edit-pilot.png")));
    window.findChild<QPushButton*>(QStringLiteral("cmdClearEntry"))->click();

    // Generate! and the first round's grid.
    window.commandButton(QStringLiteral("cmdGenerate"))->click();
    window.widgets().tbsMain->setCurrentIndex(1);
    ok &= grab(window, output.filePath(QStringLiteral("04-round-grid.png")));

    commands.runMenuItem(QStringLiteral("mnuViewHeatCard"));
    ok &= grab(window, output.filePath(QStringLiteral("05-heat-cards.png")));

    ok &= grabDialog(window, output.filePath(QStringLiteral("06-options.png")),
                     [&] { commands.runMenuItem(QStringLiteral("mnuViewOptions")); });

    // Balance: its progress bar while it runs, then the Meetings tab of the
    // balanced draw.
    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("prgBalance"));
    window.findChild<QPushButton*>(QStringLiteral("cmdBalance"))->click();
    settle(150);
    ok &= grab(window, output.filePath(QStringLiteral("08-balance-running.png")));
    for (int waited = 0; progress->isVisible() && waited < 120000; waited += 100)
        QTest::qWait(100);
    QTabBar* tabs = window.widgets().tbsMain;
    tabs->setCurrentIndex(tabs->count() - 1);
    ok &= grab(window, output.filePath(QStringLiteral("09-meetings.png")));

    // The wide layout over the whole screen (a virtual X server has no
    // window manager to maximise the window, so it is sized to the screen).
    commands.runMenuItem(QStringLiteral("mnuWideLayout"));
    window.setGeometry(window.screen()->availableGeometry());
    window.widgets().tbsMain->setCurrentIndex(2);
    ok &= grab(window, output.filePath(QStringLiteral("07-wide-full-screen.png")));
    commands.runMenuItem(QStringLiteral("mnuWideLayout"));
    return ok ? 0 : 1;
}
