#pragma once

#include "display/RoundGrid.h"

#include <QTableWidget>

namespace rostrix {

// A table widget showing one round grid: row 0 and column 0 are drawn as
// heading cells, the other cells with their texts, bold and centred flags
// and background colours; column widths come from the grid's twips.
class RoundGridWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit RoundGridWidget(QWidget* parent = nullptr);

    // The font every round grid shows its cells in (column widths are
    // measured with it).
    static QFont gridFont();

    // Shows the grid; twipsPerPixel converts its column widths to pixels.
    void showGrid(const RoundGrid& grid, int twipsPerPixel);

private:
    QTableWidgetItem* itemAt(int row, int column);
};

} // namespace rostrix
