// Makes the README's screenshots: starts the window program as a user
// would (with the example roster named on the command line), walks through
// a contest and saves a PNG of every step. Run it on a virtual X server
// through scripts/screenshots.sh, so the pictures can be made again.
//
//   rostrix-screenshots OUTPUT_FOLDER ROSTER.rx2 [WIDTHxHEIGHT]

#include "mainwindow/widgets/MainWindow.h"
#include "mainwindow/widgets/MainWindowCommands.h"
#include "mainwindow/widgets/ProgramStart.h"
#include "mainwindow/widgets/ResultsControls.h"
#include "results/widgets/ScoresView.h"
#include "ui/widgets/ProgramIcons.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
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

// Types a result into the open score editor of the results window and
// presses Enter, as the director does: the next pilot's editor opens. (On a
// virtual X server without a window manager the results window is not the
// active one, so the editor is found by its name rather than by focus.)
void typeResult(const QWidget& results, const QString& text) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QLineEdit* editor : results.findChildren<QLineEdit*>(QStringLiteral("txtScoreEntry")))
        if (editor->isVisible()) {
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            settle(40);
            return;
        }
}

// A made-up result for a pilot in a round: mostly scores, now and then a
// pilot who did not start.
QString resultFor(int round, int row) {
    const int spread = (row * 37 + round * 53) % 100;
    if (spread == 7 || spread == 61)
        return QStringLiteral("DNS");
    return QString::number(520 + (row * 131 + round * 29) % 480);
}

// Every round's results typed in, round by round; the Scores tab is left on
// round 1 and the results window on the standings.
bool scoreTheContest(rostrix::MainWindowCommands& commands, const QDir& output) {
    commands.menuAction(QStringLiteral("mnuScoresEntry"))->trigger();
    rostrix::ResultsControls& results = commands.resultsControls();
    QWidget* window = results.resultsWindow();
    window->move(40, 40);
    window->resize(720, 660);
    auto* rounds = window->findChild<QComboBox*>(QStringLiteral("comboScoresRound"));
    const int count = rounds->count();
    bool ok = true;
    for (int round = count; round >= 1; --round) {
        rounds->setCurrentIndex(round - 1);
        results.scoresView()->startEntry();
        settle(100);
        for (int row = 0; row < results.entry().rows().size(); ++row)
            typeResult(*window, resultFor(round, row));
        if (round == 1)
            ok &= grab(*window, output.filePath(QStringLiteral("13-scores.png")));
    }
    commands.menuAction(QStringLiteral("mnuScoresStandings"))->trigger();
    ok &= grab(*window, output.filePath(QStringLiteral("14-standings.png")));
    window->hide();
    return ok;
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

    ok &= scoreTheContest(commands, output);

    // The wide layout over the whole screen (a virtual X server has no
    // window manager to maximise the window, so it is sized to the screen).
    commands.runMenuItem(QStringLiteral("mnuWideLayout"));
    window.setGeometry(window.screen()->availableGeometry());
    window.widgets().tbsMain->setCurrentIndex(2);
    ok &= grab(window, output.filePath(QStringLiteral("07-wide-full-screen.png")));
    commands.runMenuItem(QStringLiteral("mnuWideLayout"));
    return ok ? 0 : 1;
}
