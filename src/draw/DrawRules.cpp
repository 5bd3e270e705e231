#include "draw/DrawRules.h"

#include <QStringList>

namespace rostrix {

QString DrawRules::summary() const {
    QStringList parts;
    if (rest > 0)
        parts.append(QStringLiteral("rest %1").arg(rest));
    if (teamTimekeepers)
        parts.append(QStringLiteral("team timekeepers"));
    else if (timekeepers)
        parts.append(QStringLiteral("timekeepers"));
    if (channelSpacing > 1)
        parts.append(QStringLiteral("channel spacing %1").arg(channelSpacing));
    if (fairPlaces)
        parts.append(QStringLiteral("fair places"));
    return parts.isEmpty() ? QStringLiteral("no rules") : parts.join(QStringLiteral(", "));
}

} // namespace rostrix
