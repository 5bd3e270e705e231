#pragma once

#include "draw/MeetingsTable.h"

#include <QTableWidget>

namespace rostrix {

// The Meetings tab: pilots down and across, each cell the number of rounds
// the two shared a heat; pairs never met and pairs met more often than the
// ceiling of the mean are coloured, pairs that may not meet are greyed.
class MeetingsTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit MeetingsTableWidget(QWidget* parent = nullptr);

    void showTable(const MeetingsTable& table);

    static QColor colourOf(MeetingsTable::Mark mark);
};

} // namespace rostrix
