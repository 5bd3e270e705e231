#include "core/FilledLineCounter.h"

#include "core/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;

namespace {

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar ch : text) {
        const char high = static_cast<char>(ch.unicode() >> 8);
        const char low = static_cast<char>(ch.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

qint64 countedWhole(const QByteArray& bytes) {
    FilledLineCounter counter;
    counter.add(bytes);
    counter.finish();
    return counter.count();
}

// The same bytes fed in pieces of one byte, so every split of a line end,
// a byte-order mark or a 16-bit unit between pieces is met.
qint64 countedByteByByte(const QByteArray& bytes) {
    FilledLineCounter counter;
    for (const char byte : bytes)
        counter.add(QByteArrayView(&byte, 1));
    counter.finish();
    return counter.count();
}

// Bytes read so far by this process, as the kernel counts them.
qint64 bytesReadByThisProcess() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

TEST(FilledLineCounterTest, CountsLinesHoldingMoreThanBlanks) {
    struct Case {
        const char* what;
        QByteArray bytes;
        qint64 lines;
    };
    const Case cases[] = {
        {"empty file", "", 0},
        {"one line without an end", "a", 1},
        {"CR LF lines", "a\r\nb\r\n", 2},
        {"LF and CR lines", "a\nb\rc", 3},
        {"blank and empty lines are no lines", "\r\n  \t\r\na\r\n\r\n \r\nb", 2},
        {"commas do not split lines", "\"a\",\"b\",\"c\"\r\n", 1},
        {"UTF-8 mark alone is no line", "\xEF\xBB\xBF\r\n", 0},
        {"UTF-8 mark before a line",
         "\xEF\xBB\xBF"
         "a\r\nb",
         2},
        {"UTF-8 letters", "\xC3\xA9\r\n\xE2\x82\xAC", 2},
        {"Windows-1252 letters", "\xE9\r\n\xA0\r\n", 2},
        {"two bytes", "a\n", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countedWhole(c.bytes), c.lines) << c.what;
        EXPECT_EQ(countedByteByByte(c.bytes), c.lines) << c.what << " (byte by byte)";
    }
}

TEST(FilledLineCounterTest, Utf16CountsByUnitsInEitherByteOrder) {
    // U+0D0A, U+0A0D and U+2009 are made of the bytes of CR, LF, space and
    // tab without being line ends or blanks.
    const QString text = QStringLiteral("a\r\n\r\n  \n") + QChar(0x0D0A) + QStringLiteral("\r") +
                         QChar(0x2009) + QChar(0x0A0D) + QStringLiteral("\rlast");
    for (const bool littleEndian : {true, false}) {
        const QByteArray bytes = utf16(text, littleEndian);
        EXPECT_EQ(countedWhole(bytes), 4) << littleEndian;
        EXPECT_EQ(countedByteByByte(bytes), 4) << littleEndian;
    }
}

TEST(FilledLineCounterTest, ReadStopsAtTheFirstLinePastTheLimit) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("long.txt"));
    const FileError tooLong{6, QStringLiteral("too many lines")};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(QByteArray("line\r\n").repeated(11)) > 0);
    file.close();

    // At the limit the file is read whole; one line more is refused.
    const TextFile::ReadResult atLimit =
        TextFile::readBytes(path, nullptr, -1, TextFile::LineLimit{11, tooLong});
    ASSERT_TRUE(std::holds_alternative<QByteArray>(atLimit));
    EXPECT_EQ(std::get<QByteArray>(atLimit).size(), 66);
    EXPECT_EQ(std::get<FileError>(
                  TextFile::readBytes(path, nullptr, -1, TextFile::LineLimit{10, tooLong})),
              tooLong);

    // A file far past the limit is refused without reading it all: here a
    // further 256 MB of lines (the file is sparse on the disk, so the test
    // writes almost nothing).
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(256LL * 1024 * 1024));
    ASSERT_TRUE(file.seek(file.size() - 6));
    ASSERT_EQ(file.write("line\r\n"), 6);
    file.close();
    const qint64 before = bytesReadByThisProcess();
    ASSERT_GE(before, 0);
    EXPECT_EQ(std::get<FileError>(
                  TextFile::readBytes(path, nullptr, -1, TextFile::LineLimit{10, tooLong})),
              tooLong);
    EXPECT_LT(bytesReadByThisProcess() - before, 16LL * 1024 * 1024);
}
