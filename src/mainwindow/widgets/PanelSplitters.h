#pragma once

#include "mainwindow/WindowPlacement.h"

#include <QMap>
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
// chose (or one restored) is kept, the others follow the panels' own sizes.
class PanelSplitters {
public:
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

private:
    // From now on the roster keeps the width it has.
    void chooseRosterWidth();
    void placeRoster(int width);

    QMap<QString, QGroupBox*> m_panels;
    QSplitter* m_outputSplitter = nullptr;
    QSplitter* m_rosterSplitter = nullptr;
    QWidget* m_controlsArea = nullptr;
    QGridLayout* m_controlsGrid = nullptr;
    QWidget* m_outputArea = nullptr;
    QHBoxLayout* m_outputRow = nullptr;
    QGroupBox* m_roster = nullptr;
    // The roster panel's width for its longest entry (0: not measured yet).
    int m_rosterFit = 0;
    bool m_rosterWidthChosen = false;
    bool m_upperHeightChosen = false;
};

} // namespace rostrix
