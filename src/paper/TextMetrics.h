#pragma once

#include "paper/PaperFont.h"

#include <QString>

namespace rostrix {

// Measures texts as they will be printed, in points (1/72 inch). The page
// layout asks it for every width it needs, so columns fit the real font.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of the text on one line.
    virtual double width(const QString& text, const PaperFont& font) const = 0;
    // Distance from one line of the font to the next.
    virtual double lineHeight(const PaperFont& font) const = 0;
};

} // namespace rostrix
