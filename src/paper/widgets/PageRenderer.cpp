#include "paper/widgets/PageRenderer.h"

#include "paper/widgets/QtTextMetrics.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace rostrix {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double LineWidth = 0.5; // points
const QColor CutLineColour(96, 96, 96);

struct Scale {
    double x;
    double y;

    QRectF rect(const QRectF& points) const {
        return QRectF(points.x() * x, points.y() * y, points.width() * x, points.height() * y);
    }
    QPointF point(const QPointF& points) const { return QPointF(points.x() * x, points.y() * y); }
};

Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return Qt::AlignLeft;
    case TextAlign::Centre:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void paintPage(QPainter& painter, const PrintedPage& page, const Scale& scale) {
    const QPen frame(Qt::black, LineWidth * scale.x);
    for (const PageBox& box : page.boxes) {
        const QRectF rect = scale.rect(box.box);
        if (box.fill)
            painter.fillRect(rect, QColor(box.fill->red, box.fill->green, box.fill->blue));
        if (box.framed) {
            painter.setPen(frame);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    QPen cut(CutLineColour, LineWidth * scale.x, Qt::DashLine);
    for (const PageLine& line : page.lines) {
        painter.setPen(line.dashed ? cut : frame);
        painter.drawLine(scale.point(line.from), scale.point(line.to));
    }
    painter.setPen(Qt::black);
    for (const PageText& text : page.texts) {
        painter.setFont(QtTextMetrics::qtFont(text.font));
        painter.drawText(scale.rect(text.box),
                         static_cast<int>(alignmentOf(text.align) | Qt::AlignVCenter) |
                             Qt::TextDontClip | Qt::TextSingleLine,
                         text.text);
    }
}

} // namespace

QPageSize PageRenderer::pageSize(const PageSetup& setup) {
    return QPageSize(QSizeF(setup.paperWidth, setup.paperHeight), QPageSize::Millimeter,
                     setup.paperName, QPageSize::FuzzyMatch);
}

QPageLayout PageRenderer::pageLayout(const PageSetup& setup, PageOrientation orientation) {
    QPageLayout layout(pageSize(setup),
                       orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait,
                       QMarginsF(setup.margins.left, setup.margins.top, setup.margins.right,
                                 setup.margins.bottom),
                       QPageLayout::Millimeter);
    // The pages are laid out on the whole paper; the margins are kept in
    // the layout only so that a page set-up dialog shows them.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

bool PageRenderer::render(const PrintedDocument& document, QPagedPaintDevice& device) {
    PageOrientation current = document.pages.isEmpty() ? document.setup.orientation
                                                       : document.pages.first().orientation;
    device.setPageLayout(pageLayout(document.setup, current));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const Scale scale{device.logicalDpiX() / PointsPerInch, device.logicalDpiY() / PointsPerInch};
    for (qsizetype index = 0; index < document.pages.size(); ++index) {
        const PrintedPage& page = document.pages[index];
        if (index > 0) {
            if (page.orientation != current) {
                current = page.orientation;
                device.setPageLayout(pageLayout(document.setup, current));
            }
            device.newPage();
        }
        paintPage(painter, page, scale);
    }
    return painter.end();
}

} // namespace rostrix
