#include "excel/ExcelExporter.h"

#include "core/MessageLog.h"
#include "core/WriteErrors.h"
#include "excel/ExcelTestSupport.h"
#include "excel/ExportFileName.h"
#include "excel/WorkbookTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

const QString Advice = QStringLiteral(
    "\r\n\r\nIf the file is open in Excel, close MS Excel and regenerate the Excel file by\r\n"
    "clicking the MS Excel button on the main window.");

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct ExportRun {
    RecordingMessageBoxes messages;
    MessageLog log;
    QList<ExportProgress> progress;

    ExportResult run(const GeneratedContest& contest, const ExportChoices& choices,
                     const QString& programFolder, const QString& fileName) {
        log.setInfoText(QStringLiteral("earlier text"));
        ExcelExporter exporter(messages, log);
        exporter.setProgressCallback([this](const ExportProgress& p) { progress.append(p); });
        return exporter.exportWorkbook(contest, springCup(), choices, programFolder, fileName);
    }

    void expectFailureBox(const QString& status) const {
        ASSERT_EQ(messages.requests.size(), 1);
        const MessageRequest& box = messages.requests.first();
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_TRUE(box.systemModal);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_EQ(box.title, "Rostrix V2");
        EXPECT_EQ(log.status(), status);
        EXPECT_EQ(log.infoText(), "earlier text") << "nothing logged on failure";
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_EQ(progress.last().overallPercent, 100);
    }
};

} // namespace

TEST(ExportFileNameTest, FolderSeparatorNameDashClass) {
    const struct {
        QString folder;
        QString expected;
    } cases[] = {
        {"/home/cd/Contest", "/home/cd/Contest/Spring Cup-F3K.xlsx"},
        {"/home/cd/Contest/", "/home/cd/Contest/Spring Cup-F3K.xlsx"},
        {"C:\\Contest\\", "C:\\Contest\\Spring Cup-F3K.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName::make(c.folder, springCup()), c.expected);
}

TEST(ExcelExporterTest, NoSheetChosenShowsTheMessageOnly) {
    QTemporaryDir folder;
    ExportChoices choices;
    choices.roundSheets = choices.allRoundsSheet = choices.scoreSheet = choices.heatSheet = false;
    ExportRun run;
    const QString file = folder.filePath(QStringLiteral("out.xlsx"));
    const ExportResult result =
        run.run(rotatingContest(4, 2, 2, 2), choices, sourceResources(), file);

    EXPECT_EQ(result.outcome, ExportResult::Outcome::NoSheetChosen);
    ASSERT_EQ(run.messages.requests.size(), 1);
    EXPECT_EQ(run.messages.requests.first(),
              (MessageRequest{
                  "All of the MS Excel Sheet options are disabled. Go to the "
                  "Configuration screen (F3) and select at least one sheet option to use "
                  "this feature.",
                  "Rostrix V2", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok, false}));
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
    EXPECT_EQ(run.log.infoText(), "earlier text");
    EXPECT_TRUE(run.log.statusHistory().isEmpty());
    EXPECT_TRUE(run.progress.isEmpty());
}

TEST(ExcelExporterTest, SavedWorkbookIsLoggedAndReplacesAnOlderFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Spring Cup-F3K.xlsx"));
    ASSERT_TRUE(writeFile(file, "old workbook"));
    for (const bool show : {true, false}) {
        ExportChoices choices;
        choices.showWorkbook = show;
        ExportRun run;
        const ExportResult result =
            run.run(rotatingContest(6, 2, 2, 3), choices, sourceResources(), file);

        EXPECT_EQ(result.outcome, ExportResult::Outcome::Saved);
        EXPECT_EQ(result.openSavedFile, show);
        EXPECT_EQ(result.fileName, file);
        EXPECT_TRUE(run.messages.requests.isEmpty());
        const QString saved = QStringLiteral("Excel File created. Saved as: ") + file;
        EXPECT_EQ(run.log.infoText(), QStringLiteral("earlier text\r\n\r\n") + saved);
        EXPECT_EQ(run.log.status(), saved);
        EXPECT_EQ(run.progress.last().overallPercent, 100);
        EXPECT_TRUE(fileBytes(file).startsWith("PK")) << "a zip container, not the old text";
        EXPECT_EQ(filesIn(folder.path()), QStringList{"Spring Cup-F3K.xlsx"});
    }
}

TEST(ExcelExporterTest, MissingTemplateFailsWithItsTextAndWritesNothing) {
    QTemporaryDir programFolder;
    QTemporaryDir outFolder;
    ExportRun run;
    const QString file = outFolder.filePath(QStringLiteral("out.xlsx"));
    const ExportResult result =
        run.run(rotatingContest(4, 2, 2, 2), ExportChoices(), programFolder.path(), file);

    const QString status = QStringLiteral("Export2Excel() Error #  53 File not found: ") +
                           programFolder.filePath(QStringLiteral("rx2-template.txt"));
    EXPECT_EQ(result.outcome, ExportResult::Outcome::Failed);
    EXPECT_FALSE(result.openSavedFile);
    run.expectFailureBox(status);
    EXPECT_EQ(run.messages.requests.first().text, status);
    EXPECT_TRUE(filesIn(outFolder.path()).isEmpty());
}

TEST(ExcelExporterTest, UnwritableTargetsSayWhyWithoutTheAdviceToCloseExcel) {
    QTemporaryDir folder;
    const QString plainFile = folder.filePath(QStringLiteral("plain"));
    QFile(plainFile).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const struct {
        QString file;
        FileError cause;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing/out.xlsx")), WriteErrors::folderMissing()},
        {plainFile + QStringLiteral("/out.xlsx"), WriteErrors::folderMissing()},
        {folder.filePath(QStringLiteral("sub")), WriteErrors::notRegularFile()},
        // The kernel's process folder takes no files, not even the super-user's.
        {QStringLiteral("/proc/out.xlsx"), WriteErrors::permissionDenied()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ExportRun run;
        const ExportResult result =
            run.run(rotatingContest(4, 2, 2, 2), ExportChoices(), sourceResources(), c.file);
        const QString status = QStringLiteral("Export2Excel() Error #  %1 Cannot save %2: %3")
                                   .arg(c.cause.number)
                                   .arg(c.file, c.cause.description);
        EXPECT_EQ(result.outcome, ExportResult::Outcome::Failed);
        run.expectFailureBox(status);
        EXPECT_EQ(run.messages.requests.first().text, status);
    }
    EXPECT_EQ(filesIn(folder.path()), QStringList{"plain"});
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/out.xlsx")));
}

TEST(ExcelExporterTest, AWorkbookHeldOpenBySpreadsheetProgramGetsTheAdvice) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cup.xlsx"));
    ASSERT_TRUE(writeFile(file, "old workbook"));
    const QString locks[] = {QStringLiteral(".~lock.cup.xlsx#"), QStringLiteral("~$cup.xlsx"),
                             QStringLiteral("~$p.xlsx")};
    for (const QString& lock : locks) {
        SCOPED_TRACE(lock.toStdString());
        ASSERT_TRUE(writeFile(folder.filePath(lock), "held"));
        ExportRun run;
        run.run(rotatingContest(4, 2, 2, 2), ExportChoices(), sourceResources(), file);
        const QString status =
            QStringLiteral("Export2Excel() Error #  1004 Cannot save %1: the file is open in "
                           "another program.")
                .arg(file);
        run.expectFailureBox(status);
        EXPECT_EQ(run.messages.requests.first().text, status + Advice);
        EXPECT_EQ(fileBytes(file), "old workbook");
        QFile::remove(folder.filePath(lock));
    }
}

TEST(ExcelExporterTest, FailureWhileWritingKeepsTheOlderFile) {
    // A cell text beyond the spreadsheet's 32767 characters fails the write
    // after the temporary file was started.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(writeFile(file, "old workbook"));
    GeneratedContest contest = rotatingContest(4, 2, 2, 2);
    contest.pilots[0].name = QString(40000, QLatin1Char('x'));
    ExportRun run;
    const ExportResult result = run.run(contest, ExportChoices(), sourceResources(), file);

    EXPECT_EQ(result.outcome, ExportResult::Outcome::Failed);
    ASSERT_EQ(run.messages.requests.size(), 1);
    EXPECT_TRUE(run.log.status().startsWith(
        QStringLiteral("Export2Excel() Error #  1004 Cannot save %1: ").arg(file)));
    EXPECT_EQ(run.messages.requests.first().text, run.log.status());
    EXPECT_EQ(fileBytes(file), "old workbook");
    EXPECT_EQ(filesIn(folder.path()), QStringList{"out.xlsx"});
}
