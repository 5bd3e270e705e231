#pragma once

#include "display/RoundGrid.h"

#include <QTableWidget>
#include <optional>
#include <vector>

namespace rostrix {

// A table widget showing one round grid: row 0 and column 0 are drawn as
// heading cells, the other cells with their texts, bold and centred flags
// and background colours. A column is as wide as the grid's twips say, and
// never narrower than its widest text in the font shown; a grid wider than
// its columns gives the extra width to the narrowest heat columns first, so
// the heats become equally wide.
// A pilot's cell can be dragged onto another place of the same grid, or
// picked with Space and dropped with Space on another place (Esc lets go);
// the drop is reported, and what it means is decided elsewhere. A
// double-click or Enter on a place reports it as opened (the window shows
// that pilot's day); it neither drags nor picks. Each place reads out its
// round, heat, place and pilot.
class RoundGridWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit RoundGridWidget(QWidget* parent = nullptr);

    // The font every round grid shows its cells in (column widths are
    // measured with it).
    static QFont gridFont();

    // Shows the grid; twipsPerPixel converts its column widths to pixels.
    void showGrid(const RoundGrid& grid, int twipsPerPixel);

    // The format of a dragged place: "row,column" of this grid.
    static QString placeMimeType() { return QStringLiteral("application/x-rostrix-place"); }

    // The place picked by keyboard and waiting for its drop, if any.
    std::optional<QPoint> pickedPlace() const { return m_picked; }

    // Rows a grid would like to show at once: the window's first size is
    // made for them where the screen has the room (a heading and ten
    // places, with a row's room left for a horizontal scroll bar and the
    // frame).
    static constexpr int PreferredRows = 13;
    // The height of one row, and of that many rows with the frame, in the
    // grids' font.
    static int rowHeight();
    static int preferredHeight();
    QSize sizeHint() const override;

Q_SIGNALS:
    // A cell below the headings was dropped onto another such cell.
    void placeDropped(int fromRow, int fromColumn, int toRow, int toColumn);
    // A place was picked by keyboard (description as read out), or let go.
    void placePicked(const QString& description);
    void pickReleased();
    // A place was double-clicked, or Enter was pressed on it.
    void placeOpened(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The keyboard moves between places only; the headings are not places.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    // The viewport also changes width when a scroll bar comes or goes.
    bool viewportEvent(QEvent* event) override;
    // A new palette gets its own shades of the grid's tints.
    void changeEvent(QEvent* event) override;

private:
    // True for a cell of a place (not a heading) at the point.
    bool isPlaceAt(const QPoint& point) const;
    // The dragged place carried by the drag, when it comes from this grid.
    std::optional<QPoint> draggedPlace(const QMimeData* data, const QObject* source) const;

    QTableWidgetItem* itemAt(int row, int column);
    // Space on a place: picks it, drops the picked one onto it, or lets go
    // of it when it is the picked one.
    void pickOrDrop(const QModelIndex& place);
    void releasePick();
    // Marks or unmarks the picked place's cell.
    void markPicked(bool marked);
    // Widens the heat columns to fill the visible width.
    void fitColumns();

    QPoint m_pressPoint;
    QModelIndex m_pressIndex;
    // Each column's own width in pixels (0: hidden).
    std::vector<int> m_columnWidths;
    // The place picked by keyboard: (column, row) as a point.
    std::optional<QPoint> m_picked;
    // The grid as last shown, shown again when the palette changes.
    RoundGrid m_grid;
    int m_twipsPerPixel = 1;
};

} // namespace rostrix
