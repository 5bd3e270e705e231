/*
 * Writes text to a C stdio stream, with control bytes turned into visible escapes. Each write goes
 * through visible, which carries a trailing CR or C1 lead byte across writes in m_pending. The
 * destructor writes that held byte through finish.
 */
#include "cli/TerminalSafeDevice.h"

namespace rostrix {

namespace {

// The prefix followed by two lowercase hex digits, high nibble first: byte 0x1b with "\\x" gives
// \x1b.
QByteArray hexEscape(const char* prefix, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    QByteArray escape(prefix);
    escape += digits[byte >> 4];
    escape += digits[byte & 0x0f];
    return escape;
}

// The lead byte of U+0080 to U+00BF in UTF-8.
constexpr unsigned char C1Lead = 0xc2;

} // namespace

TerminalSafeDevice::TerminalSafeDevice(FILE* stream) : m_stream(stream) {
    // Unbuffered, and each write is flushed at once, so output from both streams shows in the
    // order it was written.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TerminalSafeDevice::~TerminalSafeDevice() {
    put(finish(m_pending));
    std::fflush(m_stream);
}

QByteArray TerminalSafeDevice::visible(const QByteArray& bytes, QByteArray& pending) {
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!pending.isEmpty()) {
            const auto first = static_cast<unsigned char>(pending.front());
            pending.clear();
            if (first == '\r' && byte == '\n') {
                out += '\n';
                continue;
            }
            if (first == C1Lead && byte >= 0x80 && byte <= 0x9f) {
                out += hexEscape("\\u00", byte);
                continue;
            }
            // Otherwise a held CR shows as \x0d and a held lead byte passes unchanged, and the
            // current byte is then handled as usual; a CR followed by a CR is held once more.
            out += first == '\r' ? hexEscape("\\x", first) : QByteArray(1, char(first));
        }
        if (byte == '\r' || byte == C1Lead)
            pending = QByteArray(1, c);
        else if (byte == '\n' || byte == '\t')
            out += c;
        else if (byte < 0x20)
            out += hexEscape("\\x", byte);
        else if (byte == 0x7f)
            out += hexEscape("\\u00", byte);
        else
            out += c;
    }
    return out;
}

QByteArray TerminalSafeDevice::finish(QByteArray& pending) {
    if (pending.isEmpty())
        return {};
    const auto first = static_cast<unsigned char>(pending.front());
    pending.clear();
    return first == '\r' ? hexEscape("\\x", first) : QByteArray(1, char(first));
}

bool TerminalSafeDevice::put(const QByteArray& bytes) {
    return bytes.isEmpty() ||
           std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), m_stream) ==
               static_cast<std::size_t>(bytes.size());
}

qint64 TerminalSafeDevice::writeData(const char* data, qint64 size) {
    // A short fwrite fails the whole write with -1; otherwise the full size counts as written,
    // even when a byte is held back in m_pending.
    if (!put(visible(QByteArray::fromRawData(data, size), m_pending)))
        return -1;
    std::fflush(m_stream);
    return size;
}

} // namespace rostrix
