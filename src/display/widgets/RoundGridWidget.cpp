#include "display/widgets/RoundGridWidget.h"

#include <QHeaderView>
#include <algorithm>

namespace rostrix {

RoundGridWidget::RoundGridWidget(QWidget* parent) : QTableWidget(parent) {
    // The grid's own row 0 and column 0 are the headings, so the table's
    // header views are not needed.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(gridFont());
}

QFont RoundGridWidget::gridFont() {
    return QFont(QStringLiteral("Sans Serif"), 9);
}

QTableWidgetItem* RoundGridWidget::itemAt(int row, int column) {
    QTableWidgetItem* cellItem = item(row, column);
    if (cellItem == nullptr) {
        cellItem = new QTableWidgetItem;
        setItem(row, column, cellItem);
    }
    return cellItem;
}

void RoundGridWidget::showGrid(const RoundGrid& grid, int twipsPerPixel) {
    setUpdatesEnabled(false);
    setRowCount(grid.rows());
    setColumnCount(grid.columns());
    const QBrush headingBrush = palette().button();
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            const GridCell cell = grid.cell(row, column);
            QTableWidgetItem* cellItem = itemAt(row, column);
            cellItem->setText(cell.text);
            QFont cellFont = font();
            cellFont.setBold(cell.bold);
            cellItem->setFont(cellFont);
            cellItem->setTextAlignment(cell.centred ? Qt::AlignCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
            const bool heading = row < grid.fixedRows() || column < grid.fixedColumns();
            if (cell.background)
                cellItem->setBackground(
                    QColor(cell.background->red, cell.background->green, cell.background->blue));
            else
                cellItem->setBackground(heading ? headingBrush : QBrush());
            cellItem->setFlags(heading ? Qt::ItemIsEnabled
                                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
    const int divisor = std::max(twipsPerPixel, 1);
    for (int column = 0; column < grid.columns(); ++column) {
        const int twips = grid.columnWidth(column);
        setColumnHidden(column, twips == 0);
        setColumnWidth(column, twips / divisor);
    }
    setUpdatesEnabled(true);
}

} // namespace rostrix
