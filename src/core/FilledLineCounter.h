#pragma once

#include <QByteArrayView>

namespace rostrix {

// Counts the lines of a text file that hold something besides blanks
// (spaces and tabs), fed the file's bytes piece by piece as they are read,
// so a reader can stop at the first line past its limit without holding or
// decoding the rest. Lines end at CR, LF or CR LF. A UTF-16 byte-order mark
// at the start makes the count go by 16-bit units (either byte order); a
// UTF-8 mark is skipped. Every other encoding the program reads (UTF-8,
// Windows-1252) keeps blanks and line ends as single ASCII bytes, which no
// other character's bytes can be taken for.
class FilledLineCounter {
public:
    void add(QByteArrayView piece);
    // Counts a last line that has no line end.
    void finish();

    // The filled lines ended so far (after finish(): all of them).
    qint64 count() const { return m_count; }

private:
    enum class Unit { Unknown, Byte, Utf16LittleEndian, Utf16BigEndian };

    void addUnit(char16_t unit);
    // The first bytes decide how the rest reads; false while too few of
    // them have come to decide.
    bool decideUnit(QByteArrayView& piece);

    Unit m_unit = Unit::Unknown;
    unsigned char m_start[3] = {};
    int m_startBytes = 0;
    int m_pendingByte = -1; // the first byte of a 16-bit unit split between pieces
    bool m_lineFilled = false;
    qint64 m_count = 0;
};

} // namespace rostrix
