#include "mainwindow/widgets/GridPrinter.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace rostrix {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr int TwipsPerInch = 1440;

int toPixels(double millimetres, int dpi) {
    return static_cast<int>(millimetres * dpi / MillimetresPerInch);
}

// Column widths in device pixels, narrowed together to fit the width.
QList<int> columnWidths(const RoundGrid& grid, int dpi, int available) {
    QList<int> widths;
    long long total = 0;
    for (int column = 0; column < grid.columns(); ++column) {
        const int width =
            static_cast<int>(static_cast<long long>(grid.columnWidth(column)) * dpi / TwipsPerInch);
        widths.append(width);
        total += width;
    }
    if (total > available && total > 0)
        for (int& width : widths)
            width = static_cast<int>(static_cast<long long>(width) * available / total);
    return widths;
}

void drawRow(QPainter& painter, const RoundGrid& grid, int row, int top, int left, int height,
             const QList<int>& widths, const QFont& font) {
    int x = left;
    for (int column = 0; column < grid.columns(); ++column) {
        const int width = widths[column];
        if (width <= 0)
            continue;
        const GridCell cell = grid.cell(row, column);
        const QRect box(x, top, width, height);
        if (cell.background)
            painter.fillRect(
                box, QColor(cell.background->red, cell.background->green, cell.background->blue));
        painter.drawRect(box);
        QFont cellFont = font;
        cellFont.setBold(cell.bold);
        painter.setFont(cellFont);
        const int padding = height / 6;
        painter.drawText(box.adjusted(padding, 0, -padding, 0),
                         Qt::AlignVCenter | (cell.centred ? Qt::AlignHCenter : Qt::AlignLeft),
                         cell.text);
        x += width;
    }
}

} // namespace

QList<QPair<int, int>> GridPrinter::pagePlan(int gridRows, int rowsPerPage) {
    QList<QPair<int, int>> pages;
    const int bodyPerPage = qMax(1, rowsPerPage - 1);
    for (int first = 1; first < gridRows; first += bodyPerPage)
        pages.append({first, qMin(gridRows - 1, first + bodyPerPage - 1)});
    if (pages.isEmpty())
        pages.append({1, 0}); // only the heading row
    return pages;
}

int GridPrinter::print(const RoundGrid& grid, QPagedPaintDevice& device, const QString& title,
                       const QString& subtitle) {
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    const int dpi = device.logicalDpiY();
    const int margin = toPixels(MarginMillimetres, dpi);
    const QRect area(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    QFont font(QStringLiteral("Sans Serif"), 10);
    painter.setFont(font);
    const int rowHeight = QFontMetrics(font, &device).height() * 3 / 2;
    const int rowsPerPage = qMax(2, area.height() / qMax(1, rowHeight));
    const QList<int> widths = columnWidths(grid, device.logicalDpiX(), area.width());
    const QString secondLine =
        subtitle.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : subtitle;

    const QList<QPair<int, int>> pages = pagePlan(grid.rows(), rowsPerPage);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        painter.setFont(font);
        if (!title.isEmpty())
            painter.drawText(margin, toPixels(TitleMillimetres, dpi), title);
        painter.drawText(margin, toPixels(SubtitleMillimetres, dpi), secondLine);
        int top = area.top();
        drawRow(painter, grid, 0, top, area.left(), rowHeight, widths, font);
        for (int row = pages[page].first; row <= pages[page].second; ++row) {
            top += rowHeight;
            drawRow(painter, grid, row, top, area.left(), rowHeight, widths, font);
        }
    }
    return static_cast<int>(pages.size());
}

} // namespace rostrix
