#include "excel/BiffWorksheetWriter.h"

#include "core/WriteErrors.h"
#include "excel/ExcelTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

const QByteArray StartBytes = bytes({0x09, 0x00, 0x04, 0x00, 0x02, 0x00, 0x10, 0x00, // worksheet
                                     0x42, 0x00, 0x02, 0x00, 0xE4, 0x04}); // code page 1252
const QByteArray EndBytes = bytes({0x0A, 0x00, 0x00, 0x00});
const QByteArray AbcAtOneOne = bytes(
    {0x04, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63});
const QByteArray SevenAtTwoThree =
    bytes({0x02, 0x00, 0x09, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00});

// Reads the cells of a worksheet with python3-xlrd; empty when the reader
// failed (the failure is added to the test).
QJsonObject readWithXlrd(const QString& path) {
    static const char* script = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
cells = []
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype != xlrd.XL_CELL_EMPTY:
            cells.append([r, c, xlrd.sheet.ctype_text[cell.ctype], cell.value])
print(json.dumps({"biff": book.biff_version, "encoding": book.encoding, "cells": cells}))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "xlrd could not read the file: "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

bool xlrdAvailable() {
    if (!QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        return false;
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import xlrd")});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

} // namespace

TEST(BiffWorksheetWriterTest, RecordsHaveTheExactByteLayout) {
    struct Case {
        const char* what;
        QByteArray record;
        QByteArray expected;
    };
    const QList<Case> cases = {
        {"start records", BiffWorksheetWriter::startRecords(), StartBytes},
        {"end record", BiffWorksheetWriter::endRecord(), EndBytes},
        {"\"abc\" at 1,1", BiffWorksheetWriter::labelRecord(0, 0, QStringLiteral("abc")),
         AbcAtOneOne},
        {"integer 7 at 2,3", BiffWorksheetWriter::integerRecord(1, 2, 7), SevenAtTwoThree},
        {"empty text", BiffWorksheetWriter::labelRecord(4, 1, QString()),
         bytes({0x04, 0x00, 0x08, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"integer 65535 at row 300", BiffWorksheetWriter::integerRecord(299, 0, 65535),
         bytes({0x02, 0x00, 0x09, 0x00, 0x2B, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF})},
        {"number 1.5 at 1,1", BiffWorksheetWriter::numberRecord(0, 0, 1.5),
         bytes({0x03, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                0x00, 0x00, 0x00, 0xF8, 0x3F})},
        {"text in Windows-1252",
         BiffWorksheetWriter::labelRecord(0, 0, QString::fromUtf8("Zo\xc3\xab \xe2\x82\xac")),
         bytes({0x04, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 'Z', 'o',
                0xEB, ' ', 0x80})},
        {"character beyond 16 bits is one '?'",
         BiffWorksheetWriter::labelRecord(0, 0, QString::fromUtf8("a\xf0\x9d\x94\x84")),
         bytes({0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 'a', '?'})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.record.toHex(' '), c.expected.toHex(' ')) << c.what;
}

TEST(BiffWorksheetWriterTest, LongTextsAreCutAt255Characters) {
    for (const int length : {255, 256, 300}) {
        const QByteArray record =
            BiffWorksheetWriter::labelRecord(0, 0, QString(length, QLatin1Char('x')));
        SCOPED_TRACE(length);
        ASSERT_EQ(record.size(), 12 + 255);
        EXPECT_EQ(record.mid(2, 2), bytes({0x07, 0x01})) << "record length 263";
        EXPECT_EQ(static_cast<unsigned char>(record[11]), 255);
        EXPECT_EQ(record.mid(12), QByteArray(255, 'x'));
    }
}

TEST(BiffWorksheetWriterTest, WritesAWholeFileAndReplacesALongerOldOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.xls"));
    ASSERT_TRUE(writeFile(path, QByteArray(1000, 'x')));
    BiffWorksheetWriter writer;
    ASSERT_FALSE(writer.openFile(path));
    EXPECT_TRUE(writer.isOpen());
    ASSERT_FALSE(writer.writeString(1, 1, QStringLiteral("abc")));
    ASSERT_FALSE(writer.writeInteger(2, 3, 7));
    ASSERT_FALSE(writer.closeFile());
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(fileBytes(path).toHex(' '),
              (StartBytes + AbcAtOneOne + SevenAtTwoThree + EndBytes).toHex(' '));
}

TEST(BiffWorksheetWriterTest, NegativeIntegersGoIntoNumberCells) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("negative.xls"));
    BiffWorksheetWriter writer;
    ASSERT_FALSE(writer.openFile(path));
    ASSERT_FALSE(writer.writeInteger(1, 1, -3));
    ASSERT_FALSE(writer.closeFile());
    EXPECT_EQ(fileBytes(path).toHex(' '),
              (StartBytes + BiffWorksheetWriter::numberRecord(0, 0, -3.0) + EndBytes).toHex(' '));
}

TEST(BiffWorksheetWriterTest, MisuseAndFileFailuresAreReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.xls"));
    const FileError invalidArgument{5, QStringLiteral("Invalid procedure call or argument")};

    BiffWorksheetWriter writer;
    EXPECT_EQ(writer.writeString(1, 1, QStringLiteral("x")), FileError::badFileName());
    EXPECT_EQ(writer.closeFile(), FileError::badFileName());
    EXPECT_EQ(writer.openFile(dir.filePath(QStringLiteral("gone/sheet.xls"))),
              WriteErrors::folderMissing());
    EXPECT_EQ(writer.openFile(QString()), FileError::badFileName());
    EXPECT_FALSE(writer.isOpen());

    ASSERT_FALSE(writer.openFile(path));
    EXPECT_EQ(writer.openFile(path), (FileError{55, QStringLiteral("File already open")}));
    struct Cell {
        int row;
        int column;
    };
    for (const Cell cell : {Cell{0, 1}, Cell{1, 0}, Cell{65537, 1}, Cell{1, 257}, Cell{-1, -1}}) {
        SCOPED_TRACE(::testing::Message() << cell.row << "," << cell.column);
        EXPECT_EQ(writer.writeString(cell.row, cell.column, QStringLiteral("x")), invalidArgument);
        EXPECT_EQ(writer.writeInteger(cell.row, cell.column, 1), invalidArgument);
        EXPECT_EQ(writer.writeDouble(cell.row, cell.column, 1.0), invalidArgument);
    }
    ASSERT_FALSE(writer.writeString(65536, 256, QStringLiteral("last cell")));
    ASSERT_FALSE(writer.closeFile());
    EXPECT_TRUE(fileBytes(path).endsWith(
        BiffWorksheetWriter::labelRecord(65535, 255, QStringLiteral("last cell")) + EndBytes));
}

TEST(BiffWorksheetWriterTest, AnUnclosedWorksheetLeavesTheOldFileAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.xls"));
    ASSERT_TRUE(writeFile(path, "previous"));
    {
        BiffWorksheetWriter writer;
        ASSERT_FALSE(writer.openFile(path));
        ASSERT_FALSE(writer.writeString(1, 1, QStringLiteral("half done")));
    }
    EXPECT_EQ(fileBytes(path), QByteArray("previous"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("sheet.xls")}));
}

TEST(BiffWorksheetWriterTest, XlrdReadsTheWorksheet) {
    if (!xlrdAvailable())
        GTEST_SKIP() << "/usr/bin/python3 with xlrd is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("contest.xls"));
    const QString longText = QString(300, QLatin1Char('y'));
    BiffWorksheetWriter writer;
    ASSERT_FALSE(writer.openFile(path));
    ASSERT_FALSE(writer.writeString(1, 1, QStringLiteral("Round No. 1")));
    ASSERT_FALSE(
        writer.writeString(2, 2, QString::fromUtf8("[C01] Zo\xc3\xab \xc3\x98rsted \xe2\x82\xac")));
    ASSERT_FALSE(writer.writeInteger(3, 1, 7));
    ASSERT_FALSE(writer.writeInteger(3, 2, -3));
    ASSERT_FALSE(writer.writeInteger(3, 3, 32767));
    ASSERT_FALSE(writer.writeDouble(4, 3, 2.5));
    ASSERT_FALSE(writer.writeString(5, 1, longText));
    ASSERT_FALSE(writer.closeFile());

    const QJsonObject book = readWithXlrd(path);
    EXPECT_EQ(book.value(QStringLiteral("biff")).toInt(), 20);
    EXPECT_EQ(book.value(QStringLiteral("encoding")).toString(), QStringLiteral("cp1252"));
    const QJsonArray expected = {
        QJsonArray{0, 0, QStringLiteral("text"), QStringLiteral("Round No. 1")},
        QJsonArray{1, 1, QStringLiteral("text"),
                   QString::fromUtf8("[C01] Zo\xc3\xab \xc3\x98rsted \xe2\x82\xac")},
        QJsonArray{2, 0, QStringLiteral("number"), 7.0},
        QJsonArray{2, 1, QStringLiteral("number"), -3.0},
        QJsonArray{2, 2, QStringLiteral("number"), 32767.0},
        QJsonArray{3, 2, QStringLiteral("number"), 2.5},
        QJsonArray{4, 0, QStringLiteral("text"), longText.left(255)},
    };
    // Compared as compact JSON so a difference shows as readable text.
    const auto compact = [](const QJsonArray& cells) {
        return QJsonDocument(cells).toJson(QJsonDocument::Compact).toStdString();
    };
    EXPECT_EQ(compact(book.value(QStringLiteral("cells")).toArray()), compact(expected));
}
