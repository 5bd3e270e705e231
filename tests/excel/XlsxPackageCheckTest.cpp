#include "excel/ExcelTestSupport.h"
#include "excel/XlsxPackageCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zip.h>

using namespace rostrix;
using namespace rostrix::testing;

namespace {

using Parts = std::vector<std::pair<const char*, QByteArray>>;

// A package of the given parts, stored without compression so a test can
// find a part's bytes in the file.
QString package(const QTemporaryDir& folder, const Parts& parts) {
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : parts) {
        zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return path;
}

const QByteArray ContentTypes = "<?xml version=\"1.0\"?><Types><Default Extension=\"xml\"/></Types>";
const QByteArray Sheet = "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\">"
                         "<v>12345</v></c></row></sheetData></worksheet>";

} // namespace

TEST(XlsxPackageCheckTest, OnlyAWholePackageOfCompleteXmlPartsPasses) {
    const struct {
        const char* what;
        Parts parts;
        const char* problem; // nullptr: the package is whole
    } cases[] = {
        {"whole", {{"[Content_Types].xml", ContentTypes}, {"xl/worksheets/sheet1.xml", Sheet}},
         nullptr},
        {"a part left empty by a full disk",
         {{"[Content_Types].xml", ContentTypes}, {"xl/worksheets/sheet1.xml", QByteArray()}},
         "its part xl/worksheets/sheet1.xml is empty"},
        {"a part cut short",
         {{"[Content_Types].xml", ContentTypes}, {"xl/worksheets/sheet1.xml", Sheet.left(60)}},
         "its part xl/worksheets/sheet1.xml is cut short"},
        {"a relations part that is no XML", {{"_rels/.rels", "<Relationships><</Relationships>"}},
         "its part _rels/.rels is not well-formed XML"},
        {"no parts at all", {}, "the file is no complete workbook package"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const std::optional<QString> problem = XlsxPackageCheck::problemIn(package(folder, c.parts));
        if (c.problem)
            EXPECT_EQ(problem, QString::fromUtf8(c.problem)) << c.what;
        else
            EXPECT_EQ(problem, std::nullopt) << c.what;
    }
}

TEST(XlsxPackageCheckTest, DamagedBytesAndOtherFilesAreNoWorkbook) {
    QTemporaryDir folder;
    const QString path = package(folder, {{"xl/worksheets/sheet1.xml", Sheet}});
    QByteArray bytes = fileBytes(path);
    const qsizetype value = bytes.indexOf("12345");
    ASSERT_GT(value, 0);
    bytes[value] = '9'; // still well-formed, but not what was packed
    ASSERT_TRUE(writeFile(path, bytes));
    EXPECT_EQ(XlsxPackageCheck::problemIn(path),
              QStringLiteral("its part xl/worksheets/sheet1.xml is damaged"));

    ASSERT_TRUE(writeFile(path, "old workbook"));
    EXPECT_EQ(XlsxPackageCheck::problemIn(path),
              QStringLiteral("the file is no complete workbook package"));
    EXPECT_EQ(XlsxPackageCheck::problemIn(folder.filePath(QStringLiteral("none.xlsx"))),
              QStringLiteral("the file is no complete workbook package"));
}
