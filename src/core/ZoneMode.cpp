#include "core/ZoneMode.h"

namespace rostrix {

ZoneMode ZoneModeText::fromSetting(const QString& text) {
    const QString mode = text.trimmed();
    if (mode.compare(QStringLiteral("Loose"), Qt::CaseInsensitive) == 0)
        return ZoneMode::Loose;
    if (mode.compare(QStringLiteral("Strick"), Qt::CaseInsensitive) == 0 ||
        mode.compare(QStringLiteral("Strict"), Qt::CaseInsensitive) == 0)
        return ZoneMode::Strict;
    return ZoneMode::None;
}

std::optional<ZoneMode> ZoneModeText::fromOption(const QString& text) {
    const QString mode = text.trimmed().toLower();
    if (mode == QStringLiteral("none"))
        return ZoneMode::None;
    if (mode == QStringLiteral("loose"))
        return ZoneMode::Loose;
    if (mode == QStringLiteral("strict"))
        return ZoneMode::Strict;
    return std::nullopt;
}

QString ZoneModeText::settingText(ZoneMode mode) {
    switch (mode) {
    case ZoneMode::Loose:
        return QStringLiteral("Loose");
    case ZoneMode::Strict:
        return QStringLiteral("Strick");
    case ZoneMode::None:
        break;
    }
    return QStringLiteral("None");
}

} // namespace rostrix
