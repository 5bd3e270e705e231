#include "draw/widgets/MeetingsTableWidget.h"

#include "display/PaletteTint.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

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

namespace {

RgbColour rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace

QColor MeetingsTableWidget::shownColourOf(MeetingsTable::Mark mark) const {
    const RgbColour shown = PaletteTint::onBase(rgbOf(colourOf(mark)), rgbOf(palette().base().color()),
                                                rgbOf(palette().text().color()));
    return QColor(shown.red, shown.green, shown.blue);
}

QString MeetingsTableWidget::legendHtml(const MeetingsTable& table) const {
    QStringList entries;
    for (const MeetingsTable::Mark mark : MeetingsTable::legendMarks()) {
        const QColor swatch = shownColourOf(mark);
        const QColor border = palette().text().color();
        entries.append(QStringLiteral("<span style=\"background-color:%1; color:%1; border:1px solid %2\">"
                                      "&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%3")
                           .arg(swatch.name(), border.name(), table.legendText(mark).toHtmlEscaped()));
    }
    return entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp; "));
}

void MeetingsTableWidget::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        colourCells();
        Q_EMIT coloursChanged();
    }
}

void MeetingsTableWidget::colourCells() {
    const int size = std::min({m_table.size(), rowCount(), columnCount()});
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            if (QTableWidgetItem* cell = item(a, b))
                cell->setBackground(shownColourOf(m_table.mark(a, b)));
}

void MeetingsTableWidget::showTable(const MeetingsTable& table) {
    m_table = table;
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
            QString tip = QStringLiteral("%1 - %2: %3")
                              .arg(table.names.value(a), table.names.value(b))
                              .arg(table.count(a, b));
            if (mark == MeetingsTable::Mark::NotCounted)
                tip += QStringLiteral(" (same frequency, or team mates in \"Strick\")");
            cell->setToolTip(tip);
            setItem(a, b, cell);
        }
    colourCells();
}

} // namespace rostrix
