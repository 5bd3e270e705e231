#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace rostrix {

// A colour as red, green and blue, each 0 to 255.
struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const RgbColour&) const = default;
};

inline constexpr RgbColour White{255, 255, 255};
inline constexpr RgbColour LightYellow{255, 255, 192};

// One cell of a round grid: its text and the formatting the grid gives it.
struct GridCell {
    QString text;
    bool bold = false;
    bool centred = false;
    // Background colour; nothing means the grid's own colour for the cell.
    std::optional<RgbColour> background;

    bool operator==(const GridCell&) const = default;
};

// The table of one round: row 0 holds the heat headings, column 0 is the
// narrow leading column, cell (k, h) holds slot k of heat h. Column widths are
// in twips; a width of 0 hides the column.
class RoundGrid {
public:
    RoundGrid() = default;
    RoundGrid(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int fixedRows() const { return 1; }
    int fixedColumns() const { return 1; }

    // Reshapes the grid, keeping the cells that still fit.
    void setRows(int rows);
    void setColumns(int columns);

    // Empties the text of every cell and keeps the shape and formatting.
    void clearTexts();

    bool contains(int row, int column) const;
    // Cells outside the grid read as an empty cell; writes outside are ignored.
    GridCell cell(int row, int column) const;
    QString text(int row, int column) const { return cell(row, column).text; }
    void setText(int row, int column, const QString& text);
    void setBold(int row, int column, bool bold);
    void setCentred(int row, int column, bool centred);
    void setBackground(int row, int column, RgbColour colour);

    // What a place says when read out or named on the status line:
    // "Heat No. 2, place 3: Ann Lee [A01]", "…: empty" for an empty place.
    QString placeDescription(int row, int column) const;

    int columnWidth(int column) const;
    void setColumnWidth(int column, int twips);

    bool operator==(const RoundGrid&) const = default;

private:
    void reshape(int rows, int columns);
    std::size_t index(int row, int column) const;

    int m_rows = 0;
    int m_columns = 0;
    std::vector<GridCell> m_cells;
    std::vector<int> m_columnWidths;
};

// Default column width of a new grid, in twips.
inline constexpr int DefaultColumnWidthTwips = 960;

// The tab strip on the right of the main window: tab 0 "  Text Window  "
// shows the info log, tab r shows the grid of round r (grids[r - 1]), and
// while there is a draw the Meetings tab after the last round shows how
// often every two pilots meet. frameVisible[i] tells whether the frame of
// tab i is shown (and enabled).
struct RoundTabsState {
    QStringList captions;
    int selected = 0;
    std::vector<bool> frameVisible;
    std::vector<RoundGrid> grids;
    bool meetingsTab = false; // the Meetings tab stands after the round tabs

    int roundCount() const { return static_cast<int>(grids.size()); }
    // The Meetings tab's position (after the last round), -1 without it.
    int meetingsPosition() const { return meetingsTab ? roundCount() + 1 : -1; }
    bool meetingsSelected() const { return meetingsTab && selected == meetingsPosition(); }
    // Selects tab `position` and shows its frame only, as a click on the tab
    // does; a position outside the tabs changes nothing.
    void select(int position) {
        if (position < 0 || position >= captions.size())
            return;
        selected = position;
        for (std::size_t i = 0; i < frameVisible.size(); ++i)
            frameVisible[i] = static_cast<int>(i) == position;
    }
    RoundGrid* grid(int round) {
        return round >= 1 && round <= roundCount() ? &grids[static_cast<std::size_t>(round - 1)]
                                                   : nullptr;
    }
    const RoundGrid* grid(int round) const {
        return round >= 1 && round <= roundCount() ? &grids[static_cast<std::size_t>(round - 1)]
                                                   : nullptr;
    }
};

} // namespace rostrix
