#include "paper/PageSetup.h"

#include <QStringList>
#include <algorithm>

namespace rostrix {

namespace {

// A number written with at most two decimals and no trailing zeros.
QString millimetres(double value) {
    return QString::number(value, 'g', 6);
}

bool positive(double value) {
    return value > 0.0 && value < 10000.0;
}

// A margin must leave some paper: at most a third of the shorter side.
bool usableMargin(double value, double shorterSide) {
    return value >= 0.0 && value <= shorterSide / 3.0;
}

} // namespace

QSizeF PageSetup::pageSize(PageOrientation turned) const {
    const QSizeF upright(paperWidth * PointsPerMillimetre, paperHeight * PointsPerMillimetre);
    return turned == PageOrientation::Portrait ? upright : upright.transposed();
}

QRectF PageSetup::printableRect(PageOrientation turned) const {
    const QSizeF size = pageSize(turned);
    const double left = margins.left * PointsPerMillimetre;
    const double top = margins.top * PointsPerMillimetre;
    const double right = margins.right * PointsPerMillimetre;
    const double bottom = margins.bottom * PointsPerMillimetre;
    return QRectF(left, top, size.width() - left - right, size.height() - top - bottom);
}

QString PageSetup::sizeText() const {
    return millimetres(paperWidth) + QLatin1Char('x') + millimetres(paperHeight);
}

QString PageSetup::orientationText() const {
    return orientation == PageOrientation::Landscape ? QStringLiteral("Landscape")
                                                     : QStringLiteral("Portrait");
}

QString PageSetup::marginsText() const {
    return QStringList{millimetres(margins.left), millimetres(margins.top),
                       millimetres(margins.right), millimetres(margins.bottom)}
        .join(QLatin1Char(','));
}

PageSetup PageSetup::fromTexts(const QString& paperName, const QString& size,
                               const QString& orientation, const QString& margins) {
    PageSetup setup;
    const QStringList sides = size.split(QLatin1Char('x'));
    bool widthRead = false;
    bool heightRead = false;
    const double width = sides.size() == 2 ? sides[0].trimmed().toDouble(&widthRead) : 0.0;
    const double height = sides.size() == 2 ? sides[1].trimmed().toDouble(&heightRead) : 0.0;
    if (widthRead && heightRead && positive(width) && positive(height)) {
        setup.paperWidth = width;
        setup.paperHeight = height;
        setup.paperName = paperName.trimmed().isEmpty() ? setup.sizeText() : paperName.trimmed();
    }
    if (orientation.trimmed().compare(QStringLiteral("Landscape"), Qt::CaseInsensitive) == 0)
        setup.orientation = PageOrientation::Landscape;
    const QStringList parts = margins.split(QLatin1Char(','));
    if (parts.size() == 4) {
        double values[4] = {};
        bool allRead = true;
        const double shorter = std::min(setup.paperWidth, setup.paperHeight);
        for (int i = 0; i < 4; ++i) {
            bool read = false;
            values[i] = parts[i].trimmed().toDouble(&read);
            allRead = allRead && read && usableMargin(values[i], shorter);
        }
        if (allRead)
            setup.margins = {values[0], values[1], values[2], values[3]};
    }
    return setup;
}

} // namespace rostrix
