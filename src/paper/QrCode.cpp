#include "paper/QrCode.h"

#include <memory>
#include <qrencode.h>

namespace rostrix {

std::optional<QrCode> QrCode::encode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest code that holds the text.
    const std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_M),
                                                                  &QRinput_free);
    if (!input)
        return std::nullopt;
    // The ECI header tells readers the bytes are UTF-8 (designator 26);
    // without it some guess another character set for names like "Müller"
    // or the fingerprint's middle dots.
    constexpr unsigned int Utf8Designator = 26;
    if (QRinput_appendECIheader(input.get(), Utf8Designator) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(bytes.size()),
                       reinterpret_cast<const unsigned char*>(bytes.constData())) != 0)
        return std::nullopt;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeInput(input.get()),
                                                               &QRcode_free);
    if (!code || code->width <= 0)
        return std::nullopt;
    const int size = code->width;
    std::vector<bool> modules(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < modules.size(); ++i)
        modules[i] = (code->data[i] & 1U) != 0; // the lowest bit marks a dark module
    return QrCode(size, std::move(modules));
}

bool QrCode::dark(int row, int column) const {
    if (row < 0 || column < 0 || row >= m_size || column >= m_size)
        return false;
    return m_modules[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_size) +
                     static_cast<std::size_t>(column)];
}

} // namespace rostrix
