#include "excel/FontFileWidthMeasure.h"
#include "excel/TrueTypeFont.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rostrix;

namespace {

const QString CarlitoFolder = QStringLiteral("/usr/share/fonts/truetype/crosextra");
const QString LongName = QStringLiteral("MMMMMMMM WWWWWWWWWW");

CellFormat formatOf(bool bold, double size = 0) {
    CellFormat format;
    format.bold = bold;
    format.fontSize = size;
    return format;
}

class CarlitoTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(FontFileWidthMeasure::carlitoIn(CarlitoFolder).regular))
            GTEST_SKIP() << "Carlito is not installed (Debian: fonts-crosextra-carlito)";
    }
};

} // namespace

TEST_F(CarlitoTest, ReadsAdvanceWidthsOfTheFontFile) {
    const auto font = TrueTypeFont::load(FontFileWidthMeasure::carlitoIn(CarlitoFolder).regular);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->unitsPerEm(), 2048);
    // Calibri's digits are all as wide as each other, 7 pixels at 11 points.
    const auto zero = font->advance(u'0');
    ASSERT_TRUE(zero);
    EXPECT_EQ(font->advance(u'9'), zero);
    EXPECT_NEAR(*zero * 11.0 * 96 / 72 / 2048, 7.0, 0.5);
    EXPECT_GT(font->advance(u'M').value_or(0), 2 * font->advance(u'i').value_or(0));
    // Letters outside ASCII come through the glyph map too.
    EXPECT_EQ(font->advance(u'\u00e9'), font->advance(u'e'));
    // A private-use character has no glyph.
    EXPECT_FALSE(font->advance(u'\ue000'));
}

TEST_F(CarlitoTest, MeasuresWithTheFontNotTheCharacterCount) {
    const FontFileWidthMeasure measure(FontFileWidthMeasure::carlitoIn(CarlitoFolder));
    ASSERT_TRUE(measure.hasFont());
    const CellFormat plain = formatOf(false);
    // As many characters, very different widths.
    EXPECT_GT(measure.linePixels(QStringLiteral("MMMMMMMM"), plain),
              2 * measure.linePixels(QStringLiteral("iiiiiiii"), plain));
    const QString name = QStringLiteral("Wilhelmina Schwarzenegger");
    EXPECT_GT(measure.linePixels(name, formatOf(true)), measure.linePixels(name, plain));
    EXPECT_NEAR(measure.linePixels(LongName, formatOf(false, 22)),
                2 * measure.linePixels(LongName, plain), static_cast<double>(LongName.size()));
    // The long name needs far more than a column a character per letter,
    // which is how it used to be cut.
    const double width = measure.columnWidthFor(LongName, plain);
    EXPECT_GT(width, static_cast<double>(LongName.size()) * 1.4);
    EXPECT_GE(TextWidthMeasure::pixelsOfColumnWidth(width),
              measure.linePixels(LongName, plain) + TextWidthMeasure::CellMarginPixels - 0.01);
    // A text of several lines takes the width of its widest line.
    EXPECT_DOUBLE_EQ(measure.columnWidthFor(QStringLiteral("ii\n") + LongName, plain), width);
    EXPECT_EQ(measure.columnWidthFor(QString(), plain), 0);
}

TEST(TextWidthMeasureTest, ColumnWidthsAndPixelsConvertBothWays) {
    // Calibri 11: 7 pixels a digit plus 5 of padding.
    EXPECT_DOUBLE_EQ(TextWidthMeasure::pixelsOfColumnWidth(10), 75);
    EXPECT_DOUBLE_EQ(TextWidthMeasure::columnWidthOfPixels(75), 10);
    EXPECT_DOUBLE_EQ(TextWidthMeasure::pixelsOfColumnWidth(0), 0);
    // Rounded up, never narrower than asked.
    EXPECT_DOUBLE_EQ(TextWidthMeasure::columnWidthOfPixels(76), 10.15);
}

TEST(TextWidthMeasureTest, WithoutTheFontFilesTextsAreEstimated) {
    const QTemporaryDir empty;
    const FontFileWidthMeasure measure(FontFileWidthMeasure::carlitoIn(empty.path()));
    EXPECT_FALSE(measure.hasFont());
    const CellFormat bold = formatOf(true);
    EXPECT_DOUBLE_EQ(measure.linePixels(LongName, bold),
                     FontFileWidthMeasure::estimatedPixels(LongName, bold));
    EXPECT_GT(measure.columnWidthFor(LongName, bold),
              measure.columnWidthFor(LongName, CellFormat()));
}

TEST(TextWidthMeasureTest, DamagedFontFilesAreRefusedWithoutCrashing) {
    QByteArray font;
    if (QFile file(FontFileWidthMeasure::carlitoIn(CarlitoFolder).regular);
        file.open(QIODevice::ReadOnly))
        font = file.readAll();
    std::vector<QByteArray> damaged = {QByteArray(), QByteArray("not a font at all"),
                                       QByteArray(12, '\0'), QByteArray::fromHex("00010000ffff")};
    if (!font.isEmpty()) {
        // Cut short inside the table directory, then inside the tables
        // head, hmtx and cmap (where Carlito keeps them).
        for (const qsizetype length : {6, 100, 300, 1000, 12000})
            damaged.push_back(font.left(length));
        // Table offsets pointing past the end.
        QByteArray scrambled = font;
        for (qsizetype at = 20; at < 12 + 16 * 12 && at < scrambled.size(); at += 16)
            scrambled[at] = '\x7f';
        damaged.push_back(scrambled);
    }
    for (const QByteArray& bytes : damaged)
        EXPECT_FALSE(TrueTypeFont::fromBytes(bytes)) << bytes.size() << " bytes";
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Carlito-Regular.ttf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("junk");
    file.close();
    EXPECT_FALSE(FontFileWidthMeasure(FontFileWidthMeasure::carlitoIn(folder.path())).hasFont());
}
