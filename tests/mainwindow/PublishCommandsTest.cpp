#include "FakeFileServices.h"
#include "paper/PaperFixtures.h"
#include "contest/ContestFile.h"
#include "publish/DrawCsv.h"

#include <QDir>
#include <QRegularExpression>

namespace rostrix::testing {
namespace {

class PublishCommandsTest : public CommandsForm {
protected:
    void loadAndGenerate() {
        writeConfiguration({QStringLiteral("A01")});
        load();
        setContest(QStringLiteral("Spring Cup"), QStringLiteral("F3A"), QStringLiteral("Ann Lee"),
                   QStringLiteral("12.05.2006"));
        generate();
    }
};

TEST_F(PublishCommandsTest, BeforeAGenerationThereIsNothingToExport) {
    writeConfiguration({QStringLiteral("A01")});
    load();
    for (const char* item : {"mnuFileExportPage", "mnuFileExportCsv", "mnuFileExportMeetingsCsv"})
        EXPECT_TRUE(commands->runMenuItem(QString::fromLatin1(item)));
    EXPECT_EQ(fakes.messageBoxes.requests.size(), 3);
    EXPECT_TRUE(dialogs.requests.isEmpty());
}

// Each export asks for a file named after the contest and writes the
// window's draw there: the page under the draw's fingerprint (the one the
// printouts carry), the CSV that reads back as the same draw.
TEST_F(PublishCommandsTest, TheExportsWriteTheWindowsDrawToTheChosenFiles) {
    loadAndGenerate();
    dialogs.answers = {path(QStringLiteral("cup.html")), path(QStringLiteral("cup.csv"))};
    commands->runMenuItem(QStringLiteral("mnuFileExportPage"));
    EXPECT_EQ(state().statusLine,
              PublishCommands::savedStatus(QStringLiteral("Contest page"), path(QStringLiteral("cup.html"))));
    commands->runMenuItem(QStringLiteral("mnuFileExportCsv"));
    EXPECT_EQ(state().statusLine,
              PublishCommands::savedStatus(QStringLiteral("Draw CSV"), path(QStringLiteral("cup.csv"))));
    ASSERT_EQ(dialogs.requests.size(), 2);
    const struct {
        FileDialogRequest request;
        const char* name;
        const char* filter;
    } asked[] = {{dialogs.requests[0], "Spring Cup.html", "Web pages (*.html)|*.html"},
                 {dialogs.requests[1], "Spring Cup.csv", "CSV files (*.csv)|*.csv"}};
    for (const auto& a : asked) {
        EXPECT_EQ(a.request.mode, FileDialogRequest::Mode::Save);
        EXPECT_EQ(a.request.proposedName, QString::fromUtf8(a.name));
        EXPECT_EQ(a.request.filter, QString::fromLatin1(a.filter));
        EXPECT_TRUE(a.request.overwritePrompt);
    }

    const QString page = QString::fromUtf8(readFile(QStringLiteral("cup.html")));
    const QString fingerprint = commands->publish().fingerprint();
    EXPECT_TRUE(fingerprint.startsWith(QStringLiteral("Rostrix V2 "))) << fingerprint.toStdString();
    EXPECT_TRUE(page.contains(fingerprint));
    EXPECT_TRUE(page.contains(QStringLiteral("Spring Cup")));
    EXPECT_EQ(commands->paper().source().fingerprint, fingerprint) << "the printouts carry it too";

    const DrawCsvImport read = DrawCsv::read(readFile(QStringLiteral("cup.csv")), FrequencyRule());
    ASSERT_TRUE(read.ok()) << read.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read.drawn.pilots, document().drawn().pilots);
    EXPECT_EQ(read.drawn.matrix, document().drawn().matrix);
}

// A contest opened with results: the page shows its standings and round
// scores, the CSV each place's result, and the CSV still reads back as the
// draw. Without results both are the draw's alone.
TEST_F(PublishCommandsTest, TheExportsOfAContestWithResultsCarryTheStandings) {
    loadAndGenerate();
    EXPECT_FALSE(commands->publish().pageBytes().contains("id=\"standings\""));
    EXPECT_FALSE(commands->publish().csvBytes().contains(",score\r\n"));
    Contest scored = model->document().contestToSave();
    for (int pilot = 0; pilot < scored.drawn.pilotCount(); ++pilot)
        scored.scores.results[{1, pilot}] = RoundResult::points(100 + 10 * pilot);
    ASSERT_EQ(ContestFile::save(path(QStringLiteral("scored.rxc")), scored), std::nullopt);
    // The generated draw is not kept.
    fakes.messageBoxes.answers = {MessageAnswer::No};
    dialogs.answers = {path(QStringLiteral("scored.rxc"))};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileOpenContest")));
    ASSERT_EQ(document().drawn(), scored.drawn) << state().statusLine.toStdString();

    const QString page = QString::fromUtf8(commands->publish().pageBytes());
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"standings\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<summary>Round No. 1 Scores</summary>")));
    const QByteArray csv = commands->publish().csvBytes();
    EXPECT_TRUE(csv.startsWith(DrawCsv::columns(document().drawn().hasTimekeepers(), true)
                                   .join(QLatin1Char(','))
                                   .toUtf8()));
    // The last pilot has the best raw score of the first round: 1000 in his heat.
    const QString best = document().drawn().pilots.last().name;
    EXPECT_TRUE(QString::fromUtf8(csv).contains(QRegularExpression(
        QStringLiteral("\\r\\n1,\\d+,\\d+,\\d+,%1,[^\\r]*,1000\\.0\\r\\n").arg(QRegularExpression::escape(best)))))
        << csv.toStdString();
    const DrawCsvImport read = DrawCsv::read(csv, FrequencyRule());
    ASSERT_TRUE(read.ok()) << read.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read.drawn.matrix, document().drawn().matrix);
}

// File > Export Meetings CSV… asks for a file in the roster's folder, named
// after the contest beside its draw CSV, and writes the Meetings tab's table
// there: a heading row of the pilots, then each pilot with the rounds he
// shares a heat with each other pilot (his own place empty), as the draw
// in the window has them; the status line says where it went.
TEST_F(PublishCommandsTest, TheMeetingsCsvWritesHowOftenEachPairMeetsFromTheRostersFolder) {
    loadAndGenerate();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("club")));
    state().rosterFile = path(QStringLiteral("club/pilots.rx2"));
    const QString file = path(QStringLiteral("club/cup meetings.csv"));
    dialogs.answers = {file};
    ASSERT_TRUE(commands->runMenuItem(QStringLiteral("mnuFileExportMeetingsCsv")));
    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest& asked = dialogs.requests[0];
    EXPECT_EQ(asked.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(asked.proposedName, QStringLiteral("Spring Cup Meetings.csv"));
    EXPECT_EQ(asked.filter, QStringLiteral("CSV files (*.csv)|*.csv"));
    EXPECT_EQ(QDir(asked.initialFolder), QDir(path(QStringLiteral("club"))));
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(state().statusLine, PublishCommands::savedStatus(QStringLiteral("Meetings CSV"), file));

    const GeneratedContest& drawn = document().drawn();
    const int pilots = static_cast<int>(drawn.pilots.size());
    const QStringList lines =
        QString::fromUtf8(readFile(QStringLiteral("club/cup meetings.csv"))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), pilots + 2) << "a heading, a line per pilot, the last line's end";
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0].split(QLatin1Char(',')).first(), QStringLiteral("Pilot"));
    // The rounds each two pilots share a heat, counted from the matrix.
    const ContestMatrix& matrix = drawn.matrix;
    std::vector<std::vector<int>> met(static_cast<std::size_t>(pilots),
                                      std::vector<int>(static_cast<std::size_t>(pilots), 0));
    for (int round = 1; round <= matrix.rounds(); ++round)
        for (int heat = 1; heat <= matrix.heats(); ++heat)
            for (int a = 1; a <= matrix.slotsPerHeat(); ++a)
                for (int b = 1; b <= matrix.slotsPerHeat(); ++b) {
                    const qint16 first = matrix.at(round, heat, a);
                    const qint16 second = matrix.at(round, heat, b);
                    if (a != b && first >= 0 && second >= 0 && first < pilots && second < pilots)
                        ++met[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)];
                }
    int meetings = 0;
    for (int row = 0; row < pilots; ++row) {
        const QStringList fields = lines[row + 1].split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), pilots + 1) << row;
        EXPECT_EQ(fields[0], drawn.pilots[row].name);
        for (int column = 0; column < pilots; ++column) {
            const QString& cell = fields[column + 1];
            if (row == column) {
                EXPECT_TRUE(cell.isEmpty());
                continue;
            }
            EXPECT_EQ(cell.toInt(), met[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
                << row << "," << column;
            meetings += cell.toInt();
        }
    }
    EXPECT_GT(meetings, 0);
}

TEST_F(PublishCommandsTest, ACancelledChooserWritesNothingAndAFailedWriteSaysWhy) {
    loadAndGenerate();
    const QString before = state().statusLine;
    commands->runMenuItem(QStringLiteral("mnuFileExportPage"));
    EXPECT_EQ(state().statusLine, before);
    EXPECT_EQ(dialogs.requests.size(), 1);
    dialogs.answers = {path(QStringLiteral("missing/cup.csv"))};
    commands->runMenuItem(QStringLiteral("mnuFileExportCsv"));
    EXPECT_TRUE(state().statusLine.startsWith(QStringLiteral("Export() Error # ")))
        << state().statusLine.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing/cup.csv"))));
}

} // namespace
} // namespace rostrix::testing
