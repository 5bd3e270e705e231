#pragma once

#include "excel/Workbook.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// The workbook template: a text file beside the program that describes the
// template sheets (labels, styles, column widths, the rows and columns the
// export fills). Its format is described in the README; in short:
//
//   # comment
//   style header bold align=center border=thin fill=D9D9D9
//   sheet MASTER_ROUND [landscape]
//   width B 24
//   height 5 20
//   cell A1 label "Contest:"
//   cell C5 total =Sum(R5C2:R5C3)
//   cell B6:B9 slot
//   break 45
//   print auto
//   fit 1 0
//   repeat 5
//
// The print instructions are read by PrintSettingsReader.
//
// Template cells, widths and heights lie within MaxColumn columns and MaxRow
// rows: the export fills copies of these sheets, and a cell placed at the
// far corner of a sheet would make every copy as large as a whole sheet.
class WorkbookTemplate {
public:
    static constexpr int MaxRow = 1000;
    static constexpr int MaxColumn = 100; // column CV
    // The area as a range, "A1:CV1000".
    static QString areaText();

    // The file name looked for in the program's folder.
    static QString fileName() { return QStringLiteral("rx2-template.txt"); }
    static QString pathIn(const QString& programFolder);

    // The sheets every template must hold (names match without case).
    static QStringList requiredSheets();

    // Reads and parses the template file. Throws ExportFailure with the
    // file error (missing, unreadable) or the line that is malformed.
    static Workbook load(const QString& path);

    // Parses template text; sourceName names the file in error texts.
    static Workbook parse(const QString& text, const QString& sourceName);
};

} // namespace rostrix
