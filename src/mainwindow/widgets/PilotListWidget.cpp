#include "mainwindow/widgets/PilotListWidget.h"

#include "mainwindow/RosterColumns.h"
#include "mainwindow/widgets/PilotEntryDelegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace rostrix {

PilotListWidget::PilotListWidget(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new PilotEntryDelegate(this));
}

void PilotListWidget::showEntries(const QStringList& entries, const QList<int>& shown) {
    if (entries != m_entries) {
        m_entries = entries;
        clear();
        addItems(entries);
        measureColumns();
    }
    qsizetype next = 0;
    for (int row = 0; row < count(); ++row) {
        const bool isShown = next < shown.size() && shown[next] == row;
        if (isShown)
            ++next;
        setRowHidden(row, !isShown);
    }
}

QSize PilotListWidget::sizeHint() const {
    QSize size = QListWidget::sizeHint();
    size.rheight() = std::max(minimumHeight(), size.height() - m_heightGiven);
    return size;
}

void PilotListWidget::measureColumns() {
    const QFontMetrics metrics = fontMetrics();
    m_columnStarts = RosterColumns::starts(
        m_entries, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
        metrics.horizontalAdvance(QStringLiteral("  ")));
    viewport()->update();
}

void PilotListWidget::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measureColumns();
}

void PilotListWidget::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyPressStarted();
    QListWidget::keyPressEvent(event);
    Q_EMIT keyPressFinished();
}

} // namespace rostrix
