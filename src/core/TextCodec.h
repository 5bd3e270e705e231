#pragma once

#include <QByteArray>
#include <QString>

namespace rostrix {

// Text in files: read as UTF-16 when the file starts with a UTF-16
// byte-order mark (little or big endian), otherwise as UTF-8, falling back to
// Windows-1252 when the bytes are not valid UTF-8 (rosters and settings from
// older machines); written as UTF-8 unless a format asks for the single-byte
// code page.
class TextCodec {
public:
    static QString decode(const QByteArray& bytes);
    static QString decodeWindows1252(const QByteArray& bytes);
    static QByteArray encodeUtf8(const QString& text) { return text.toUtf8(); }
    // Characters outside Windows-1252 become '?'.
    static QByteArray encodeWindows1252(const QString& text);
};

} // namespace rostrix
