#pragma once

#include "excel/CellFormat.h"

#include <QString>

namespace rostrix {

// Measures cell texts for fitting column widths. Widths are in pixels at
// 96 per inch; column widths in the spreadsheet's character units, which
// count the widths of the default font's digits (Calibri 11: 7 pixels) plus
// 5 pixels of padding.
class TextWidthMeasure {
public:
    static constexpr double DigitPixels = 7;
    static constexpr double PaddingPixels = 5;
    // Room kept beside the text inside a cell (cell margins and grid line).
    static constexpr double CellMarginPixels = 7;

    virtual ~TextWidthMeasure() = default;

    // Width of one line of text in a cell of the given format.
    virtual double linePixels(const QString& line, const CellFormat& format) const = 0;

    // Width of the widest line of a text.
    double textPixels(const QString& text, const CellFormat& format) const;
    // The column width that shows the text in full; 0 for an empty text.
    double columnWidthFor(const QString& text, const CellFormat& format) const;

    // Conversions between pixels and column widths.
    static double columnWidthOfPixels(double pixels);
    static double pixelsOfColumnWidth(double width);

    // The metrics of the workbook's font when its files are installed
    // (Carlito, metric-compatible with Calibri), else an estimate from
    // character counts.
    static const TextWidthMeasure& standard();
};

} // namespace rostrix
