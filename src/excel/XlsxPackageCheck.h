#pragma once

#include <QString>
#include <optional>

namespace rostrix {

// Reads a freshly written .xlsx file back before it may replace the old
// workbook. The spreadsheet library builds each part in a temporary file
// and does not see a write into that file fail, so a full disk can leave
// parts empty or cut short inside a package that otherwise looks whole.
// Every part must unpack with its checksum and every XML part must be
// complete, well-formed XML.
class XlsxPackageCheck {
public:
    // Nothing when the package is whole, otherwise what is wrong with it.
    static std::optional<QString> problemIn(const QString& path);
};

} // namespace rostrix
