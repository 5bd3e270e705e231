#include "cli/FairnessJson.h"

#include <QJsonArray>

namespace rostrix {

QJsonObject FairnessJson::object(const FairnessReport& report) {
    QJsonArray mostMet;
    for (const FairnessReport::Pair& pair : report.mostMet)
        mostMet.append(QJsonObject{{QStringLiteral("a"), pair.a},
                                   {QStringLiteral("b"), pair.b},
                                   {QStringLiteral("count"), pair.count}});
    return QJsonObject{
        {QStringLiteral("pairs"), static_cast<qint64>(report.pairs)},
        {QStringLiteral("mean"), report.mean},
        {QStringLiteral("sd"), report.sd},
        {QStringLiteral("mad"), report.mad},
        {QStringLiteral("max"), report.max},
        {QStringLiteral("min"), report.min},
        {QStringLiteral("neverMet"), static_cast<qint64>(report.neverMet)},
        {QStringLiteral("floorSd"), report.floorSd},
        {QStringLiteral("floorMad"), report.floorMad},
        {QStringLiteral("boundSd"), report.boundSd},
        {QStringLiteral("mostMet"), mostMet},
    };
}

} // namespace rostrix
