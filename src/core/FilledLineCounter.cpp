#include "core/FilledLineCounter.h"

#include <QByteArray>

namespace rostrix {

void FilledLineCounter::addUnit(char16_t unit) {
    if (unit == u'\r' || unit == u'\n') {
        // The LF of a CR LF ends an empty line, which is not counted.
        if (m_lineFilled)
            ++m_count;
        m_lineFilled = false;
    } else if (unit != u' ' && unit != u'\t') {
        m_lineFilled = true;
    }
}

bool FilledLineCounter::decideUnit(QByteArrayView& piece) {
    // The first three bytes are kept aside until they tell the encoding.
    while (m_startBytes < 3 && !piece.isEmpty()) {
        m_start[m_startBytes++] = static_cast<unsigned char>(piece.front());
        piece = piece.sliced(1);
        if (m_startBytes == 2 && m_start[0] == 0xFF && m_start[1] == 0xFE) {
            m_unit = Unit::Utf16LittleEndian;
            return true;
        }
        if (m_startBytes == 2 && m_start[0] == 0xFE && m_start[1] == 0xFF) {
            m_unit = Unit::Utf16BigEndian;
            return true;
        }
    }
    if (m_startBytes < 3)
        return false;
    m_unit = Unit::Byte;
    const bool utf8Mark = m_start[0] == 0xEF && m_start[1] == 0xBB && m_start[2] == 0xBF;
    if (!utf8Mark)
        for (const unsigned char byte : m_start)
            addUnit(byte);
    return true;
}

void FilledLineCounter::add(QByteArrayView piece) {
    if (m_unit == Unit::Unknown && !decideUnit(piece))
        return;
    if (m_unit == Unit::Byte) {
        for (const char byte : piece)
            addUnit(static_cast<unsigned char>(byte));
        return;
    }
    for (const char byte : piece) {
        const int value = static_cast<unsigned char>(byte);
        if (m_pendingByte < 0) {
            m_pendingByte = value;
            continue;
        }
        const int high = m_unit == Unit::Utf16LittleEndian ? value : m_pendingByte;
        const int low = m_unit == Unit::Utf16LittleEndian ? m_pendingByte : value;
        addUnit(static_cast<char16_t>(high << 8 | low));
        m_pendingByte = -1;
    }
}

void FilledLineCounter::finish() {
    if (m_unit == Unit::Unknown) {
        // A file of one or two bytes: they are the text.
        m_unit = Unit::Byte;
        for (int i = 0; i < m_startBytes; ++i)
            addUnit(m_start[i]);
    }
    if (m_lineFilled)
        ++m_count;
    m_lineFilled = false;
}

} // namespace rostrix
