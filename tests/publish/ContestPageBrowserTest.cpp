#include "publish/ContestPage.h"

#include "paper/PaperFixtures.h"
#include "scoring/ScoreRounding.h"
#include "scoring/ScoredContest.h"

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

// Where the page's parts sit in the browser's layout, written by a probe
// script at the end of the page into the data-probe attribute of the page
// that frames it: the page's window width, its width, the standings
// table's right edge and whether its first round column is shown.
const char* const LayoutProbe =
    "<script>(function(){var t=document.querySelector('table.st');"
    "var round=t.querySelectorAll('th')[2];"
    "parent.document.body.setAttribute('data-probe',[innerWidth,"
    "document.documentElement.scrollWidth,Math.ceil(t.getBoundingClientRect().right),"
    "getComputedStyle(round).display].join(','));})();</script>";

// The page with the probe, in a frame of the given width: headless
// Chromium makes no window narrower than 500 pixels, a frame can be as
// narrow as a phone.
QByteArray framed(const QByteArray& page, int width) {
    QByteArray probed = page;
    probed.replace("</body>", QByteArray(LayoutProbe) + "</body>");
    probed.replace("&", "&amp;").replace("\"", "&quot;");
    return "<!DOCTYPE html><html><body style=\"margin:0\"><iframe style=\"border:0\" width=\"" +
           QByteArray::number(width) + "\" height=\"740\" srcdoc=\"" + probed +
           "\"></iframe></body></html>";
}

// Once there are results: the standings (provisional, with the missing
// result listed), the teams and the round scores are on the page; a phone
// shows rank, pilot, penalty and total without the page growing wider
// than the phone, a desktop every round; the pilot's day shows his scores.
TEST_F(ContestPageBrowserTest, TheStandingsReadOnAPhoneAndADesktop) {
    const QStringList zones{QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East")};
    for (int pilot = 0; pilot < m_contest.pilotCount(); ++pilot)
        m_contest.pilots[pilot].zone = zones[pilot % 3];
    // A name of 40 letters without a space must not widen the phone's table.
    m_contest.pilots[1].name = QStringLiteral("Wolfeschlegelsteinhausenbergerdorffvoral");
    ContestScores scores;
    scores.settings.teams = true;
    scores.settings.teamSize = 2;
    for (int round = 1; round <= 2; ++round)
        for (int pilot = 0; pilot < m_contest.pilotCount(); ++pilot)
            if (round == 1 || pilot != 7)
                scores.results[{round, pilot}] = RoundResult::points(300 + (pilot * 37 + round * 11) % 500);
    const QList<bool> withdrawn(m_contest.pilotCount(), false);
    const Standings standings = Standings::of(ScoredContest{m_contest, withdrawn, 2, scores});
    ASSERT_FALSE(standings.complete);
    ContestPageInput input;
    input.info.name = QStringLiteral("Spring Cup");
    input.drawn = &m_contest;
    input.standings = &standings;
    const QByteArray html = ContestPage::html(input);
    const auto written = [&](const QString& name, const QByteArray& bytes) {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    };
    const QString pageUrl = written(QStringLiteral("scored.html"), html);

    struct Width {
        int width;
        const char* roundColumn; // how the first round column shows
    };
    for (const Width& window : {Width{360, "none"}, Width{1280, "table-cell"}}) {
        const BrowserRun run = browse(
            written(QStringLiteral("framed%1.html").arg(window.width), framed(html, window.width)),
            {QStringLiteral("--dump-dom"), QStringLiteral("--hide-scrollbars"),
             QStringLiteral("--window-size=%1,800").arg(window.width + 40)},
            profile(QStringLiteral("scored%1").arg(window.width)));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(consoleLines(run.err), QStringList()) << run.err.toStdString();
        const QRegularExpressionMatch probe =
            QRegularExpression(QStringLiteral("data-probe=\"(\\d+),(\\d+),(\\d+),([a-z-]+)\""))
                .match(run.out);
        ASSERT_TRUE(probe.hasMatch()) << run.out.left(2000).toStdString();
        ASSERT_EQ(probe.captured(1).toInt(), window.width) << "the window is the phone's width";
        EXPECT_LE(probe.captured(2).toInt(), window.width) << "the page is no wider than the window";
        EXPECT_LE(probe.captured(3).toInt(), window.width) << "the standings fit without scrolling";
        EXPECT_EQ(probe.captured(4).toStdString(), window.roundColumn);
    }
    {
        const BrowserRun run = browse(pageUrl, {QStringLiteral("--dump-dom")}, profile(QStringLiteral("scored")));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(consoleLines(run.err), QStringList()) << run.err.toStdString();
        const QString part = run.out.section(QStringLiteral("id=\"standings\""), 1)
                                 .section(QStringLiteral("id=\"draw\""), 0, 0);
        EXPECT_TRUE(part.contains(QStringLiteral("Standings (provisional)")));
        EXPECT_TRUE(part.contains(QStringLiteral("1 result of the flown rounds is still missing")));
        // The standings' rows in rank order: the leader first, the pilot
        // without a result in round 2 further down with "?" for it.
        const QString table = part.section(QStringLiteral("<tbody>"), 1).section(QStringLiteral("</tbody>"), 0, 0);
        const QString leader = m_contest.pilots[standings.pilots.first().pilot].name;
        EXPECT_TRUE(table.startsWith(QStringLiteral("<tr><td>1</td><td class=\"t\">") + leader))
            << table.left(300).toStdString();
        EXPECT_TRUE(table.contains(m_contest.pilots[7].name + QStringLiteral("</td><td>")));
        const QString missing = part.section(QStringLiteral("Missing Results"), 1).section(QStringLiteral("</table>"), 0, 0);
        EXPECT_TRUE(missing.contains(QStringLiteral("<td>R2</td><td class=\"t\">") + m_contest.pilots[7].name))
            << missing.toStdString();
        EXPECT_TRUE(part.contains(QStringLiteral("Team Standings")));
        for (const QString& zone : zones)
            EXPECT_TRUE(part.contains(QStringLiteral("<td class=\"t\">") + zone + QStringLiteral("</td>"))) << zone.toStdString();
        EXPECT_EQ(part.count(QStringLiteral("<details")), 2) << "a table for each round with scores";
        EXPECT_TRUE(part.contains(QStringLiteral("<details class=\"round\" open=\"\"><summary>Round No. 2 Scores")));
    }

    // The pilot's day, found by name, has his round scores.
    const PilotStanding* first = standings.standingOf(0);
    ASSERT_NE(first, nullptr);
    const BrowserRun day = browse(pageUrl + QStringLiteral("#pilot=") + m_contest.pilots[0].name,
                                  {QStringLiteral("--dump-dom")}, profile(QStringLiteral("day")));
    EXPECT_EQ(consoleLines(day.err), QStringList()) << day.err.toStdString();
    const QString shown = day.out.section(QStringLiteral("id=\"pilot-day\""), 1).section(QStringLiteral("</section>"), 0, 0);
    EXPECT_TRUE(shown.contains(QStringLiteral("<th>Score</th>"))) << shown.toStdString();
    for (int round = 1; round <= 2; ++round)
        EXPECT_TRUE(shown.contains(QStringLiteral("<td class=\"n\">") +
                                   ScoreRounding::text(*first->scores[round - 1]) + QStringLiteral("</td>")))
            << "round " << round;

    // Pictures of the scored page, kept for a look when asked.
    const QString keep = qEnvironmentVariable("ROSTRIX_SCREENSHOTS");
    for (const auto& [width, height] : {std::pair{360, 740}, std::pair{1280, 800}}) {
        const QString shot = m_folder.filePath(QStringLiteral("scored-%1x%2.png").arg(width).arg(height));
        const BrowserRun run = browse(pageUrl, {QStringLiteral("--hide-scrollbars"), QStringLiteral("--screenshot=") + shot,
                                       QStringLiteral("--window-size=%1,%2").arg(width).arg(height)},
                                      profile(QStringLiteral("scoredshot%1").arg(width)));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(consoleLines(run.err), QStringList()) << run.err.toStdString();
        ASSERT_TRUE(QFile::exists(shot)) << run.err.toStdString();
        if (!keep.isEmpty()) {
            const QString kept = QDir(keep).filePath(QFileInfo(shot).fileName());
            QFile::remove(kept);
            QFile::copy(shot, kept);
        }
    }
}

} // namespace
} // namespace rostrix::testing
