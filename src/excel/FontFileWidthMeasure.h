#pragma once

#include "excel/TextWidthMeasure.h"
#include "excel/TrueTypeFont.h"

#include <QString>
#include <optional>

namespace rostrix {

// Measures texts with the advance widths of a font family read from its
// TrueType files (regular, bold, italic, bold italic). A face that is not
// installed borrows the nearest one that is; without the regular face every
// text is estimated from its character count.
class FontFileWidthMeasure : public TextWidthMeasure {
public:
    struct Files {
        QString regular;
        QString bold;
        QString italic;
        QString boldItalic;
    };

    explicit FontFileWidthMeasure(const Files& files);

    // Carlito, the metric-compatible stand-in for the workbook's Calibri,
    // looked for in the system's font folders.
    static FontFileWidthMeasure workbookFont();
    // The Carlito files in a folder.
    static Files carlitoIn(const QString& folder);

    // Whether the regular face was read (otherwise widths are estimates).
    bool hasFont() const { return m_regular.has_value(); }

    double linePixels(const QString& line, const CellFormat& format) const override;

    // The estimate used without font files: a character a digit wide, bold
    // a tenth wider, scaled by the font size.
    static double estimatedPixels(const QString& line, const CellFormat& format);

private:
    const TrueTypeFont* faceFor(const CellFormat& format) const;

    std::optional<TrueTypeFont> m_regular;
    std::optional<TrueTypeFont> m_bold;
    std::optional<TrueTypeFont> m_italic;
    std::optional<TrueTypeFont> m_boldItalic;
};

} // namespace rostrix
