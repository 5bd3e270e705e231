#include "draw/widgets/MeetingsTableWidget.h"

#include <QHeaderView>

namespace rostrix {

MeetingsTableWidget::MeetingsTableWidget(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("grdMeetings"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setDefaultSectionSize(28);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QColor MeetingsTableWidget::colourOf(MeetingsTable::Mark mark) {
    switch (mark) {
    case MeetingsTable::Mark::Self:
        return QColor(0x80, 0x80, 0x80);
    case MeetingsTable::Mark::NotCounted:
        return QColor(0xd9, 0xd9, 0xd9);
    case MeetingsTable::Mark::Never:
        return QColor(0xf4, 0xb6, 0xb0);
    case MeetingsTable::Mark::Often:
        return QColor(0xf9, 0xcb, 0x7c);
    case MeetingsTable::Mark::Usual:
        break;
    }
    return QColor(Qt::white);
}

void MeetingsTableWidget::showTable(const MeetingsTable& table) {
    clear();
    const int size = table.size();
    setRowCount(size);
    setColumnCount(size);
    QStringList across;
    for (int i = 0; i < size; ++i)
        across.append(QString::number(i + 1));
    QStringList down;
    for (int i = 0; i < size; ++i)
        down.append(QStringLiteral("%1 %2").arg(i + 1).arg(table.names.value(i)));
    setHorizontalHeaderLabels(across);
    setVerticalHeaderLabels(down);
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b) {
            const MeetingsTable::Mark mark = table.mark(a, b);
            auto* cell = new QTableWidgetItem(
                mark == MeetingsTable::Mark::Self ? QString() : QString::number(table.count(a, b)));
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(colourOf(mark));
            cell->setToolTip(QStringLiteral("%1 - %2: %3")
                                 .arg(table.names.value(a), table.names.value(b))
                                 .arg(table.count(a, b)));
            setItem(a, b, cell);
        }
}

} // namespace rostrix
