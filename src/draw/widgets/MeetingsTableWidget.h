#pragma once

#include "draw/MeetingsTable.h"

#include <QTableWidget>

namespace rostrix {

// The Meetings tab: pilots down and across, each cell the number of rounds
// the two shared a heat; pairs never met and pairs met more often than the
// ceiling of the mean are coloured, pairs that may not meet are greyed. The
// colours are moved onto the palette's base and text, and follow the
// palette when it changes while the table shows.
class MeetingsTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit MeetingsTableWidget(QWidget* parent = nullptr);

    void showTable(const MeetingsTable& table);
    // The table as last shown.
    const MeetingsTable& shownTable() const { return m_table; }

    // A mark's colour on a light page (white cells, dark text).
    static QColor colourOf(MeetingsTable::Mark mark);
    // The mark's colour as this widget shows it: the light colour moved onto
    // the palette, so that the text stays readable on dark palettes too.
    QColor shownColourOf(MeetingsTable::Mark mark) const;
    // The legend of the colours, as rich text for a label under the table.
    QString legendHtml(const MeetingsTable& table) const;

Q_SIGNALS:
    // The palette changed and the cells took its colours: the legend's
    // swatches are due too.
    void coloursChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Gives every cell its mark's colour on the palette in force.
    void colourCells();

    MeetingsTable m_table;
};

} // namespace rostrix
