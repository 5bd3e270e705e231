#include "excel/FontFileWidthMeasure.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

namespace rostrix {

namespace {

// Pixels per point at 96 pixels per inch.
constexpr double PixelsPerPoint = 96.0 / 72.0;
constexpr double DefaultFontSize = 11.0;

// Where Debian puts Carlito (fonts-crosextra-carlito), then the user's and
// the system's font folders.
QStringList fontFolders() {
    QStringList folders{QStringLiteral("/usr/share/fonts/truetype/crosextra")};
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation))
        folders.append(QDir(folder).filePath(QStringLiteral("truetype/crosextra")));
    folders.append(QStandardPaths::standardLocations(QStandardPaths::FontsLocation));
    return folders;
}

} // namespace

FontFileWidthMeasure::FontFileWidthMeasure(const Files& files)
    : m_regular(TrueTypeFont::load(files.regular)), m_bold(TrueTypeFont::load(files.bold)),
      m_italic(TrueTypeFont::load(files.italic)),
      m_boldItalic(TrueTypeFont::load(files.boldItalic)) {}

FontFileWidthMeasure::Files FontFileWidthMeasure::carlitoIn(const QString& folder) {
    const QDir dir(folder);
    return {dir.filePath(QStringLiteral("Carlito-Regular.ttf")),
            dir.filePath(QStringLiteral("Carlito-Bold.ttf")),
            dir.filePath(QStringLiteral("Carlito-Italic.ttf")),
            dir.filePath(QStringLiteral("Carlito-BoldItalic.ttf"))};
}

FontFileWidthMeasure FontFileWidthMeasure::workbookFont() {
    for (const QString& folder : fontFolders()) {
        const Files files = carlitoIn(folder);
        if (QFileInfo::exists(files.regular))
            return FontFileWidthMeasure(files);
    }
    return FontFileWidthMeasure(Files{});
}

const TrueTypeFont* FontFileWidthMeasure::faceFor(const CellFormat& format) const {
    if (!m_regular)
        return nullptr;
    // The face asked for, else bold for bold italic, else the regular one.
    if (format.bold && format.italic && m_boldItalic)
        return &*m_boldItalic;
    if (format.bold && m_bold)
        return &*m_bold;
    if (format.italic && !format.bold && m_italic)
        return &*m_italic;
    return &*m_regular;
}

double FontFileWidthMeasure::estimatedPixels(const QString& line, const CellFormat& format) {
    const double scale = format.effectiveFontSize() / DefaultFontSize * (format.bold ? 1.1 : 1.0);
    return static_cast<double>(line.size()) * (DigitPixels + 0.5) * scale;
}

double FontFileWidthMeasure::linePixels(const QString& line, const CellFormat& format) const {
    const TrueTypeFont* face = faceFor(format);
    if (!face)
        return estimatedPixels(line, format);
    // The spreadsheet lays glyphs out at whole pixels, so each advance is
    // rounded on its own. A character the font lacks counts as an 'M'.
    const double pixelsPerUnit = format.effectiveFontSize() * PixelsPerPoint / face->unitsPerEm();
    const int wide = face->advance(u'M').value_or(face->unitsPerEm());
    double pixels = 0;
    for (const QChar c : line)
        pixels += std::round(face->advance(c.unicode()).value_or(wide) * pixelsPerUnit);
    return pixels;
}

} // namespace rostrix
