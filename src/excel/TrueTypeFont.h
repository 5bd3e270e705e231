#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace rostrix {

// The horizontal metrics of a TrueType font file, enough to measure a line
// of text: the design units per em (table head), the advance width of every
// glyph (tables hhea and hmtx) and the character-to-glyph map (table cmap,
// format 4: the Basic Multilingual Plane).
class TrueTypeFont {
public:
    // Reads a font file; nothing when it is missing or not a usable font.
    static std::optional<TrueTypeFont> load(const QString& path);
    // Reads the bytes of a font file; nothing when they are not a usable font.
    static std::optional<TrueTypeFont> fromBytes(const QByteArray& bytes);

    int unitsPerEm() const { return m_unitsPerEm; }
    // Advance width in font units of the glyph for a character; nothing when
    // the font has no glyph for it.
    std::optional<int> advance(char16_t character) const;

private:
    struct Segment {
        std::uint16_t start = 0;
        std::uint16_t end = 0;
        std::uint16_t delta = 0;
        // Segments mapped through the glyph array: where in the subtable the
        // glyph of the segment's first character is stored; 0 for segments
        // mapped by the delta alone.
        std::uint32_t glyphArrayPosition = 0;
    };

    bool readHorizontalMetrics(const QByteArray& hhea, const QByteArray& hmtx);
    bool readCharacterMap(const QByteArray& cmap);

    int glyphFor(char16_t character) const;

    int m_unitsPerEm = 0;
    std::vector<std::uint16_t> m_advances;
    std::vector<Segment> m_segments;
    // The bytes of the cmap subtable, read by glyph-array lookups.
    QByteArray m_cmap;
};

} // namespace rostrix
