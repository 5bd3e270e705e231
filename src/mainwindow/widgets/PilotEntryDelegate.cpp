#include "mainwindow/widgets/PilotEntryDelegate.h"

#include "mainwindow/RosterColumns.h"
#include "mainwindow/widgets/PilotListWidget.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace rostrix {

PilotEntryDelegate::PilotEntryDelegate(PilotListWidget* list)
    : QStyledItemDelegate(list), m_list(list) {}

void PilotEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QStringList columns = RosterColumns::of(index.data(Qt::DisplayRole).toString());
    const QList<int>& starts = m_list->columnStarts();
    if (columns.size() != RosterColumns::Count || starts.size() != RosterColumns::Count) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Background, selection and focus frame, without the text.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text;
    for (int i = 0; i < RosterColumns::Count; ++i) {
        const int left = text.left() + starts[i];
        const int right = i + 1 < RosterColumns::Count ? text.left() + starts[i + 1] : text.right();
        const QRect cell(left, text.top(), std::max(0, std::min(right, text.right()) - left),
                         text.height());
        const QString shown = item.fontMetrics.elidedText(columns[i], Qt::ElideRight, cell.width());
        style->drawItemText(painter, cell, Qt::AlignLeft | Qt::AlignVCenter, item.palette,
                            (item.state & QStyle::State_Enabled) != 0, shown, role);
    }
}

QSize PilotEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString entry = index.data(Qt::DisplayRole).toString();
    const QStringList columns = RosterColumns::of(entry);
    const QList<int>& starts = m_list->columnStarts();
    if (columns.size() != RosterColumns::Count || starts.size() != RosterColumns::Count)
        return size;
    // The columns' room beyond the entry's plain text.
    const int inColumns = starts.back() + option.fontMetrics.horizontalAdvance(columns.back());
    size.rwidth() += std::max(0, inColumns - option.fontMetrics.horizontalAdvance(entry));
    return size;
}

} // namespace rostrix
