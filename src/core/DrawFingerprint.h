#pragma once

#include "core/GeneratedContest.h"

#include <QString>
#include <optional>

namespace rostrix {

// What identifies a published draw: the program version that made it, the
// seed of its balanced draw (when it has one) and a short checksum of the
// pilot records and the matrix. Printed on every printout, the contest page
// and in the pilots' QR codes, so anyone can check that a sheet belongs to
// the draw that was published, and `verify` can say whether a contest
// file's draw is the one its history makes.
struct DrawFingerprint {
    QString version;
    std::optional<quint64> seed;
    QString checksum;

    // The fingerprint of a draw made by this program.
    static DrawFingerprint of(const GeneratedContest& drawn, std::optional<quint64> seed);
    // Twelve hexadecimal digits in three groups ("1A2B-3C4D-5E6F") from a
    // SHA-256 of the pilots (name, frequency, zone), every place of the
    // matrix and the timekeepers when the draw has them: any changed name or
    // place changes it.
    static QString checksumOf(const GeneratedContest& drawn);
    // The version this program was built as ("2.0.0").
    static QString programVersion();

    // "Rostrix V2 2.0.0 · seed 42 · draw 1A2B-3C4D-5E6F" (no seed part
    // without a seed).
    QString text() const;

    bool operator==(const DrawFingerprint&) const = default;
};

} // namespace rostrix
