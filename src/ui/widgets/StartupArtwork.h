#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>

namespace rostrix {

// The start-up window's picture, drawn at run time on a uniform background
// colour, and the window shape a picture gives: the window shows only the
// pixels that differ from the picture's top-left pixel.
class StartupArtwork {
public:
    static constexpr int Width = 600;
    static constexpr int Height = 428;

    // The colour around the artwork, left out of the window's shape.
    static QColor backgroundColour() { return QColor(255, 0, 255); }

    // The artwork, with the version line in its corner.
    static QImage render(const QString& versionText);

    // Every pixel whose colour differs from the top-left pixel's (or, with
    // invert, every pixel of that colour), as rows of one-pixel-high runs.
    // A picture of one colour throughout gives an empty shape.
    static QRegion shapeOf(const QImage& picture, bool invert = false);
};

} // namespace rostrix
