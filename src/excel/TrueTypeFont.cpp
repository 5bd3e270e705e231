#include "excel/TrueTypeFont.h"

#include <QFile>
#include <algorithm>

namespace rostrix {

namespace {

// Font files larger than this are not read (Carlito is below 1 MB).
constexpr qint64 MaxFontBytes = 64 * 1024 * 1024;

// Big-endian reads that fail softly: a read past the end gives nothing.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool has(qint64 position, qint64 count) const {
        return position >= 0 && count >= 0 && position + count <= m_bytes.size();
    }
    std::optional<std::uint16_t> u16(qint64 position) const {
        if (!has(position, 2))
            return std::nullopt;
        return static_cast<std::uint16_t>((byte(position) << 8) | byte(position + 1));
    }
    std::optional<std::uint32_t> u32(qint64 position) const {
        const auto high = u16(position);
        const auto low = u16(position + 2);
        if (!high || !low)
            return std::nullopt;
        return (static_cast<std::uint32_t>(*high) << 16) | *low;
    }

private:
    unsigned byte(qint64 position) const {
        return static_cast<unsigned char>(m_bytes[static_cast<qsizetype>(position)]);
    }
    const QByteArray& m_bytes;
};

// The bytes of the table with the given tag, empty when there is none.
QByteArray tableOf(const QByteArray& file, const char* tag) {
    const ByteReader reader(file);
    const auto tables = reader.u16(4);
    if (!tables)
        return {};
    for (int i = 0; i < *tables; ++i) {
        const qint64 record = 12 + 16 * static_cast<qint64>(i);
        if (!reader.has(record, 16))
            return {};
        if (file.mid(static_cast<qsizetype>(record), 4) != QByteArray(tag, 4))
            continue;
        const auto offset = reader.u32(record + 8);
        const auto length = reader.u32(record + 12);
        if (!offset || !length || !reader.has(*offset, *length))
            return {};
        return file.mid(static_cast<qsizetype>(*offset), static_cast<qsizetype>(*length));
    }
    return {};
}

// Offset within the cmap table of a format-4 subtable for Unicode, or 0.
std::uint32_t unicodeSubtable(const QByteArray& cmap) {
    const ByteReader reader(cmap);
    const auto count = reader.u16(2);
    if (!count)
        return 0;
    std::uint32_t chosen = 0;
    for (int i = 0; i < *count; ++i) {
        const qint64 record = 4 + 8 * static_cast<qint64>(i);
        const auto platform = reader.u16(record);
        const auto encoding = reader.u16(record + 2);
        const auto offset = reader.u32(record + 4);
        if (!platform || !encoding || !offset || reader.u16(*offset) != std::uint16_t{4})
            continue;
        // Windows Unicode BMP is the usual one; a Unicode-platform table will do.
        if (*platform == 3 && *encoding == 1)
            return *offset;
        if (*platform == 0 && chosen == 0)
            chosen = *offset;
    }
    return chosen;
}

} // namespace

std::optional<TrueTypeFont> TrueTypeFont::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFontBytes)
        return std::nullopt;
    return fromBytes(file.readAll());
}

std::optional<TrueTypeFont> TrueTypeFont::fromBytes(const QByteArray& bytes) {
    const ByteReader reader(bytes);
    const auto version = reader.u32(0);
    // TrueType outlines (1.0 or 'true'); collections and others are not read.
    if (!version || (*version != 0x00010000u && *version != 0x74727565u))
        return std::nullopt;
    TrueTypeFont font;
    const QByteArray head = tableOf(bytes, "head");
    const auto unitsPerEm = ByteReader(head).u16(18);
    if (!unitsPerEm || *unitsPerEm < 16)
        return std::nullopt;
    font.m_unitsPerEm = *unitsPerEm;
    if (!font.readHorizontalMetrics(tableOf(bytes, "hhea"), tableOf(bytes, "hmtx")) ||
        !font.readCharacterMap(tableOf(bytes, "cmap")))
        return std::nullopt;
    return font;
}

bool TrueTypeFont::readHorizontalMetrics(const QByteArray& hhea, const QByteArray& hmtx) {
    const auto count = ByteReader(hhea).u16(34);
    if (!count || *count == 0)
        return false;
    const ByteReader metrics(hmtx);
    m_advances.reserve(*count);
    for (int i = 0; i < *count; ++i) {
        const auto advance = metrics.u16(4 * static_cast<qint64>(i));
        if (!advance)
            return false;
        m_advances.push_back(*advance);
    }
    return true;
}

bool TrueTypeFont::readCharacterMap(const QByteArray& cmap) {
    const std::uint32_t start = unicodeSubtable(cmap);
    if (start == 0)
        return false;
    const ByteReader table(cmap);
    const auto length = table.u16(start + 2);
    const auto doubledSegments = table.u16(start + 6);
    if (!length || !doubledSegments || *doubledSegments == 0 || !table.has(start, *length))
        return false;
    m_cmap = cmap.mid(static_cast<qsizetype>(start), *length);
    const ByteReader subtable(m_cmap);
    const qint64 segments = *doubledSegments / 2;
    const qint64 ends = 14;
    const qint64 starts = ends + 2 * segments + 2;
    const qint64 deltas = starts + 2 * segments;
    const qint64 rangeOffsets = deltas + 2 * segments;
    for (qint64 i = 0; i < segments; ++i) {
        const auto end = subtable.u16(ends + 2 * i);
        const auto first = subtable.u16(starts + 2 * i);
        const auto delta = subtable.u16(deltas + 2 * i);
        const auto rangeOffset = subtable.u16(rangeOffsets + 2 * i);
        if (!end || !first || !delta || !rangeOffset)
            return false;
        Segment segment{*first, *end, *delta, 0};
        if (*rangeOffset != 0)
            segment.glyphArrayPosition =
                static_cast<std::uint32_t>(rangeOffsets + 2 * i + *rangeOffset);
        m_segments.push_back(segment);
    }
    return true;
}

int TrueTypeFont::glyphFor(char16_t character) const {
    for (const Segment& segment : m_segments) {
        if (character > segment.end)
            continue;
        if (character < segment.start)
            return 0;
        if (segment.glyphArrayPosition == 0)
            return (character + segment.delta) & 0xFFFF;
        const auto glyph = ByteReader(m_cmap).u16(
            segment.glyphArrayPosition + 2 * static_cast<qint64>(character - segment.start));
        if (!glyph || *glyph == 0)
            return 0;
        return (*glyph + segment.delta) & 0xFFFF;
    }
    return 0;
}

std::optional<int> TrueTypeFont::advance(char16_t character) const {
    const int glyph = glyphFor(character);
    if (glyph == 0 || m_advances.empty())
        return std::nullopt;
    // Glyphs past the metrics table share the last advance width.
    const std::size_t index = std::min(static_cast<std::size_t>(glyph), m_advances.size() - 1);
    return m_advances[index];
}

} // namespace rostrix
