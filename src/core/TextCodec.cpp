#include "core/TextCodec.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace rostrix {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; 0 marks the five
// bytes that code page leaves undefined (they map to the C1 controls).
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = HighControls[byte - 0x80];
        return mapped != 0 ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

} // namespace

QString TextCodec::decode(const QByteArray& bytes) {
    // A UTF-16 byte-order mark says how the rest reads; the mark is no part
    // of the text.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                           : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(bytes.mid(2));
    }
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (!decoder.hasError())
        return text;
    // The byte order mark is no part of the text, whichever way the rest reads.
    return decodeWindows1252(body);
}

QString TextCodec::decodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(windows1252ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray TextCodec::encodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.append(static_cast<char>(code));
            continue;
        }
        // Code points from 0x80 up are never 0, the mark of an undefined byte.
        const auto found = std::find(HighControls.begin(), HighControls.end(), code);
        bytes.append(found != HighControls.end()
                         ? static_cast<char>(0x80 + (found - HighControls.begin()))
                         : '?');
    }
    return bytes;
}

} // namespace rostrix
