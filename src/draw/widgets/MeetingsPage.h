#pragma once

#include <QWidget>

class QLabel;

namespace rostrix {

class MeetingsTableWidget;

// The Meetings tab's page: the table with the legend of its colours under
// it. The page asks the window for the room the table alone would, so the
// window's layouts size the frames as they do for the round grids.
class MeetingsPage : public QWidget {
    Q_OBJECT
public:
    explicit MeetingsPage(QWidget* parent = nullptr);

    MeetingsTableWidget* table() const { return m_table; }
    QLabel* legend() const { return m_legend; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    MeetingsTableWidget* m_table;
    QLabel* m_legend;
};

} // namespace rostrix
