#include "mainwindow/widgets/QtTextMeasurer.h"

#include <QFontMetrics>
#include <algorithm>

namespace rostrix {

QtTextMeasurer::QtTextMeasurer(const QFont& font, int logicalDpiX)
    : m_font(font), m_logicalDpiX(std::max(logicalDpiX, 1)) {}

int QtTextMeasurer::textWidth(const QString& text, const MeasureFont& font) const {
    QFont measured = m_font;
    measured.setBold(font.bold);
    return QFontMetrics(measured).horizontalAdvance(text);
}

int QtTextMeasurer::twipsPerPixelX() const {
    // A twip is 1/1440 inch.
    return std::max(1440 / m_logicalDpiX, 1);
}

} // namespace rostrix
