#pragma once

#include "core/ContestInfo.h"

#include <QString>

namespace rostrix {

// The name the workbook is saved under.
class ExportFileName {
public:
    // The matrix folder, a separator unless the folder already ends in one
    // ("/" or "\"), the contest name, "-", the class and ".xlsx". Name and
    // class are used as typed.
    static QString make(const QString& matrixFolder, const ContestInfo& info);
};

} // namespace rostrix
