#pragma once

#include "core/GeneratedContest.h"
#include "display/RoundGrid.h"
#include "display/TextMeasurer.h"

#include <QString>

namespace rostrix {

// The round tabs of the main window and the grid of every round: creating
// and removing them, emptying and reshaping them when a parameter field
// changes, switching tabs, and writing a generated contest into them.
class RoundGridsModel {
public:
    RoundGridsModel(RoundTabsState& tabs, const TextMeasurer& measurer);

    static QString textWindowCaption() { return QStringLiteral("  Text Window  "); }
    static QString roundCaption(int round);
    static QString meetingsCaption() { return QStringLiteral("  Meetings  "); }

    // Extra width of a heat column beyond its text, and the width of the
    // leading column, in twips.
    static constexpr int ColumnMarginTwips = 100;
    static constexpr int LeadingColumnTwips = 250;
    // Most round tabs the window keeps, whatever the rounds field says.
    static constexpr int LargestRoundCount = 100;

    // Adds tabs, frames and grids for the rounds not yet shown, up to
    // `rounds`, before the Meetings tab; new grids get the given numbers of
    // rows and columns.
    void addRoundTabs(int rounds, int rows, int columns);
    // Removes every round tab with its grid and selects the first tab.
    void removeRoundTabs();
    // Puts the Meetings tab after the round tabs, or takes it away; when it
    // goes while chosen, the tab before it is chosen instead.
    void showMeetingsTab(bool shown);

    // Empties every round grid, keeping its shape.
    void clearGrids();
    // Empties every round grid and gives it the number of rows or columns.
    void resetRows(int rows);
    void resetColumns(int columns);

    // Shows the frame of the tab at the position (0 is the Text Window).
    void selectTab(int position);
    // Marks the tabs of rounds 1 .. flownRounds as flown ("Round No. 2
    // (flown)") and the later ones as plain round tabs.
    void markFlown(int flownRounds);
    // Adds " (withdrawn)" to the places of pilots flagged in `withdrawn`
    // (per pilot record) from round fromRound on.
    void markWithdrawn(const GeneratedContest& contest, const QList<bool>& withdrawn,
                       int fromRound);

    // Writes the contest into the grids: heading "Heat No. h" bold and
    // centred, "[freq] name" per occupied place (empty places blanked),
    // columns sized to their text, rows banded. The matrix's own bounds
    // decide what is read, and each grid takes the matrix's shape; rounds
    // without a grid are skipped.
    void fillRoundGrids(const GeneratedContest& contest);

    // Widens columns first..last (-1: the first or last column) of the grid
    // to their widest text plus a "W", in pixels of the measuring font.
    void autoSizeColumns(RoundGrid& grid, int firstColumn, int lastColumn) const;
    // Fits a heat's column to its longest text, in twips with its margin.
    void fitColumn(RoundGrid& grid, int column) const;
    // Colours the rows below the heading row: odd rows `odd`, even rows
    // `even`, over every column after the leading one.
    static void band(RoundGrid& grid, RgbColour even, RgbColour odd);

private:
    void fillRound(RoundGrid& grid, int round, const GeneratedContest& contest);

    RoundTabsState& m_tabs;
    const TextMeasurer& m_measurer;
};

} // namespace rostrix
