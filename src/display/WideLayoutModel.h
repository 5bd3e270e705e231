#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace rostrix {

// One panel of the main window: its tag and caption.
struct PanelGeometry {
    QString tag;
    QString caption;
};

// Where a panel sits in the main window's grid of panels: its first row and
// column and how many of each it spans.
struct PanelCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;

    bool operator==(const PanelCell&) const = default;
};

// The two arrangements of the main window's panels, as cells of a grid of
// three rows and four columns:
//
//   normal                                wide
//   PILOTS | ADDEDIT | GENERATE     |      PILOTS | ADDEDIT | GENERATE | BUTTON
//   PILOTS | CONTEST                |      PILOTS | CONTEST            | BUTTON
//   OUTPUT                 | BUTTON |      OUTPUT
//
// The add/edit panel and the new-zone panel share their cell (one of them is
// shown). Extra width goes to the first column (pilot list and output area),
// extra height to the first and the last row, most of it to the output area,
// so the pilot list, the Text Window and the round grids grow with the window
// while the edit panels keep their size.
class WideLayoutModel {
public:
    // Panel indices, in the order of the frame array.
    enum Panel { Generate, Buttons, Output, Contest, AddEdit, Zone, Pilots, PanelCount };
    static constexpr int RowCount = 3;
    static constexpr int ColumnCount = 4;
    static constexpr int TwipsPerPixel = 15;

    WideLayoutModel();

    const QList<PanelGeometry>& panels() const { return m_panels; }
    // Index of the panel with that tag, or -1 when no panel carries it.
    int findFrameByTag(const QString& tag) const;

    // The check mark of the "Wide Layout" menu item.
    bool isWide() const { return m_wide; }
    void setWideChecked(bool checked) { m_wide = checked; }
    // Switches to the other layout and flips the check mark.
    void applyLayout() { m_wide = !m_wide; }

    // The panel's cell in the current layout (an empty cell for an index
    // outside the panels).
    PanelCell cell(int panel) const;
    // Share of the extra height or width a row or column takes (0: none).
    int rowStretch(int row) const;
    int columnStretch(int column) const;

    // The window's size as designed for the current layout; the window may
    // be made larger, and its controls set the smallest size it takes.
    QSize designWindowSize() const;

    // Top-left corner that centres a window on the screen (whole pixels,
    // cut towards zero).
    static QPoint centredPosition(QSize screen, QSize window);

private:
    QList<PanelGeometry> m_panels;
    bool m_wide = false;
};

} // namespace rostrix
