#pragma once

#include "mainwindow/WindowPlacement.h"

#include <QMap>
#include <QObject>
#include <QString>

class QAbstractItemView;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QSplitter;
class QWidget;

namespace rostrix {

class WideLayoutModel;

// The main window's panels between two splitters: the roster beside the
// edit panels (splRoster), and that upper part over the output and grids
// (splOutput). The layout model's cells say where each panel goes: a panel
// in the last row joins the output row, the panel in the first column of
// the rows above is the roster, the others sit in a grid beside it.
//
// Extra height goes to the output row, so hiding a bar or enlarging the
// window shows more grid rows; extra width past the roster's longest entry
// goes to the edit panels' side. The handles move both; a position the user
// chose is kept, the others follow the panels' own sizes.
//
// The edit panels scroll (PanelScrollArea), so on a short window (a small
// screen or a large scale factor) the upper part can give up height: each
// time the window takes a new height or the grids another number of rows,
// an upper part the user has not sized keeps its whole height only where
// the grids still get room for their rows (at most WantedGridRows; before a
// draw FewGridRows lines of the Text Window), else it shrinks towards its
// smallest size. A height
// restored from an earlier run is kept where it leaves the grids room for
// FewGridRows rows (a window as tall as when it was chosen), and set aside
// on a shorter one; once a handle is dragged, it stays where it was left.
class PanelSplitters : public QObject {
public:
    // Rows of a round's grid (its heading and ten places) the output is
    // given room for, where the grids have them, before the upper part
    // keeps its whole height; a few rows a restored height must leave.
    static constexpr int WantedGridRows = 11;
    static constexpr int FewGridRows = 6;

    PanelSplitters(QWidget* central, const QMap<QString, QGroupBox*>& panels);

    // Puts the panels where the layout in force has them.
    void arrange(const WideLayoutModel& layout);

    // Keeps the roster's panel no wider than its list needs to show the
    // longest entry whole; an unchosen roster width follows that width.
    void fitRoster(const QAbstractItemView* list);

    // The positions chosen by dragging a handle or restored; 0 for a handle
    // that still follows the panels' own sizes.
    SplitterPositions positions() const;
    void setPositions(const SplitterPositions& positions);

    QSplitter* outputSplitter() const { return m_outputSplitter; }
    QSplitter* rosterSplitter() const { return m_rosterSplitter; }
    // The scroll area the edit panels beside the roster sit in.
    QWidget* editPanelsArea() const { return m_controlsScroll; }

    // The rows of the largest round grid, headings included (0: none).
    void setGridRows(int rows);
    // The upper part's height on a splitter of the given height (handle
    // excluded), by the rules above.
    int upperHeightFor(int total) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // From now on the roster keeps the width it has.
    void chooseRosterWidth();
    void placeRoster(int width);
    // The output row's height with room for that many rows of a grid.
    int outputHeightFor(int gridRows) const;
    // Sets the upper part's height for the splitter's present height.
    void placeUpperPart();

    QMap<QString, QGroupBox*> m_panels;
    QSplitter* m_outputSplitter = nullptr;
    QSplitter* m_rosterSplitter = nullptr;
    QWidget* m_controlsArea = nullptr;
    QWidget* m_controlsScroll = nullptr;
    QGridLayout* m_controlsGrid = nullptr;
    QWidget* m_outputArea = nullptr;
    QHBoxLayout* m_outputRow = nullptr;
    QGroupBox* m_roster = nullptr;
    // The roster panel's width for its longest entry (0: not measured yet).
    int m_rosterFit = 0;
    bool m_rosterWidthChosen = false;
    // The upper part's height dragged in this run, or restored (0: none).
    bool m_upperHeightDragged = false;
    int m_restoredUpperHeight = 0;
    // The window took a new height: the upper part is placed again when
    // the splitter has its new height.
    bool m_windowHeightChanged = true;
    int m_gridRows = 0;
};

} // namespace rostrix
