#include "core/FileError.h"
#include "core/FileErrorCause.h"
#include "core/ReadErrors.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;

TEST(FileErrorTest, ErrorTextPutsTwoBlanksBeforeAPositiveNumber) {
    EXPECT_EQ(FileError::fileNotFound().textFor(QStringLiteral("LoadPilots")),
              QStringLiteral("LoadPilots() Error #  53 File not found"));
    EXPECT_EQ((FileError{-5, QStringLiteral("Odd")}).textFor(QStringLiteral("SaveMatrix")),
              QStringLiteral("SaveMatrix() Error # -5 Odd"));
    EXPECT_EQ(FileError::cancelSelected().textFor(QStringLiteral(" cmdSave_Click")),
              QStringLiteral(" cmdSave_Click() Error #  32755 Cancel was selected."));
}

TEST(FileErrorTest, ShortDescriptionDropsWhatHappenedAndTheAdvice) {
    EXPECT_EQ(FileErrorCause::shortDescription(ReadErrors::folderMissing()),
              QStringLiteral("Path not found"));
    EXPECT_EQ(FileErrorCause::shortDescription(ReadErrors::deviceError(EIO)),
              QStringLiteral("Device I/O error"));
    EXPECT_EQ(FileErrorCause::shortDescription(FileError::pathAccessError()),
              QStringLiteral("Path/File access error"));
}

TEST(TextCodecTest, FallsBackToWindows1252ForBytesThatAreNotUtf8) {
    EXPECT_EQ(TextCodec::decode(QByteArray("Jos\xC3\xA9")), QStringLiteral("José"));
    EXPECT_EQ(TextCodec::decode(QByteArray("Jos\xE9 \x80")), QStringLiteral("José €"));
    EXPECT_EQ(TextCodec::decode(QByteArray("\xEF\xBB\xBF" "abc")), QStringLiteral("abc"));
    EXPECT_EQ(TextCodec::decode(QByteArray("\xEF\xBB\xBF" "Jos\xE9")), QStringLiteral("José"));
    EXPECT_EQ(TextCodec::encodeWindows1252(QStringLiteral("é€Ω")), QByteArray("\xE9\x80?"));
}

TEST(TextFileTest, ReportsMissingFilesAndFoldersWithTheirNumbers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto missingFile = TextFile::readBytes(dir.filePath(QStringLiteral("none.rx2")));
    ASSERT_TRUE(std::holds_alternative<FileError>(missingFile));
    EXPECT_EQ(std::get<FileError>(missingFile).number, 53);
    const auto missingFolder = TextFile::writeTextAtomically(dir.filePath(QStringLiteral("no/x.txt")),
                                                             QStringLiteral("x"));
    ASSERT_TRUE(missingFolder.has_value());
    EXPECT_EQ(missingFolder->number, 76);
}
