#pragma once

#include <QString>

namespace rostrix {

// The font a text is measured in: the window's font, or the cell's own.
struct MeasureFont {
    bool bold = false;
};

// Measures texts in pixels of the window's font, for sizing grid columns.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int textWidth(const QString& text, const MeasureFont& font) const = 0;
    // Twips per horizontal pixel of the screen (15 at 96 dots per inch).
    virtual int twipsPerPixelX() const { return 15; }
};

} // namespace rostrix
