#pragma once

#include "paper/TextMetrics.h"

#include <QFont>
#include <QImage>

namespace rostrix {

// Measures with the fonts the pages are printed in, at a printer's
// resolution so screen hinting does not bend the widths.
class QtTextMetrics : public TextMetrics {
public:
    static constexpr int ReferenceDpi = 1200;

    QtTextMetrics();

    double width(const QString& text, const PaperFont& font) const override;
    double lineHeight(const PaperFont& font) const override;

    // The Qt font a paper font is printed with.
    static QFont qtFont(const PaperFont& font);

private:
    QImage m_reference;
};

} // namespace rostrix
