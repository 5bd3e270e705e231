/*
 * Tests saving a generated contest as two text files: the matrix file holds the round cards built
 * with gap 2, and a heat-card file takes a name derived from the matrix file's name. save returns
 * a MatrixSaveResult with both texts, the heat-card path, which files were written and any error
 * text, and it also sets the MessageLog's status and info text. FailingPlacement swaps in failing
 * rename and exchange calls. With it the tests check that a failed second placement leaves both
 * files as they were, or that the message says which one changed.
 */
#include "output/MatrixFileWriter.h"

#include "core/MessageLog.h"
#include "core/PosixFileSystemCalls.h"
#include "core/TextFile.h"
#include "output/CardFixtures.h"
#include "output/HeatCardBuilder.h"
#include "output/RoundCardBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

// Returns empty bytes both for an empty file and for one that cannot be opened, so comparing with
// an empty QByteArray also covers a missing file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Gives an empty string for a FileError, so an expected text built from a failed build is empty.
QString cardText(const std::variant<QString, FileError>& result) {
    const auto* text = std::get_if<QString>(&result);
    return text != nullptr ? *text : QString();
}

// The system's file calls, but putting a file in place (a rename or a swap
// of names) fails at the given one (counted from 1), and at every later one
// too when asked, with ENOSPC, as a full folder can make it.
class FailingPlacement : public PosixFileSystemCalls {
public:
    // failing counts placements from 1, and laterToo also fails every placement after that one.
    FailingPlacement(int failing, bool laterToo) : m_failing(failing), m_laterToo(laterToo) {}

    // rename and exchange share one counter, so a failure is chosen by the order of placements of
    // either kind. With failing 2 and laterToo false, calls 1 and 3 pass through, and call 2
    // returns ENOSPC without touching the files.
    int rename(const QByteArray& from, const QByteArray& to) override {
        return fails() ? ENOSPC : PosixFileSystemCalls::rename(from, to);
    }
    int exchange(const QByteArray& first, const QByteArray& second) override {
        return fails() ? ENOSPC : PosixFileSystemCalls::exchange(first, second);
    }

private:
    bool fails() {
        ++m_placements;
        return m_placements == m_failing || (m_laterToo && m_placements > m_failing);
    }

    int m_failing;
    bool m_laterToo;
    int m_placements = 0;
};

// What the info log shows after a failed save.
enum class InfoLog { Unchanged, RoundCards, HeatCards };

} // namespace

TEST(MatrixFileWriterTest, ProposedNameIsContestClassAndMatrixSuffix) {
    struct Case {
        QString name;
        QString contestClass;
        QString expected;
    };
    // Both contest texts are joined by dashes even when empty, so an empty name and class still
    // give "--Matrix.txt". Each '/' becomes '_', so "../Cup" turns into ".._Cup".
    const QList<Case> cases = {
        {QStringLiteral("Spring Cup"), QStringLiteral("Open"),
         QStringLiteral("Spring Cup-Open-Matrix.txt")},
        {QString(), QString(), QStringLiteral("--Matrix.txt")},
        // A separator in a contest text must not lead the name into another folder.
        {QStringLiteral("../Cup"), QStringLiteral("F3/J"),
         QStringLiteral(".._Cup-F3_J-Matrix.txt")},
    };
    for (const Case& c : cases) {
        ContestInfo info;
        info.name = c.name;
        info.contestClass = c.contestClass;
        EXPECT_EQ(MatrixFileWriter::proposedFileName(info), c.expected);
    }
}

TEST(MatrixFileWriterTest, HeatCardFileStaysInTheMatrixFilesFolder) {
    struct Case {
        QString matrixFile;
        QString heatCardFile;
    };
    // The heat-card name drops the last suffix of the file name, then a trailing "-Matrix" in any
    // letter case, then adds "-Heat Card.txt" in the same folder. So "cup-matrix.TXT" gives "cup"
    // and "archive.tar.gz" keeps ".tar". A dot in the folder name "cups.2026" is left alone, and
    // the leading-dot name ".cards" is kept whole.
    const QList<Case> cases = {
        {QStringLiteral("/cups/Spring Cup-Open-Matrix.txt"),
         QStringLiteral("/cups/Spring Cup-Open-Heat Card.txt")},
        {QStringLiteral("Spring Cup-Open-Matrix.txt"),
         QStringLiteral("Spring Cup-Open-Heat Card.txt")},
        {QStringLiteral("/cups/cup-matrix.TXT"), QStringLiteral("/cups/cup-Heat Card.txt")},
        {QStringLiteral("/cups/final.txt"), QStringLiteral("/cups/final-Heat Card.txt")},
        {QStringLiteral("/cups/final"), QStringLiteral("/cups/final-Heat Card.txt")},
        {QStringLiteral("/cups.2026/final"), QStringLiteral("/cups.2026/final-Heat Card.txt")},
        {QStringLiteral("/cups/archive.tar.gz"), QStringLiteral("/cups/archive.tar-Heat Card.txt")},
        {QStringLiteral("/cups/.cards"), QStringLiteral("/cups/.cards-Heat Card.txt")},
        {QStringLiteral("a.txt"), QStringLiteral("a-Heat Card.txt")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatrixFileWriter::heatCardFileName(c.matrixFile), c.heatCardFile)
            << c.matrixFile.toStdString();
}

TEST(MatrixFileWriterTest, WritesBothFilesInUtf8WithCrLf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GeneratedContest contest = springCup();
    contest.pilots[1].name = QString::fromUtf8("Zo\xc3\xab Ray"); // not ASCII
    const QString matrixPath = dir.filePath(QStringLiteral("Spring Cup-Open-Matrix.txt"));
    const QString heatPath = dir.filePath(QStringLiteral("Spring Cup-Open-Heat Card.txt"));
    // An older, longer file is replaced whole.
    ASSERT_FALSE(TextFile::writeBytesAtomically(matrixPath, QByteArray(5000, 'x')));

    MessageLog log;
    const MatrixSaveResult result =
        MatrixFileWriter::save(contest, springCupInfo(), matrixPath, log);

    // A full success leaves no error text and an empty status, and the heat-card path is the one
    // derived from the matrix path.
    EXPECT_TRUE(result.succeeded());
    EXPECT_FALSE(result.errorText.has_value());
    EXPECT_TRUE(log.status().isEmpty());
    EXPECT_EQ(result.heatCardPath, heatPath);

    // The expected texts are rebuilt independently: the round cards with gap 2, the gap used for
    // the file, and the heat cards with gap 0.
    const QString roundCards = cardText(RoundCardBuilder::build(contest, springCupInfo(), 2));
    const QString heatCards = cardText(HeatCardBuilder::build(contest, springCupInfo(), 0));
    ASSERT_FALSE(roundCards.isEmpty());
    EXPECT_EQ(result.roundCardText, roundCards);
    EXPECT_EQ(result.heatCardText, heatCards);
    EXPECT_EQ(log.infoText(), heatCards) << "the info log ends up showing the heat cards";

    const QByteArray matrixBytes = fileBytes(matrixPath);
    // Each file holds its text plus one CRLF, encoded as UTF-8. The next check finds the non-ASCII
    // name's bytes in round 2's first row, where each 15-character cell is widened by gap 2 to 17.
    EXPECT_EQ(matrixBytes, (roundCards + QStringLiteral("\r\n")).toUtf8());
    EXPECT_TRUE(matrixBytes.contains("[C01] Zo\xc3\xab Ray    [C01] Ann Lee    "));
    // The last row's line end, three more and the file's own: five, not six.
    EXPECT_TRUE(matrixBytes.endsWith(QByteArray("\r\n").repeated(5)));
    EXPECT_FALSE(matrixBytes.endsWith(QByteArray("\r\n").repeated(6)));
    // Equal counts of LF and CRLF show that no bare LF appears anywhere in the file.
    EXPECT_EQ(matrixBytes.count("\n"), matrixBytes.count("\r\n"));

    const QByteArray heatBytes = fileBytes(heatPath);
    EXPECT_EQ(heatBytes, (heatCards + QStringLiteral("\r\n")).toUtf8());
    // The heat cards end with the closing 79-dash rule and its line end, then the file's own CRLF.
    EXPECT_TRUE(heatBytes.endsWith(QByteArray(79, '-') + "\r\n\r\n"));
}

TEST(MatrixFileWriterTest, FailuresAreReportedUnderTheFailingStep) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        GeneratedContest contest;
        QString matrixFile;
        QString status;
        bool matrixWritten;
        InfoLog infoAfter;
    };
    // heatCardFileName turns Blocked-Matrix.txt into Blocked-Heat Card.txt, the name of the folder
    // created next.
    const QString blockedName = dir.filePath(QStringLiteral("Blocked-Matrix.txt"));
    // A folder where the heat-card file should go makes that write fail.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Blocked-Heat Card.txt"))));
    // With no file name the info text stays as it was. A missing folder is reported after the
    // round cards reached the info log, and a blocked heat-card file after the heat cards did. The
    // status label names the failing step.
    const QList<Case> cases = {
        {"nothing generated", GeneratedContest{}, dir.filePath(QStringLiteral("None-Matrix.txt")),
         QStringLiteral(
             "Matrix2FormatedText() Error #  1 No contest matrix has been generated yet."),
         false, InfoLog::Unchanged},
        {"missing folder", springCup(), dir.filePath(QStringLiteral("gone/Cup-Matrix.txt")),
         QStringLiteral("Matrix2FormatedText() Error #  76 Path not found: the folder does not "
                        "exist. Choose an existing folder."),
         false,
         InfoLog::RoundCards},
        // Both files or neither: the matrix file is not written on its own.
        {"heat-card file blocked", springCup(), blockedName,
         QStringLiteral("Heats2FormatedText() Error #  75 Path/File access error: the name is a "
                        "folder, a device or another special file, not a plain file. Choose a "
                        "file name."),
         false,
         InfoLog::HeatCards},
        {"no file name", springCup(), QString(),
         QStringLiteral("SaveMatrix() Error #  52 Bad file name or number"), false,
         InfoLog::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageLog log;
        log.setInfoText(QStringLiteral("earlier text"));
        const MatrixSaveResult result =
            MatrixFileWriter::save(c.contest, springCupInfo(), c.matrixFile, log);
        EXPECT_FALSE(result.succeeded());
        EXPECT_EQ(log.status(), c.status);
        EXPECT_EQ(result.errorText.value_or(QString()), c.status);
        EXPECT_EQ(result.matrixFileWritten, c.matrixWritten);
        // The disk is checked as well as the flag: in none of these cases may a matrix file be
        // left behind.
        EXPECT_EQ(QFile::exists(c.matrixFile), c.matrixWritten);
        EXPECT_FALSE(result.heatCardFileWritten);
        // The heat cards are rebuilt with the default gap and the round cards with gap 2, matching
        // what save shows.
        const QString expectedInfo =
            c.infoAfter == InfoLog::HeatCards
                ? cardText(HeatCardBuilder::build(c.contest, springCupInfo()))
            : c.infoAfter == InfoLog::RoundCards
                ? cardText(RoundCardBuilder::build(c.contest, springCupInfo(), 2))
                : QStringLiteral("earlier text");
        EXPECT_EQ(log.infoText(), expectedInfo);
    }
    // Only the blocking folder remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                         QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("Blocked-Heat Card.txt")}));
}

// The matrix file and its heat cards are one set: when the second cannot be
// put in place, the first gets its old contents back (or goes again when it
// is new), and only when even that is refused does the message say which
// file holds what.
TEST(MatrixFileWriterTest, TheTwoFilesAreReplacedTogetherOrNotAtAll) {
    // takingBackFails makes the third placement, which restores the matrix file, fail as well.
    const struct {
        const char* what;
        bool oldFiles;
        bool takingBackFails;
    } cases[] = {
        {"both files there before", true, false},
        {"no files before", false, false},
        {"the old matrix file cannot be put back", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString matrix = dir.filePath(QStringLiteral("Cup-Matrix.txt"));
        const QString heats = dir.filePath(QStringLiteral("Cup-Heat Card.txt"));
        if (c.oldFiles) {
            ASSERT_FALSE(TextFile::writeBytesAtomically(matrix, "old matrix"));
            ASSERT_FALSE(TextFile::writeBytesAtomically(heats, "old heat cards"));
        }
        // The first placement (the matrix file) works, the second fails,
        // and so does a third (taking the matrix file back) when asked.
        FailingPlacement calls(2, c.takingBackFails);
        MessageLog log;
        const MatrixSaveResult result =
            MatrixFileWriter::save(springCup(), springCupInfo(), matrix, log, calls);

        EXPECT_FALSE(result.succeeded());
        // matrixFileWritten is true only when restoring fails and the new matrix file stays.
        EXPECT_EQ(result.matrixFileWritten, c.takingBackFails);
        EXPECT_FALSE(result.heatCardFileWritten);
        // ENOSPC from the failed placement is reported as error 61 under the heat-card step.
        EXPECT_TRUE(log.status().startsWith(QStringLiteral(
            "Heats2FormatedText() Error #  61 Disk full: the file was not saved")))
            << log.status().toStdString();
        // The heat-card file is never replaced: it keeps its old text, or stays absent and reads
        // as empty.
        EXPECT_EQ(fileBytes(heats), c.oldFiles ? QByteArray("old heat cards") : QByteArray());
        if (c.takingBackFails) {
            EXPECT_TRUE(log.status().endsWith(
                QStringLiteral("The new matrix file %1 is in place, but the heat-card file still "
                               "holds the earlier heat cards: save the matrix again.")
                    .arg(QDir::toNativeSeparators(matrix))))
                << log.status().toStdString();
            // The matrix file then holds the new round cards plus the file's closing CRLF.
            EXPECT_EQ(fileBytes(matrix), (result.roundCardText + QStringLiteral("\r\n")).toUtf8());
        } else {
            // Otherwise the old matrix text is back, or, with no old file, the new one is gone.
            EXPECT_EQ(fileBytes(matrix), c.oldFiles ? QByteArray("old matrix") : QByteArray());
            EXPECT_EQ(QFile::exists(matrix), c.oldFiles);
            // Nothing but the old files is left in the folder.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                      c.oldFiles ? QStringList({QStringLiteral("Cup-Heat Card.txt"),
                                                QStringLiteral("Cup-Matrix.txt")})
                                 : QStringList());
        }
    }
}
