/*
 * Tests that generate refuses output targets it cannot safely write. Each refusal is checked for
 * exit status 2, a cause-specific message on stderr, and the spreadsheet advice only when a
 * workbook is held open. Before and after each run, expectRefused snapshots every watched folder
 * with filesUnder and requires the contents to be unchanged. SmallDisk provides a full disk for
 * checking that failed writes keep old files, and for pointing the temporary-folder variables at a
 * full place while a workbook must still come out whole. The SmallDisk tests skip when no such
 * disk can be set up.
 */
#include "cli/CliTestSupport.h"
#include "core/SmallDisk.h"
#include "excel/XlsxPackageCheck.h"

#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Substring whose presence or absence is checked against WriteCase::advice.
const QString Advice = QStringLiteral("close MS Excel");

struct WriteCase {
    const char* option; // --save-matrix, --worksheet or --xlsx
    QString target;
    QString message; // what the error output must hold
    bool advice = false; // whether it tells to close the spreadsheet program
};

// Runs each case and checks the exit status, the message, the advice and
// that nothing under the watched folders changed.
void expectRefused(const CliSandbox& sandbox, const QString& roster, const QList<WriteCase>& cases,
                   const QStringList& watched) {
    // Each case takes its own snapshot, so an earlier case's files never mask a change.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.target.toStdString());
        QList<QMap<QString, QByteArray>> before;
        for (const QString& folder : watched)
            before.append(filesUnder(folder));
        // Only the roster and one output option are passed, so any file change comes from that
        // target.
        const CliRun run = sandbox.run({QStringLiteral("generate"), roster,
                                        QString::fromLatin1(c.option), c.target});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Comparing booleans requires the advice to appear exactly when the case expects it, never
        // otherwise.
        EXPECT_EQ(run.err.contains(Advice), c.advice) << run.err.toStdString();
        // Snapshots are compared by index with the watched folder they came from.
        for (qsizetype i = 0; i < watched.size(); ++i)
            EXPECT_EQ(filesUnder(watched[i]), before[i]);
    }
}

} // namespace

TEST(WriteFailureTest, UnsafeTargetsAreRefusedWithTheirCauseAndNothingChanges) {
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    QDir(sandbox.path(QString())).mkdir(QStringLiteral("folder"));
    const QString readOnly = sandbox.write(QStringLiteral("locked.txt"), "old matrix");
    // No write bit is left, so writing to the file must be refused as read-only.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QString fifo = sandbox.path(QStringLiteral("pipe"));
    // Creates a named pipe with mode 0600, a target that is not a plain file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString rosterLink = sandbox.path(QStringLiteral("link.txt"));
    // A symbolic link to the roster must still be recognised as the roster.
    ASSERT_TRUE(QFile::link(roster, rosterLink));
    const QString heldBook = sandbox.write(QStringLiteral("held.xlsx"), "old workbook");
    // A lock file of the form .~lock.<name># beside held.xlsx marks the workbook as held open.
    sandbox.write(QStringLiteral(".~lock.held.xlsx#"), "someone,host");
    // 300 characters plus ".txt" exceeds the 255-byte name limit of common file systems.
    const QString longName = sandbox.path(QString(300, QLatin1Char('m')) + QStringLiteral(".txt"));
    // The missing folder is never created, so the path has no parent.
    const QString missing = sandbox.path(QStringLiteral("missing/out"));

    const QString notPlain = QStringLiteral("not a plain file");
    const QString noFolder = QStringLiteral("Path not found: the folder does not exist");
    const QString tooLong = QStringLiteral("too long");
    const QString inUse = QStringLiteral("pilot file in use");
    const QString readOnlyText = QStringLiteral("the file is read-only");
    const QList<WriteCase> cases = {
        {"--save-matrix", sandbox.path(QStringLiteral("folder")), notPlain},
        {"--save-matrix", QStringLiteral("/dev/null"), notPlain},
        {"--save-matrix", fifo, notPlain},
        {"--save-matrix", missing + QStringLiteral(".txt"), noFolder},
        {"--save-matrix", longName, tooLong},
        {"--save-matrix", roster, inUse},
        {"--save-matrix", rosterLink, inUse},
        {"--save-matrix", readOnly, readOnlyText},
        {"--worksheet", QStringLiteral("/dev/null"), notPlain},
        {"--worksheet", missing + QStringLiteral(".xls"), noFolder},
        {"--worksheet", roster, inUse},
        {"--worksheet", readOnly, readOnlyText},
        {"--xlsx", sandbox.path(QStringLiteral("folder")), notPlain},
        {"--xlsx", missing + QStringLiteral(".xlsx"), noFolder},
        {"--xlsx", longName, tooLong},
        {"--xlsx", roster, inUse},
        {"--xlsx", readOnly, readOnlyText},
        // Only a workbook a spreadsheet program holds open gets the advice.
        {"--xlsx", heldBook, QStringLiteral("the file is open in another program"), true},
    };
    // Watching the whole sandbox covers the roster, the link, the locked file and the held
    // workbook.
    expectRefused(sandbox, roster, cases, {sandbox.path(QString())});
    // After all the runs, /dev/null must still be a character device, not replaced by a file.
    struct stat null {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(WriteFailureTest, AFullDiskKeepsEveryOldFile) {
    SmallDisk disk;
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason().toStdString();
    CliSandbox sandbox;
    const QString roster = sixPilotRoster(sandbox);
    // Puts old content on the small disk before it is filled and returns the path.
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile file(disk.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return disk.path(name);
    };
    const QString matrix = put(QStringLiteral("cup-Matrix.txt"), "old matrix");
    put(QStringLiteral("cup-Heat Card.txt"), "old heat cards");
    const QString sheet = put(QStringLiteral("cup.xls"), "old worksheet");
    const QString book = put(QStringLiteral("cup.xlsx"), "old workbook");
    // Filling after the old files exist leaves no room for any rewrite.
    disk.fill();
    const QString full = QStringLiteral("Disk full: the file was not saved");
    // Both existing targets and the new new.xlsx must be refused with the disk-full message,
    // leaving the disk's files unchanged.
    expectRefused(sandbox, roster,
                  {{"--save-matrix", matrix, full},
                   {"--worksheet", sheet, full},
                   {"--xlsx", book, full},
                   {"--xlsx", disk.path(QStringLiteral("new.xlsx")), full}},
                  {disk.path(QString())});
}

// The workbook's parts are built in temporary files; a full system
// temporary folder once emptied every part while the run said "saved".
TEST(WriteFailureTest, AFullTemporaryFolderStillGivesAWholeWorkbook) {
    SmallDisk disk;
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason().toStdString();
    // The disk is filled first, so the temporary folder has no room at all.
    disk.fill();
    CliSandbox sandbox;
    const QString book = sandbox.write(QStringLiteral("cup.xlsx"), "old workbook");
    const QString full = disk.path(QString());
    // TMPDIR, TMP and TEMP all point at the full disk, covering the temporary-folder variable
    // names used on different platforms.
    const CliRun run = sandbox.run(
        {QStringLiteral("generate"), sixPilotRoster(sandbox), QStringLiteral("--xlsx"), book},
        {{QStringLiteral("TMPDIR"), full}, {QStringLiteral("TMP"), full},
         {QStringLiteral("TEMP"), full}});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Workbook saved to"))) << run.out.toStdString();
    // problemIn returning nullopt means the saved workbook package is complete.
    EXPECT_EQ(XlsxPackageCheck::problemIn(book), std::nullopt);
}
