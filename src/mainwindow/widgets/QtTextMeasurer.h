#pragma once

#include "display/TextMeasurer.h"

#include <QFont>

namespace rostrix {

// Measures texts with the font metrics of the grids' font on this screen.
class QtTextMeasurer : public TextMeasurer {
public:
    explicit QtTextMeasurer(const QFont& font = QFont(), int logicalDpiX = 96);

    void setFont(const QFont& font) { m_font = font; }
    int textWidth(const QString& text, const MeasureFont& font) const override;
    int twipsPerPixelX() const override;

private:
    QFont m_font;
    int m_logicalDpiX;
};

} // namespace rostrix
