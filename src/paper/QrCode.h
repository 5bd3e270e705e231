#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace rostrix {

// A QR code as a square of dark and light modules, made by libqrencode
// from a text in UTF-8 (byte mode marked as UTF-8, error correction level M).
class QrCode {
public:
    // The code, or nothing when the text is too long for any QR code.
    static std::optional<QrCode> encode(const QString& text);

    // Modules along one side (without the quiet zone around the code).
    int size() const { return m_size; }
    bool dark(int row, int column) const;

private:
    QrCode(int size, std::vector<bool> modules) : m_size(size), m_modules(std::move(modules)) {}

    int m_size = 0;
    std::vector<bool> m_modules;
};

} // namespace rostrix
