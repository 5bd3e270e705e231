#include "core/PosixFileSystemCalls.h"
#include "core/RosterInUse.h"
#include "core/SafeFileWriter.h"
#include "core/SaveLeftovers.h"
#include "core/TextFile.h"
#include "core/SmallDisk.h"
#include "core/WriteErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rostrix;
using rostrix::testing::SmallDisk;

namespace {

enum class Step { MakeTemporary, Write, SetMode, Sync, Close, Rename, OpenForWriting };

// The system's calls, with one step made to fail with a given error number,
// or every write taking only a few bytes at a time.
class FaultyCalls : public PosixFileSystemCalls {
public:
    std::optional<Step> failing;
    int errorNumber = EIO;
    std::size_t writeLimit = 0; // 0: no limit

    int makeTemporary(QByteArray& pathTemplate, int& descriptor) override {
        return fails(Step::MakeTemporary) ? errorNumber
                                          : PosixFileSystemCalls::makeTemporary(pathTemplate, descriptor);
    }
    int openForWriting(const QByteArray& path, int& descriptor) override {
        return fails(Step::OpenForWriting) ? errorNumber
                                           : PosixFileSystemCalls::openForWriting(path, descriptor);
    }
    int writeSome(int descriptor, const char* data, std::size_t size, std::size_t& written) override {
        if (fails(Step::Write))
            return errorNumber;
        return PosixFileSystemCalls::writeSome(descriptor, data, writeLimit ? std::min(size, writeLimit) : size,
                                               written);
    }
    int setMode(int descriptor, mode_t mode) override {
        return fails(Step::SetMode) ? errorNumber : PosixFileSystemCalls::setMode(descriptor, mode);
    }
    int sync(int descriptor) override {
        return fails(Step::Sync) ? errorNumber : PosixFileSystemCalls::sync(descriptor);
    }
    int close(int descriptor) override {
        // The descriptor is released even when close reports a failure.
        const int closed = PosixFileSystemCalls::close(descriptor);
        return fails(Step::Close) ? errorNumber : closed;
    }
    int rename(const QByteArray& from, const QByteArray& to) override {
        return fails(Step::Rename) ? errorNumber : PosixFileSystemCalls::rename(from, to);
    }

private:
    bool fails(Step step) const { return failing == step; }
};

class SafeFileWriterTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

    static QByteArray bytesOf(const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("<unreadable>");
    }
    static void put(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static mode_t modeOf(const QString& file) {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return info.st_mode & 07777;
    }
    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot,
                                        QDir::Name);
    }

    QTemporaryDir m_dir;
};

TEST_F(SafeFileWriterTest, ReplacesAFileWholeAndLeavesNothingBeside) {
    const QString file = path(QStringLiteral("roster.rx2"));
    put(file, QByteArray(5000, 'o'));
    EXPECT_EQ(SafeFileWriter().write(file, "new"), std::nullopt);
    EXPECT_EQ(bytesOf(file), "new");
    EXPECT_EQ(entries(), QStringList{"roster.rx2"});

    const QString fresh = path(QStringLiteral("fresh.txt"));
    EXPECT_EQ(SafeFileWriter().write(fresh, QByteArray()), std::nullopt);
    EXPECT_TRUE(QFileInfo(fresh).isFile());
    EXPECT_EQ(QFileInfo(fresh).size(), 0);
}

TEST_F(SafeFileWriterTest, AFailureAtAnyStepKeepsTheOldFileAndRemovesTheTemporary) {
    struct Case {
        Step step;
        int errorNumber;
        FileError expected;
    };
    const Case cases[] = {
        {Step::MakeTemporary, ENOSPC, WriteErrors::diskFull()},
        {Step::MakeTemporary, EACCES, WriteErrors::permissionDenied()},
        {Step::MakeTemporary, EROFS, WriteErrors::readOnlyDrive()},
        {Step::Write, ENOSPC, WriteErrors::diskFull()},
        {Step::Write, EDQUOT, WriteErrors::diskFull()},
        {Step::Write, EIO, WriteErrors::deviceError(EIO)},
        {Step::SetMode, EPERM, WriteErrors::permissionDenied()},
        {Step::Sync, EIO, WriteErrors::deviceError(EIO)},
        {Step::Sync, ENOSPC, WriteErrors::diskFull()},
        {Step::Close, ENOSPC, WriteErrors::diskFull()},
        {Step::Rename, EXDEV, WriteErrors::deviceError(EXDEV)},
        {Step::Rename, ENOSPC, WriteErrors::diskFull()},
    };
    const QString file = path(QStringLiteral("cup.rx2"));
    const QByteArray old(3000, 'o');
    put(file, old);
    for (const Case& failure : cases) {
        SCOPED_TRACE(static_cast<int>(failure.step));
        SCOPED_TRACE(failure.errorNumber);
        FaultyCalls calls;
        calls.failing = failure.step;
        calls.errorNumber = failure.errorNumber;
        EXPECT_EQ(SafeFileWriter(calls).write(file, QByteArray(9000, 'n')), failure.expected);
        EXPECT_EQ(bytesOf(file), old);
        EXPECT_EQ(entries(), QStringList{"cup.rx2"});
    }
    // The messages tell the causes apart.
    EXPECT_NE(WriteErrors::diskFull(), WriteErrors::deviceError(EIO));
    EXPECT_TRUE(WriteErrors::diskFull().description.startsWith(QStringLiteral("Disk full")));
}

TEST_F(SafeFileWriterTest, ShortWritesAreContinuedUntilEveryByteIsWritten) {
    const QString file = path(QStringLiteral("matrix.txt"));
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += QByteArray::number(i) + ' ';
    FaultyCalls calls;
    calls.writeLimit = 7;
    EXPECT_EQ(SafeFileWriter(calls).write(file, bytes), std::nullopt);
    EXPECT_EQ(bytesOf(file), bytes);
}

TEST_F(SafeFileWriterTest, TargetsThatAreNoPlainWritableFileAreRefusedAndUntouched) {
    QDir(folder()).mkdir(QStringLiteral("folder"));
    const QString fifo = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString readOnly = path(QStringLiteral("locked.txt"));
    put(readOnly, "kept");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QString tooLong = path(QString(300, QLatin1Char('n')));
    struct Case {
        QString target;
        FileError expected;
    };
    const Case cases[] = {
        {path(QStringLiteral("folder")), WriteErrors::notRegularFile()},
        {fifo, WriteErrors::notRegularFile()},
        {QStringLiteral("/dev/null"), WriteErrors::notRegularFile()},
        {path(QStringLiteral("missing/out.txt")), WriteErrors::folderMissing()},
        {readOnly + QStringLiteral("/out.txt"), WriteErrors::folderMissing()},
        {tooLong, WriteErrors::nameTooLong()},
        {readOnly, WriteErrors::readOnlyFile()},
        {QString(), FileError::badFileName()},
    };
    const QStringList before = entries();
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.target.toStdString());
        EXPECT_EQ(SafeFileWriter().write(refused.target, "new"), refused.expected);
        EXPECT_EQ(SafeFileWriter().checkTarget(refused.target), refused.expected);
    }
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(bytesOf(readOnly), "kept");
    struct stat null {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST_F(SafeFileWriterTest, TheRosterInUseIsReplacedOnlyByTheRosterSave) {
    const QString roster = path(QStringLiteral("cup.rx2"));
    put(roster, "roster");
    const QString otherName = path(QStringLiteral("link.rx2"));
    ASSERT_TRUE(QFile::link(roster, otherName));
    const RosterInUse::Scope inUse(roster);
    EXPECT_EQ(SafeFileWriter().write(roster, "matrix"), WriteErrors::rosterInUse());
    EXPECT_EQ(SafeFileWriter().write(otherName, "matrix"), WriteErrors::rosterInUse());
    EXPECT_EQ(bytesOf(roster), "roster");
    EXPECT_EQ(SafeFileWriter().write(roster, "saved", SafeFileWriter::Target::Roster), std::nullopt);
    EXPECT_EQ(bytesOf(roster), "saved");
    EXPECT_EQ(SafeFileWriter().write(path(QStringLiteral("other.txt")), "matrix"), std::nullopt);
}

TEST_F(SafeFileWriterTest, ALinkStaysALinkAndItsFileIsReplaced) {
    QDir(folder()).mkdir(QStringLiteral("real"));
    const QString real = path(QStringLiteral("real/book.xlsx"));
    put(real, "old");
    const QString link = path(QStringLiteral("book.xlsx"));
    ASSERT_EQ(::symlink("real/book.xlsx", QFile::encodeName(link).constData()), 0);
    EXPECT_EQ(SafeFileWriter().write(link, "new"), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(real), "new");
    EXPECT_EQ(QDir(path(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"book.xlsx"});

    // A link to no file yet makes the file it names; a loop is refused.
    const QString dangling = path(QStringLiteral("dangling"));
    ASSERT_EQ(::symlink("real/made.txt", QFile::encodeName(dangling).constData()), 0);
    EXPECT_EQ(SafeFileWriter().write(dangling, "made"), std::nullopt);
    EXPECT_EQ(bytesOf(path(QStringLiteral("real/made.txt"))), "made");
    const QString loop = path(QStringLiteral("loop"));
    ASSERT_EQ(::symlink("loop", QFile::encodeName(loop).constData()), 0);
    EXPECT_EQ(SafeFileWriter().write(loop, "x"), WriteErrors::tooManyLinks());
}

TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheMask) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0664}}) {
        const QString file = path(QStringLiteral("kept.txt"));
        put(file, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        EXPECT_EQ(SafeFileWriter().write(file, "new"), std::nullopt);
        EXPECT_EQ(modeOf(file), mode);
    }
    const mode_t mask = ::umask(027);
    const QString fresh = path(QStringLiteral("fresh.txt"));
    EXPECT_EQ(SafeFileWriter().write(fresh, "new"), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(modeOf(fresh), mode_t{0640});
}

TEST_F(SafeFileWriterTest, AProducerWritesTheTemporaryFileByName) {
    const QString file = path(QStringLiteral("book.xlsx"));
    put(file, "old");
    const auto produce = [](const QString& temporary) -> std::optional<FileError> {
        QFile out(temporary);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return FileError::deviceIoError();
        out.write("workbook");
        return std::nullopt;
    };
    EXPECT_EQ(SafeFileWriter().writeWith(file, produce), std::nullopt);
    EXPECT_EQ(bytesOf(file), "workbook");

    const auto refuse = [](const QString&) -> std::optional<FileError> { return FileError::diskFull(); };
    EXPECT_EQ(SafeFileWriter().writeWith(file, refuse), FileError::diskFull());
    const auto throwing = [](const QString&) -> std::optional<FileError> {
        throw std::runtime_error("library failed");
    };
    EXPECT_THROW(SafeFileWriter().writeWith(file, throwing), std::runtime_error);
    FaultyCalls calls;
    calls.failing = Step::OpenForWriting;
    calls.errorNumber = ENOSPC;
    EXPECT_EQ(SafeFileWriter(calls).writeWith(file, produce), WriteErrors::diskFull());
    EXPECT_EQ(bytesOf(file), "workbook");
    EXPECT_EQ(entries(), QStringList{"book.xlsx"});
}

TEST_F(SafeFileWriterTest, AFileChangedSinceItWasReadIsNotWrittenOver) {
    const QString file = path(QStringLiteral("cup.rxc"));
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool written;
    };
    const Case cases[] = {
        {"nothing happened", [] {}, true},
        {"saved again with the same bytes", [&] { put(file, "as read"); }, true},
        {"edited to other bytes of the same size", [&] { put(file, "as reap"); }, false},
        {"edited and grown", [&] { put(file, "as read, and more"); }, false},
        {"removed", [&] { QFile::remove(file); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(file, "as read");
        FileStamp stamp;
        ASSERT_TRUE(std::holds_alternative<QByteArray>(TextFile::readBytes(file, &stamp)));
        const QByteArray before = bytesOf(file);
        c.meanwhile();
        const QByteArray meanwhile = QFile::exists(file) ? bytesOf(file) : QByteArray("<gone>");
        const std::optional<FileError> error =
            SafeFileWriter().write(file, "redrawn", SafeFileWriter::Target::Ordinary, stamp);
        if (c.written) {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(bytesOf(file), "redrawn");
        } else {
            EXPECT_EQ(error, WriteErrors::changedSinceRead());
            EXPECT_EQ(QFile::exists(file) ? bytesOf(file) : QByteArray("<gone>"), meanwhile);
        }
        EXPECT_EQ(entries().filter(QStringLiteral(".rostrix-save-")), QStringList());
    }
    EXPECT_TRUE(WriteErrors::changedSinceRead().description.contains(
        QStringLiteral("changed on the disk after it was read")));
}

// A save killed half-way leaves its temporary file; the next save into the
// folder removes it once no process holds it, and touches nothing else.
TEST_F(SafeFileWriterTest, LeftoversOfKilledSavesGoWithTheNextSave) {
    const QString target = path(QStringLiteral("cup.xlsx"));
    put(target, "old workbook");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed while the library writes its temporary file.
        SafeFileWriter().writeWith(target, [](const QString& temporary) -> std::optional<FileError> {
            QFile out(temporary);
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray(100000, 'w'));
            out.close();
            ::_exit(9);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 9);
    const QStringList killed = entries().filter(QStringLiteral(".rostrix-save-"));
    ASSERT_EQ(killed.size(), 1);

    const auto makeOld = [&](const QString& name) {
        const struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, 0), 0);
    };
    makeOld(killed.first());
    // Files that only look alike, a leftover a running save still holds,
    // and one made a moment ago stay.
    const QStringList others = {QStringLiteral(".rostrix-save-abc"),
                                QStringLiteral("rostrix-save-AbC123"),
                                QStringLiteral(".rostrix-save-AbC12!"),
                                QStringLiteral(".rostrix-save-Held01"),
                                QStringLiteral(".rostrix-save-Young1")};
    for (const QString& name : others) {
        put(path(name), "someone's");
        if (name != QStringLiteral(".rostrix-save-Young1"))
            makeOld(name);
    }
    QDir(folder()).mkdir(QStringLiteral(".rostrix-save-Folder"));
    makeOld(QStringLiteral(".rostrix-save-Folder"));
    const int held = SaveLeftovers::hold(QFile::encodeName(path(QStringLiteral(".rostrix-save-Held01"))));
    ASSERT_GE(held, 0);

    EXPECT_EQ(SafeFileWriter().write(path(QStringLiteral("other.txt")), "new"), std::nullopt);
    SaveLeftovers::release(held);
    QStringList expected = others + QStringList{QStringLiteral(".rostrix-save-Folder"),
                                                QStringLiteral("cup.xlsx"),
                                                QStringLiteral("other.txt")};
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(bytesOf(target), "old workbook");
}

TEST(SafeFileWriterFullDiskTest, AFullDiskKeepsTheOldFileSmallOrLarge) {
    SmallDisk disk;
    if (!disk.available())
        GTEST_SKIP() << disk.unavailableReason().toStdString();
    const QString roster = disk.path(QStringLiteral("cup.rx2"));
    const QByteArray old(300, 'o');
    ASSERT_EQ(SafeFileWriter().write(roster, old), std::nullopt);
    // Larger than the whole disk, and after filling it, as small as the old file.
    EXPECT_EQ(SafeFileWriter().write(roster, QByteArray(200 * 1024, 'n')), WriteErrors::diskFull());
    disk.fill();
    EXPECT_EQ(SafeFileWriter().write(roster, QByteArray(200, 'n')), WriteErrors::diskFull());
    QFile read(roster);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), old);
    EXPECT_EQ(QDir(QFileInfo(roster).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"cup.rx2", "filler"}));
}

} // namespace
