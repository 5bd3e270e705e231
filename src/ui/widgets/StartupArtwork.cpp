#include "ui/widgets/StartupArtwork.h"

#include "core/MessageBoxService.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <vector>

namespace rostrix {

namespace {

// Outline of the picture: a rounded panel with a round badge rising above
// its top-left corner.
const QRectF panelRect(0, 48, StartupArtwork::Width, StartupArtwork::Height - 48);
const QRectF badgeRect(24, 0, 176, 176);

QPainterPath outline() {
    QPainterPath path;
    path.addRoundedRect(panelRect, 36, 36);
    QPainterPath badge;
    badge.addEllipse(badgeRect);
    return path.united(badge);
}

void drawBody(QPainter& painter) {
    // The outline is drawn without smoothing so its edge pixels never take
    // a blend of the background colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    QLinearGradient sky(0, panelRect.top(), 0, panelRect.bottom());
    sky.setColorAt(0.0, QColor(16, 42, 92));
    sky.setColorAt(0.7, QColor(44, 110, 170));
    sky.setColorAt(1.0, QColor(120, 170, 90));
    painter.setBrush(sky);
    painter.drawPath(outline());

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The badge: a target of rings, as pylons and turn points are marked.
    QRadialGradient badgeFill(badgeRect.center(), badgeRect.width() / 2);
    badgeFill.setColorAt(0.0, QColor(250, 210, 60));
    badgeFill.setColorAt(1.0, QColor(210, 120, 20));
    painter.setBrush(badgeFill);
    painter.drawEllipse(badgeRect.adjusted(8, 8, -8, -8));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 180), 4));
    for (int ring = 0; ring < 3; ++ring) {
        const qreal inset = 28 + ring * 20;
        painter.drawEllipse(badgeRect.adjusted(inset, inset, -inset, -inset));
    }
    // A ground strip with a row of heat flags along the bottom.
    painter.setPen(Qt::NoPen);
    const QColor flagColours[] = {QColor(220, 60, 50), QColor(250, 250, 250), QColor(40, 160, 80),
                                  QColor(250, 200, 40)};
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(flagColours[i % 4]);
        const qreal x = 240 + i * 28;
        QPolygonF flag;
        flag << QPointF(x, 392) << QPointF(x + 18, 398) << QPointF(x, 404);
        painter.drawPolygon(flag);
        painter.fillRect(QRectF(x - 2, 392, 2, 22), QColor(60, 60, 60));
    }
}

void drawAircraft(QPainter& painter) {
    painter.save();
    painter.translate(430, 150);
    painter.rotate(-12);
    painter.setPen(QPen(QColor(30, 30, 40), 2));
    painter.setBrush(QColor(235, 235, 240));
    // Wing, tailplane, fuselage and fin of a model seen from above.
    painter.drawRoundedRect(QRectF(-18, -95, 36, 190), 12, 12);
    painter.drawRoundedRect(QRectF(-112, -30, 20, 60), 6, 6);
    QPainterPath fuselage;
    fuselage.moveTo(70, 0);
    fuselage.cubicTo(60, -14, 20, -14, 0, -12);
    fuselage.lineTo(-110, -4);
    fuselage.lineTo(-110, 4);
    fuselage.lineTo(0, 12);
    fuselage.cubicTo(20, 14, 60, 14, 70, 0);
    painter.drawPath(fuselage);
    painter.setBrush(QColor(220, 60, 50));
    painter.drawEllipse(QPointF(72, 0), 5, 5);
    painter.drawLine(QPointF(74, -20), QPointF(74, 20));
    painter.restore();
}

void drawTexts(QPainter& painter, const QString& versionText) {
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(40, 200, 520, 80), Qt::AlignLeft | Qt::AlignVCenter,
                     applicationTitle());
    QFont line(QStringLiteral("Sans Serif"));
    line.setPixelSize(18);
    painter.setFont(line);
    painter.drawText(QRectF(44, 280, 520, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Contest matrices for radio-controlled model contests"));
    line.setPixelSize(14);
    painter.setFont(line);
    painter.drawText(QRectF(44, 330, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Loading..."));
    painter.drawText(QRectF(300, 330, 256, 24), Qt::AlignRight | Qt::AlignVCenter, versionText);
}

} // namespace

QImage StartupArtwork::render(const QString& versionText) {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(backgroundColour());
    QPainter painter(&picture);
    drawBody(painter);
    drawAircraft(painter);
    drawTexts(painter, versionText);
    return picture;
}

QRegion StartupArtwork::shapeOf(const QImage& picture, bool invert) {
    if (picture.isNull())
        return {};
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = pixels.pixel(0, 0) & RGB_MASK;
    std::vector<QRect> runs;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= pixels.width(); ++x) {
            const bool inShape =
                x < pixels.width() && (((row[x] & RGB_MASK) == transparent) == invert);
            if (inShape && start < 0)
                start = x;
            else if (!inShape && start >= 0) {
                runs.emplace_back(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    QRegion shape;
    // Runs of rows from the top, left to right, never overlapping: the
    // banded order the region takes them in directly.
    if (!runs.empty())
        shape.setRects(runs.data(), static_cast<int>(runs.size()));
    return shape;
}

} // namespace rostrix
