#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace rostrix {

enum class PageOrientation { Portrait, Landscape };

// Space kept free at each edge of the paper, in millimetres.
struct PageMargins {
    double left = 15.0;
    double top = 15.0;
    double right = 15.0;
    double bottom = 15.0;

    bool operator==(const PageMargins&) const = default;
};

// The paper the user chose in Page Setup: its size (given upright), the
// orientation he prefers and the margins. Layouts may still turn a page to
// landscape when its content needs the width.
struct PageSetup {
    static constexpr double PointsPerMillimetre = 72.0 / 25.4;

    QString paperName = QStringLiteral("A4");
    double paperWidth = 210.0;  // millimetres, upright
    double paperHeight = 297.0; // millimetres, upright
    PageOrientation orientation = PageOrientation::Portrait;
    PageMargins margins;

    // The paper turned to the orientation, in points.
    QSizeF pageSize(PageOrientation turned) const;
    // The area inside the margins, in points from the paper's top left.
    QRectF printableRect(PageOrientation turned) const;

    // The texts the configuration file keeps: "210x297", "Portrait" or
    // "Landscape", and "left,top,right,bottom" in millimetres.
    QString sizeText() const;
    QString orientationText() const;
    QString marginsText() const;
    // Reads the stored texts; a missing or unusable text keeps its default.
    static PageSetup fromTexts(const QString& paperName, const QString& size,
                               const QString& orientation, const QString& margins);

    bool operator==(const PageSetup&) const = default;
};

} // namespace rostrix
