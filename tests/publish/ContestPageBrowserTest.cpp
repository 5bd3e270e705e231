#include "publish/ContestPage.h"

#include "paper/PaperFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

const QString Browser = QStringLiteral("/usr/bin/chromium");

struct BrowserRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Debian's Chromium, headless, as the test machines run it: no sandbox (the
// tests run as root), no network chatter, a fresh profile.
BrowserRun browse(const QString& url, const QStringList& extra, const QString& profile) {
    QProcess process;
    process.start(Browser, QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                       QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                                       QStringLiteral("--no-first-run"),
                                       QStringLiteral("--disable-background-networking"),
                                       QStringLiteral("--disable-component-update"),
                                       QStringLiteral("--disable-sync"),
                                       QStringLiteral("--user-data-dir=") + profile,
                                       QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0")} +
                               extra + QStringList{url});
    BrowserRun run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// What the page's script said on the console: errors, warnings and logs.
// Chromium writes them as "INFO:CONSOLE(12)] ..." or, in later versions,
// "INFO:CONSOLE:12] ...".
QStringList consoleLines(const QString& err) {
    QStringList lines;
    for (const QString& line : err.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(":CONSOLE")) || line.contains(QStringLiteral("Uncaught")))
            lines.append(line);
    return lines;
}

class ContestPageBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // scripts/setup.sh installs it, so CI always runs these tests.
        if (!QFile::exists(Browser))
            GTEST_SKIP() << "Chromium (" << Browser.toStdString()
                         << ") is not installed; run scripts/setup.sh to test the contest page in a browser.";
        m_contest = contestOf(24, 4, 4, 12);
        m_contest.pilots[5].name = QStringLiteral("Zo\u00eb M\u00fcller");
        // Each place timed by the pilot at the same place of the next heat.
        const ContestMatrix& matrix = m_contest.matrix;
        m_contest.timekeepers = ContestMatrix(matrix.rounds(), matrix.heats(), matrix.slotsPerHeat());
        for (int round = 1; round <= matrix.rounds(); ++round)
            for (int heat = 1; heat <= matrix.heats(); ++heat)
                for (int slot = 1; slot <= matrix.slotsPerHeat(); ++slot)
                    m_contest.timekeepers.set(round, heat, slot,
                                              matrix.at(round, heat % matrix.heats() + 1, slot));
        ContestPageInput input;
        input.info = {QStringLiteral("Spring Cup"), QStringLiteral("F3K"), QStringLiteral("Ann Lee"),
                      QStringLiteral("12.05.2026")};
        input.drawn = &m_contest;
        input.fingerprint = QStringLiteral("Rostrix V2 2.0.0 \u00b7 draw 1A2B-3C4D-5E6F");
        m_page = m_folder.filePath(QStringLiteral("cup.html"));
        QFile file(m_page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ContestPage::html(input));
    }

    QString url(const QString& fragment = {}) const {
        return QUrl::fromLocalFile(m_page).toString(QUrl::FullyEncoded) + fragment;
    }
    QString profile(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    GeneratedContest m_contest;
    QString m_page;
};

// The search is typed through the address (#pilot=...), which puts the text
// into the search box and fires its input event as typing does.
TEST_F(ContestPageBrowserTest, TheSearchShowsThatPilotsHeatsAndTheConsoleStaysQuiet) {
    const BrowserRun run = browse(url(QStringLiteral("#pilot=M%C3%BCller")),
                                  {QStringLiteral("--dump-dom")}, profile(QStringLiteral("search")));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(consoleLines(run.err), QStringList()) << run.err.toStdString();
    const QString day = run.out.section(QStringLiteral("id=\"pilot-day\""), 1).section(QStringLiteral("</section>"), 0, 0);
    ASSERT_TRUE(day.contains(QStringLiteral("Zo\u00eb M\u00fcller"))) << run.out.toStdString();
    EXPECT_TRUE(day.contains(QStringLiteral("Start No. 6")));
    // One row per round, each with the heat the draw gives him.
    const QRegularExpression row(QStringLiteral("<tr><td>(\\d+)</td><td>(\\d+)(st|nd|rd|th) heat</td>"));
    int rows = 0;
    for (auto match = row.globalMatch(day); match.hasNext(); ++rows) {
        const auto found = match.next();
        const int round = found.captured(1).toInt();
        EXPECT_EQ(found.captured(2).toInt(), m_contest.matrix.heatOf(round, 5)) << "round " << round;
        // His timekeeper in that heat, on the line a phone shows.
        const int heat = m_contest.matrix.heatOf(round, 5);
        for (int slot = 1; slot <= m_contest.matrix.slotsPerHeat(); ++slot) {
            if (m_contest.matrix.at(round, heat, slot) != 5)
                continue;
            EXPECT_TRUE(day.contains(QStringLiteral("Timekeeper: ") +
                                     m_contest.timekeeperAt(round, heat, slot)->name))
                << "round " << round;
        }
    }
    EXPECT_EQ(rows, 4);
    // Only that pilot: nobody else's day is shown.
    EXPECT_EQ(day.count(QStringLiteral("class=\"day\"")), 1);

    const BrowserRun none = browse(url(QStringLiteral("#pilot=Nobody")), {QStringLiteral("--dump-dom")},
                                   profile(QStringLiteral("none")));
    EXPECT_TRUE(none.out.contains(QStringLiteral("No pilot matches"))) << none.out.toStdString();
    EXPECT_EQ(consoleLines(none.err), QStringList());
}

// The console check itself: a page whose script logs an error and throws
// is caught, so a quiet console above means a quiet page.
TEST_F(ContestPageBrowserTest, AConsoleErrorIsSeen) {
    const QString bad = m_folder.filePath(QStringLiteral("bad.html"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><html><body><script>console.error('broken');"
               "notDefined();</script></body></html>");
    file.close();
    const BrowserRun run = browse(QUrl::fromLocalFile(bad).toString(), {QStringLiteral("--dump-dom")},
                                  profile(QStringLiteral("bad")));
    ASSERT_TRUE(run.finished);
    const QString said = consoleLines(run.err).join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("broken"))) << run.err.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("notDefined"))) << run.err.toStdString();
}

TEST_F(ContestPageBrowserTest, ScreenshotsOfAPhoneAndADesktop) {
    for (const auto& [width, height] : {std::pair{360, 740}, std::pair{1280, 800}}) {
        const QString shot = m_folder.filePath(QStringLiteral("page-%1x%2.png").arg(width).arg(height));
        const BrowserRun run =
            browse(url(QStringLiteral("#pilot=Zo%C3%AB")),
                   {QStringLiteral("--hide-scrollbars"), QStringLiteral("--screenshot=") + shot,
                    QStringLiteral("--window-size=%1,%2").arg(width).arg(height)},
                   profile(QStringLiteral("shot%1").arg(width)));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(consoleLines(run.err), QStringList()) << run.err.toStdString();
        QFile png(shot);
        ASSERT_TRUE(png.open(QIODevice::ReadOnly)) << run.err.toStdString();
        const QByteArray bytes = png.read(24);
        ASSERT_TRUE(bytes.startsWith("\x89PNG"));
        // The picture is the window's size (width and height in the IHDR chunk).
        const auto number = [&](int at) {
            return (static_cast<quint8>(bytes[at]) << 24) | (static_cast<quint8>(bytes[at + 1]) << 16) |
                   (static_cast<quint8>(bytes[at + 2]) << 8) | static_cast<quint8>(bytes[at + 3]);
        };
        EXPECT_EQ(number(16), width);
        EXPECT_EQ(number(20), height);
        // Kept for a look by hand when ROSTRIX_SCREENSHOTS names a folder.
        const QString keep = qEnvironmentVariable("ROSTRIX_SCREENSHOTS");
        if (!keep.isEmpty()) {
            const QString kept = QDir(keep).filePath(QFileInfo(shot).fileName());
            QFile::remove(kept);
            QFile::copy(shot, kept);
        }
    }
}

} // namespace
} // namespace rostrix::testing
