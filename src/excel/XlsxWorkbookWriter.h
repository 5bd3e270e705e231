#pragma once

#include "excel/Workbook.h"

#include <QString>

namespace rostrix {

// Writes the in-memory workbook as an .xlsx file with libxlsxwriter: sheets
// in the model's order, hidden sheets hidden, formats, column widths, row
// heights and manual page breaks. Formulas are translated from R1C1 to A1
// with absolute references and stored with their calculated results.
// The file is written through SafeFileWriter, beside the target under a
// temporary name and renamed into place, so a failure leaves neither half a
// file nor a damaged older one. Failures throw ExportFailure: a failed file
// write with the number of its cause, a workbook open in a spreadsheet
// program as a held file.
class XlsxWorkbookWriter {
public:
    static void write(const Workbook& workbook, const QString& path);
    // Whether a spreadsheet program has the workbook at path open, as its
    // lock file beside it shows.
    static bool isHeldByAnotherProgram(const QString& path);
};

} // namespace rostrix
