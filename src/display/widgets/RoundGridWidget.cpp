#include "display/widgets/RoundGridWidget.h"

#include "display/GridColumnFit.h"
#include "display/PaletteTint.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace rostrix {

namespace {

// Room left and right of a cell's text, in pixels.
constexpr int TextPadding = 12;
// Room above and below a cell's text, in pixels.
constexpr int RowPadding = 8;

} // namespace

RoundGridWidget::RoundGridWidget(QWidget* parent) : QTableWidget(parent) {
    // The grid's own row 0 and column 0 are the headings, so the table's
    // header views are not needed.
    horizontalHeader()->hide();
    // The leading column is narrower than the header's usual smallest section.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    // Rows as tall as their text needs, not the style's roomier default, so
    // a small screen still shows most of a round.
    verticalHeader()->setMinimumSectionSize(
        std::min(verticalHeader()->minimumSectionSize(), rowHeight()));
    verticalHeader()->setDefaultSectionSize(rowHeight());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(gridFont());
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
}

bool RoundGridWidget::isPlaceAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() && index.row() >= 1 && index.column() >= 1;
}

std::optional<QPoint> RoundGridWidget::draggedPlace(const QMimeData* mime,
                                                    const QObject* source) const {
    if (source != this || mime == nullptr || !mime->hasFormat(placeMimeType()))
        return std::nullopt;
    const QList<QByteArray> parts = mime->data(placeMimeType()).split(',');
    if (parts.size() != 2)
        return std::nullopt;
    return QPoint(parts[1].toInt(), parts[0].toInt());
}

void RoundGridWidget::mousePressEvent(QMouseEvent* event) {
    m_pressPoint = event->position().toPoint();
    m_pressIndex = isPlaceAt(m_pressPoint) ? indexAt(m_pressPoint) : QModelIndex();
    QTableWidget::mousePressEvent(event);
}

void RoundGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a double-click starts no drag, even when the
    // mouse moves before the button comes up.
    m_pressIndex = QModelIndex();
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !isPlaceAt(point)) {
        QTableWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex place = indexAt(point);
    setCurrentIndex(place);
    Q_EMIT placeOpened(place.row(), place.column());
}

void RoundGridWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !m_pressIndex.isValid() ||
        (event->position().toPoint() - m_pressPoint).manhattanLength() <
            QApplication::startDragDistance()) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    const QString text = m_pressIndex.data().toString();
    auto* mime = new QMimeData;
    mime->setData(placeMimeType(),
                  QByteArray::number(m_pressIndex.row()) + ',' +
                      QByteArray::number(m_pressIndex.column()));
    mime->setText(text);
    m_pressIndex = QModelIndex();
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void RoundGridWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedPlace(event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RoundGridWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (draggedPlace(event->mimeData(), event->source()) &&
        isPlaceAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RoundGridWidget::dropEvent(QDropEvent* event) {
    const std::optional<QPoint> from = draggedPlace(event->mimeData(), event->source());
    const QPoint point = event->position().toPoint();
    if (!from || !isPlaceAt(point)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QModelIndex to = indexAt(point);
    setCurrentIndex(to);
    Q_EMIT placeDropped(from->y(), from->x(), to.row(), to.column());
}

void RoundGridWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        const QModelIndex place = currentIndex();
        if (place.isValid() && place.row() >= 1 && place.column() >= 1)
            pickOrDrop(place);
        return;
    }
    // Enter opens the place, as a double-click does (it does not press the
    // window's default button from here).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QModelIndex place = currentIndex();
        if (place.isValid() && place.row() >= 1 && place.column() >= 1) {
            Q_EMIT placeOpened(place.row(), place.column());
            return;
        }
    }
    // Esc lets go of a picked place; without one it goes to the window.
    if (event->key() == Qt::Key_Escape && m_picked) {
        releasePick();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

QModelIndex RoundGridWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (!next.isValid() || (next.row() >= 1 && next.column() >= 1))
        return next;
    return model()->index(std::max(next.row(), 1), std::max(next.column(), 1));
}

void RoundGridWidget::focusInEvent(QFocusEvent* event) {
    // Coming in by keyboard starts at the first place, not at a heading.
    const QModelIndex current = currentIndex();
    if ((!current.isValid() || current.row() < 1 || current.column() < 1) && rowCount() > 1 &&
        columnCount() > 1)
        selectionModel()->setCurrentIndex(model()->index(1, 1), QItemSelectionModel::NoUpdate);
    QTableWidget::focusInEvent(event);
}

void RoundGridWidget::pickOrDrop(const QModelIndex& place) {
    const QPoint target(place.column(), place.row());
    if (!m_picked) {
        m_picked = target;
        markPicked(true);
        Q_EMIT placePicked(place.data(Qt::AccessibleTextRole).toString());
        return;
    }
    const QPoint from = *m_picked;
    releasePick();
    if (from != target)
        Q_EMIT placeDropped(from.y(), from.x(), target.y(), target.x());
}

void RoundGridWidget::releasePick() {
    if (!m_picked)
        return;
    markPicked(false);
    m_picked.reset();
    Q_EMIT pickReleased();
}

void RoundGridWidget::markPicked(bool marked) {
    QTableWidgetItem* picked = item(m_picked->y(), m_picked->x());
    if (picked == nullptr)
        return;
    QFont shown = picked->font();
    shown.setUnderline(marked);
    shown.setItalic(marked);
    picked->setFont(shown);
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

namespace {

RgbColour rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace

int RoundGridWidget::rowHeight() {
    return QFontMetrics(gridFont()).height() + RowPadding;
}

int RoundGridWidget::preferredHeight() {
    // Two pixels of frame above and below, as the table's style draws it.
    return PreferredRows * rowHeight() + 4;
}

QSize RoundGridWidget::sizeHint() const {
    QSize hint = QTableWidget::sizeHint();
    hint.setHeight(std::max(hint.height(), preferredHeight()));
    return hint;
}

void RoundGridWidget::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && rowCount() > 0) {
        const RoundGrid shown = m_grid;
        showGrid(shown, m_twipsPerPixel);
    }
}

void RoundGridWidget::showGrid(const RoundGrid& grid, int twipsPerPixel) {
    m_grid = grid;
    m_twipsPerPixel = twipsPerPixel;
    // A grid shown anew may hold other pilots in the picked place.
    releasePick();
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
            if (cell.background) {
                // The grid's light bands and marks, moved onto the palette so
                // the text stays readable on dark palettes.
                const RgbColour shown =
                    PaletteTint::onBase(*cell.background, rgbOf(palette().base().color()),
                                        rgbOf(palette().text().color()));
                cellItem->setBackground(QColor(shown.red, shown.green, shown.blue));
            }
            else
                cellItem->setBackground(heading ? headingBrush : QBrush());
            cellItem->setFlags(heading ? Qt::ItemIsEnabled
                                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (!heading)
                cellItem->setData(Qt::AccessibleTextRole,
                                  accessibleName() + QStringLiteral(", ") +
                                      grid.placeDescription(row, column));
        }
    }
    const int divisor = std::max(twipsPerPixel, 1);
    m_columnWidths.assign(static_cast<std::size_t>(grid.columns()), 0);
    for (int column = 0; column < grid.columns(); ++column) {
        const int twips = grid.columnWidth(column);
        setColumnHidden(column, twips == 0);
        if (twips == 0)
            continue;
        // The font shown may be wider than the one the grid was measured in.
        int widest = twips / divisor;
        for (int row = 0; row < grid.rows(); ++row) {
            const QTableWidgetItem* cellItem = item(row, column);
            const QFontMetrics metrics(cellItem->font());
            widest = std::max(widest, metrics.horizontalAdvance(cellItem->text()) + TextPadding);
        }
        m_columnWidths[static_cast<std::size_t>(column)] = widest;
    }
    fitColumns();
    setUpdatesEnabled(true);
}

bool RoundGridWidget::viewportEvent(QEvent* event) {
    const bool handled = QTableWidget::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        fitColumns();
    return handled;
}

void RoundGridWidget::fitColumns() {
    const std::vector<int> widths = GridColumnFit::fit(m_columnWidths, viewport()->width());
    for (std::size_t column = 0; column < widths.size(); ++column)
        if (columnWidth(static_cast<int>(column)) != widths[column])
            setColumnWidth(static_cast<int>(column), widths[column]);
}

} // namespace rostrix
