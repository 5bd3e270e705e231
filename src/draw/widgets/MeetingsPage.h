#pragma once

#include "draw/MeetingsTable.h"

#include <QWidget>

class QLabel;

namespace rostrix {

class MeetingsTableWidget;

// The Meetings tab's page: the table with the legend of its colours under
// it. The page asks the window for the room the table alone would, so the
// window's layouts size the frames as they do for the round grids. The
// legend's swatches follow the table's colours when the palette changes.
class MeetingsPage : public QWidget {
    Q_OBJECT
public:
    explicit MeetingsPage(QWidget* parent = nullptr);

    // Shows the table and its legend.
    void showTable(const MeetingsTable& table);

    MeetingsTableWidget* table() const { return m_table; }
    QLabel* legend() const { return m_legend; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void showLegend();

    MeetingsTableWidget* m_table;
    QLabel* m_legend;
};

} // namespace rostrix
