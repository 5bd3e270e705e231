#include "excel/ExportFileName.h"

namespace rostrix {

QString ExportFileName::make(const QString& matrixFolder, const ContestInfo& info) {
    QString name = matrixFolder;
    if (!name.endsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('\\')))
        name += QLatin1Char('/');
    return name + info.name + QLatin1Char('-') + info.contestClass + QStringLiteral(".xlsx");
}

} // namespace rostrix
