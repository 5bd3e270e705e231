#pragma once

#include "core/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace rostrix::fuzz {

// The fuzzer's bytes without a copy, so reading past them is caught.
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(size));
}

// The bytes decoded as the program decodes a file it reads.
inline QString fileText(const std::uint8_t* data, std::size_t size) {
    return TextCodec::decode(bytesOf(data, size));
}

// The bytes as UTF-8, as typed text reaches the program.
inline QString typedText(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Stops the fuzzer with a report when a property of the reader does not hold.
#define ROSTRIX_FUZZ_CHECK(condition)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            __builtin_trap();                                                                      \
    } while (false)

} // namespace rostrix::fuzz
