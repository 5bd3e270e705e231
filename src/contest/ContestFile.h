#pragma once

#include "contest/Contest.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace rostrix {

// The contest file (".rxc"): one JSON object with a format name and a
// version. Reading checks every field, so a damaged file is refused with
// the reason instead of half-loading; a file of a newer version is refused
// too. Writing goes through the atomic file write.
class ContestFile {
public:
    static constexpr int Version = 1;
    static QString formatName() { return QStringLiteral("rostrix-contest"); }
    static QString extension() { return QStringLiteral("rxc"); }

    static QByteArray toBytes(const Contest& contest);
    // The contest, or why the bytes are not a contest this program reads.
    static std::variant<Contest, QString> fromBytes(const QByteArray& bytes);

    // Nothing on success, otherwise the reason.
    static std::optional<QString> save(const QString& path, const Contest& contest);
    static std::variant<Contest, QString> load(const QString& path);
};

} // namespace rostrix
