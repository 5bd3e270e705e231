#include "paper/widgets/QtTextMetrics.h"

#include <QFontMetricsF>

namespace rostrix {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double InchesPerMetre = 1.0 / 0.0254;

} // namespace

QtTextMetrics::QtTextMetrics() : m_reference(1, 1, QImage::Format_RGB32) {
    const int dotsPerMetre = static_cast<int>(ReferenceDpi * InchesPerMetre + 0.5);
    m_reference.setDotsPerMeterX(dotsPerMetre);
    m_reference.setDotsPerMeterY(dotsPerMetre);
}

QFont QtTextMetrics::qtFont(const PaperFont& font) {
    const bool fixed = font.face == PaperFont::Face::FixedPitch;
    QFont qt(fixed ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    qt.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    qt.setFixedPitch(fixed);
    qt.setPointSizeF(font.pointSize);
    qt.setBold(font.bold);
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setKerning(false);
    return qt;
}

double QtTextMetrics::width(const QString& text, const PaperFont& font) const {
    const QFontMetricsF metrics(qtFont(font), &m_reference);
    return metrics.horizontalAdvance(text) * PointsPerInch / m_reference.logicalDpiX();
}

double QtTextMetrics::lineHeight(const PaperFont& font) const {
    const QFontMetricsF metrics(qtFont(font), &m_reference);
    return metrics.lineSpacing() * PointsPerInch / m_reference.logicalDpiY();
}

} // namespace rostrix
