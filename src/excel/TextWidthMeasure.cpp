#include "excel/TextWidthMeasure.h"

#include "excel/FontFileWidthMeasure.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace rostrix {

double TextWidthMeasure::textPixels(const QString& text, const CellFormat& format) const {
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, linePixels(line, format));
    return widest;
}

double TextWidthMeasure::columnWidthFor(const QString& text, const CellFormat& format) const {
    if (text.isEmpty())
        return 0;
    return columnWidthOfPixels(textPixels(text, format) + CellMarginPixels);
}

double TextWidthMeasure::columnWidthOfPixels(double pixels) {
    // Rounded up to 1/100 of a character, so the column is never narrower.
    const double width = std::max(0.0, pixels - PaddingPixels) / DigitPixels;
    return std::ceil(width * 100.0 - 1e-9) / 100.0;
}

double TextWidthMeasure::pixelsOfColumnWidth(double width) {
    if (width <= 0)
        return 0;
    return width * DigitPixels + PaddingPixels;
}

const TextWidthMeasure& TextWidthMeasure::standard() {
    static const FontFileWidthMeasure measure = FontFileWidthMeasure::workbookFont();
    return measure;
}

} // namespace rostrix
