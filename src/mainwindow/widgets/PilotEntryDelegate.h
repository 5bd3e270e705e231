#pragma once

#include <QStyledItemDelegate>

namespace rostrix {

class PilotListWidget;

// Draws a pilot list entry in the list's columns (frequency, zone, name)
// so they line up whatever the font; an entry that does not split into
// columns is drawn as plain text. Selection, focus and colours are the
// style's own.
class PilotEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PilotEntryDelegate(PilotListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    PilotListWidget* m_list;
};

} // namespace rostrix
